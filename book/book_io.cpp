// File helpers of the book: read at once, write through a temporary file and a rename.
#include "book_io.h"

#include <cstdio>
#include <ctime>

#include <unistd.h>

#include "engine/callbacks.h"
#include "storage/RegularFile.h"

std::FILE *open_or_fail(const char *file_name, const char *mode) {
  std::FILE *stream = std::fopen(file_name, mode);
  if (stream == nullptr)
    fatal_error("Cannot open %s for writing.\n", file_name);
  return stream;
}

bool read_whole_file(const char *file_name, std::vector<unsigned char> &bytes) {
  std::FILE *stream = OpenRegularFile(file_name, "rb");
  if (stream == nullptr)
    return false;
  bytes.clear();
  unsigned char buffer[1 << 16];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + count);
  const bool ok = !std::ferror(stream);
  std::fclose(stream);
  return ok;
}

bool replace_file(const char *file_name, const void *data, std::size_t size) {
  const std::string temporary = std::string(file_name) + ".new";
  std::FILE *stream = std::fopen(temporary.c_str(), "wb");
  if (stream == nullptr)
    return false;
  bool ok = std::fwrite(data, 1, size, stream) == size;
  ok = std::fflush(stream) == 0 && ok;
  ok = fsync(fileno(stream)) == 0 && ok;
  ok = std::fclose(stream) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), file_name) == 0)
    return true;
  std::remove(temporary.c_str());
  return false;
}

int seconds_since(long long start) {
  return static_cast<int>(time_now() - start);
}

long long time_now() {
  return static_cast<long long>(std::time(nullptr));
}
