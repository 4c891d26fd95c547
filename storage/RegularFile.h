// Opening files by path only when they are regular files. A pipe, a device, a socket or a
// directory named as a file is refused without blocking on it: no path a user types and no file
// left in the program's folder can hang the program in open() or feed it without end.
#pragma once

#include <cstdio>
#include <string>

// The path opened with the open(2) flags (O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, ...; close on
// exec is added), or -1 with errno set: EISDIR for a directory, EINVAL for anything else that is
// not a regular file (a pipe without a reader may give ENXIO instead).
int OpenRegularDescriptor(const char *path, int flags, unsigned permissions = 0666);

// Whether something other than a regular file stands at the path: a directory, a device, a pipe
// or a socket (a link is followed). Nothing there, or a file that cannot be opened, is not.
bool IsOtherThanRegularFile(const std::string &path);

// The same as a stream, in the fopen mode "r", "w" or "a", each with or without "b"; null with
// errno set, EINVAL for a mode it does not know.
std::FILE *OpenRegularFile(const char *path, const char *mode);

// Appends what is left of the stream to the bytes (a std::string or a vector of bytes); false on a
// read error.
template <typename Bytes>
bool ReadRest(std::FILE *stream, Bytes &bytes) {
  typename Bytes::value_type buffer[1 << 16];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + count);
  return !std::ferror(stream);
}

// The whole contents of the file at the path when it is a regular file; false when it cannot be
// opened or read.
bool ReadRegularFile(const std::string &path, std::string &bytes);
