// Advisory file locks through flock: held by an open file, released when it closes, also by a
// process that ends without releasing it.
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/RegularFile.h"

FileLock::FileLock(const std::string &path) {
  const std::string lockPath = path + ".lock";
  descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // A lock is taken through a file open for reading as well.
  if (descriptor < 0)
    descriptor = OpenRegularDescriptor(lockPath.c_str(), O_RDONLY | O_NOFOLLOW);
  if (descriptor < 0)
    descriptor = OpenRegularDescriptor(path.c_str(), O_RDONLY);
}

FileLock::~FileLock() {
  if (descriptor >= 0)
    ::close(descriptor);
}

bool FileLock::TryLock() {
  if (held || descriptor < 0)
    return true;
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
      return held = true;
    if (errno == EWOULDBLOCK)
      return false;
    // A file system without locks: there is nothing to take turns with.
    if (errno != EINTR)
      return true;
  }
}
