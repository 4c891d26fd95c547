// Whole-file reading and writing for the book's files; a rewritten file is replaced in one step,
// so an interrupted write never leaves a half-written book.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Closes a stream however its owner's scope ends, a fatal error thrown back by a test hook included.
struct FileCloser {
  void operator()(std::FILE *stream) const { std::fclose(stream); }
};

// An open stream, or null, closed when it goes.
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

// The file opened for writing in the mode; a file that cannot be opened is a fatal error.
std::FILE *open_or_fail(const char *file_name, const char *mode);

// The file's bytes; false when it cannot be opened or read.
bool read_whole_file(const char *file_name, std::vector<unsigned char> &bytes);

// Writes the bytes to a new file beside file_name and renames it over file_name; false (and
// file_name untouched) on any failure.
bool replace_file(const char *file_name, const void *data, std::size_t size);

// Whole seconds since start, for the "done (took %d s)" lines.
int seconds_since(long long start);

// The present in whole seconds.
long long time_now();
