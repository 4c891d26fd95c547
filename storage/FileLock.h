// Taking turns at changing a file with other processes: an advisory lock on a file beside it and
// on the file itself, so that copies run by users who may open only one of the two keep each other
// out all the same.
#pragma once

#include <string>

class FileLock {
 public:
  // Opens the lock file path + ".lock", creating it readable by every user if need be, and the
  // file itself; each for writing where the user may, for reading otherwise. Nothing is locked
  // yet.
  explicit FileLock(const std::string &path);
  // Releases the lock if it is held.
  ~FileLock();
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

  // Takes the lock when no other holder has it; true when it is held now. The lock file is taken
  // first, then the file itself, always in that order, so that no two copies wait on each other.
  // The holder may replace the file by a new one as its last step: a copy that locked the old file
  // finds that its name leads elsewhere and takes turns at the new one. Where there is nothing to
  // lock (neither file can be opened) or the file system has no locks, the lock counts as held.
  bool TryLock();

 private:
  // Takes the lock of the file the name leads to, where there is one; false when another holds it.
  bool TakeFileItself();
  // Whether the name still leads to the open file.
  bool NameLeadsTo(int descriptor) const;

  std::string path;
  int lockFile = -1;
  int fileItself = -1;
  bool held = false;
};
