// File helpers of the book: whole files read at once, streams opened for writing and the clock.
#include "book_io.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "engine/callbacks.h"
#include "storage/RegularFile.h"

// Any failure of fopen goes to fatal_error, and its message speaks of writing whatever the mode
// is, so this is meant for streams opened for writing.
std::FILE *open_or_fail(const char *file_name, const char *mode) {
  std::FILE *stream = std::fopen(file_name, mode);
  if (stream == nullptr)
    fatal_error("Cannot open %s for writing.\n", file_name);
  return stream;
}

// Keeps the change time down to the nanosecond, so two versions of the same size written within
// one second still differ when the file system records finer times.
FileStamp stamp_from(const struct stat &status) {
  return FileStamp{static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino),
                   static_cast<long long>(status.st_size), static_cast<long long>(status.st_mtim.tv_sec),
                   static_cast<long long>(status.st_mtim.tv_nsec)};
}

FileStamp stamp_of(const char *file_name) {
  struct stat status;
  // A failed stat gives the default stamp, whose size of -1 no existing file's stamp can have.
  return ::stat(file_name, &status) == 0 ? stamp_from(status) : FileStamp{};
}

bool read_whole_file(const char *file_name, std::vector<unsigned char> &bytes, FileStamp *stamp) {
  std::FILE *stream = OpenRegularFile(file_name, "rb");
  if (stream == nullptr)
    return false;
  struct stat status;
  if (stamp != nullptr)
    *stamp = ::fstat(fileno(stream), &status) == 0 ? stamp_from(status) : FileStamp{};
  bytes.clear();
  const bool ok = ReadRest(stream, bytes);
  std::fclose(stream);
  return ok;
}

int seconds_since(long long start) { return static_cast<int>(time_now() - start); }

long long time_now() { return static_cast<long long>(std::time(nullptr)); }
