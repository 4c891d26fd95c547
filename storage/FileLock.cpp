// Advisory file locks through flock: held by an open file, released when it closes, also by a
// process that ends without releasing it.
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/RegularFile.h"
#include "storage/SelfLockedFiles.h"

namespace {

constexpr mode_t READABLE_BY_ALL = S_IRUSR | S_IRGRP | S_IROTH;

// The lock file open, made if need be; -1 where it can be neither made nor opened.
int OpenLockFile(const std::string &lockPath) {
  const int made =
      ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (made >= 0) {
    // Whatever the umask, so that a copy run by another user who may write the file takes its
    // turns here as well; the file holds nothing.
    struct stat status;
    if (::fstat(made, &status) == 0)
      ::fchmod(made, (status.st_mode & 07777) | READABLE_BY_ALL);
    return made;
  }
  const int descriptor = OpenRegularDescriptor(lockPath.c_str(), O_RDWR | O_NOFOLLOW);
  // A lock is taken through a file open for reading as well.
  return descriptor >= 0 ? descriptor
                         : OpenRegularDescriptor(lockPath.c_str(), O_RDONLY | O_NOFOLLOW);
}

// Whether every user may open the lock file, as every copy of the program must to take its turns
// there.
bool OpenToEveryone(int lockFile) {
  struct stat status;
  return ::fstat(lockFile, &status) == 0 && (status.st_mode & S_IROTH) != 0;
}

enum class Taking { Taken, Busy };

// Takes the lock of the open file; a file system without locks has nothing to take turns with.
Taking Take(int descriptor) {
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
      return Taking::Taken;
    if (errno == EWOULDBLOCK)
      return Taking::Busy;
    if (errno != EINTR)
      return Taking::Taken;
  }
}

bool SameFile(const struct stat &one, const struct stat &other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

FileLock::FileLock(const std::string &path_) : path(path_) {
  lockFile = OpenLockFile(path + ".lock");
  if (lockFile < 0 || !OpenToEveryone(lockFile))
    fileItself = OpenRegularDescriptor(path.c_str(), O_RDONLY);
}

FileLock::~FileLock() {
  if (selfLocked)
    ForgetSelfLocked(*selfLocked);
  if (fileItself >= 0)
    ::close(fileItself);
  if (lockFile >= 0)
    ::close(lockFile);
}

bool FileLock::TakeFileItself() {
  if (Take(fileItself) == Taking::Busy)
    return false;
  struct stat locked;
  struct stat named;
  if (::fstat(fileItself, &locked) == 0 && ::stat(path.c_str(), &named) == 0 &&
      SameFile(locked, named)) {
    NoteSelfLocked(locked);
    selfLocked = locked;
    return true;
  }
  ::close(fileItself);
  fileItself = OpenRegularDescriptor(path.c_str(), O_RDONLY);
  return false;
}

bool FileLock::TryLock() {
  if (held)
    return true;
  if (lockFile >= 0 && Take(lockFile) == Taking::Busy)
    return false;
  // The lock file stays locked while the file itself is waited for: the copy holding the file
  // itself needs nothing of the lock file.
  if (fileItself >= 0 && !TakeFileItself())
    return false;
  return held = true;
}
