// Advisory file locks through flock: held by an open file, released when it closes, also by a
// process that ends without releasing it.
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/RegularFile.h"

namespace {

constexpr mode_t READABLE_BY_ALL = S_IRUSR | S_IRGRP | S_IROTH;

// The file open for writing where the user may write it, since some network file systems lock
// only such a file; for reading otherwise, which flock takes as well. -1 where it cannot be opened.
int OpenToLock(const std::string &path, int flags = 0) {
  const int descriptor = OpenRegularDescriptor(path.c_str(), O_RDWR | flags);
  return descriptor >= 0 ? descriptor : OpenRegularDescriptor(path.c_str(), O_RDONLY | flags);
}

// The lock file open, made if need be; -1 where it can be neither made nor opened.
int OpenLockFile(const std::string &lockPath) {
  const int made =
      ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (made < 0)
    return OpenToLock(lockPath, O_NOFOLLOW);
  // Whatever the umask, so that a copy run by another user takes its turns here as well, also
  // before there is a file to lock; the file holds nothing.
  struct stat status;
  if (::fstat(made, &status) == 0)
    ::fchmod(made, (status.st_mode & 07777) | READABLE_BY_ALL);
  return made;
}

// A holder replaces the file only as its last step under the lock, so the second look finds the
// new file at once; a name that leads elsewhere at every look waits for the next try, which keeps
// a waiting window answering.
constexpr int LOOKS_AT_THE_NAME_PER_TRY = 2;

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

FileLock::FileLock(const std::string &path_)
    : path(path_), lockFile(OpenLockFile(path + ".lock")), fileItself(OpenToLock(path)) {}

FileLock::~FileLock() {
  if (fileItself >= 0)
    ::close(fileItself);
  if (lockFile >= 0)
    ::close(lockFile);
}

bool FileLock::TakeFileItself() {
  for (int look = 0; look < LOOKS_AT_THE_NAME_PER_TRY && fileItself >= 0; ++look) {
    if (Take(fileItself) == Taking::Busy)
      return false;
    if (NameLeadsTo(fileItself))
      return true;
    // Replaced by its last holder: the file the name leads to now is the one to take turns at.
    ::close(fileItself);
    fileItself = OpenToLock(path);
  }
  return fileItself < 0;
}

bool FileLock::NameLeadsTo(int descriptor) const {
  struct stat locked;
  struct stat named;
  return ::fstat(descriptor, &locked) == 0 && ::stat(path.c_str(), &named) == 0 &&
         SameFile(locked, named);
}

bool FileLock::TryLock() {
  if (held)
    return true;
  if (lockFile >= 0 && Take(lockFile) == Taking::Busy)
    return false;
  // The lock file stays locked while the file itself is waited for: a copy holding the file
  // itself without the lock file needs nothing of it. A file made since the lock was opened is
  // one that another copy may lock too.
  if (fileItself < 0)
    fileItself = OpenToLock(path);
  if (!TakeFileItself())
    return false;
  return held = true;
}
