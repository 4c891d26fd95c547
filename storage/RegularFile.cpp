// Opening regular files only: the path is opened without waiting for a writer or reader at the
// other end, and the open descriptor, not the path, is checked, so nothing can change between the
// check and the use.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool IsOtherThanRegularFile(const std::string &path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

int OpenRegularDescriptor(const char *path, int flags, unsigned permissions) {
  const int descriptor = ::open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, permissions);
  if (descriptor < 0)
    return -1;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    ::close(descriptor);
    errno = error;
    return -1;
  }
  // Reads and writes of a regular file wait as usual.
  const int status_flags = ::fcntl(descriptor, F_GETFL);
  if (status_flags < 0 || ::fcntl(descriptor, F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return -1;
  }
  return descriptor;
}

std::FILE *OpenRegularFile(const char *path, const char *mode) {
  int flags;
  switch (mode[0]) {
    case 'r': flags = O_RDONLY; break;
    case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
    default: errno = EINVAL; return nullptr;
  }
  if (std::strcmp(mode + 1, "") != 0 && std::strcmp(mode + 1, "b") != 0) {
    errno = EINVAL;
    return nullptr;
  }
  const int descriptor = OpenRegularDescriptor(path, flags);
  if (descriptor < 0)
    return nullptr;
  std::FILE *stream = ::fdopen(descriptor, mode);
  if (stream == nullptr)
    ::close(descriptor);
  return stream;
}

bool ReadRegularFile(const std::string &path, std::string &bytes) {
  std::FILE *stream = OpenRegularFile(path.c_str(), "rb");
  if (stream == nullptr)
    return false;
  bytes.clear();
  const bool read = ReadRest(stream, bytes);
  std::fclose(stream);
  return read;
}
