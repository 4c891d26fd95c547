// Whole-file reading for the book's files, and the stream and clock helpers of their readers and
// writers; files are written through storage/FileReplacement.h, whole or not at all.
#pragma once

#include <sys/stat.h>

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

// What tells one version of a file from another: the file itself (device and inode, which a
// replacement changes), its size and the time it was last changed.
struct FileStamp {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = -1;
  long long seconds = 0;
  long long nanoseconds = 0;
  bool operator==(const FileStamp &) const = default;
};

// The stamp of the file now; an empty stamp when there is none.
FileStamp stamp_of(const char *file_name);
// The stamp of a file by its status.
FileStamp stamp_from(const struct stat &status);

// The file's bytes, and the stamp of the very file they were read from when stamp is given; false
// when it cannot be opened or read.
bool read_whole_file(const char *file_name, std::vector<unsigned char> &bytes, FileStamp *stamp = nullptr);

// Whole seconds since start, for the "done (took %d s)" lines.
int seconds_since(long long start);

// The present in whole seconds.
long long time_now();
