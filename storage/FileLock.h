// Taking turns at changing a file with other processes: an advisory lock on a file beside it.
#pragma once

#include <string>

class FileLock {
 public:
  // Opens the lock file path + ".lock", creating it if need be, or only for reading where it is
  // another user's; nothing is locked yet. In a folder where no lock file can be made, the file
  // itself may still be written in place: its own lock stands for it then.
  explicit FileLock(const std::string &path);
  // Releases the lock if it is held.
  ~FileLock();
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

  // Takes the lock when no other holder has it; true when it is held now. Where there is nothing
  // to lock (no lock file and no file, so no process can change the file there) or the file
  // system has no locks, the lock counts as held.
  bool TryLock();

 private:
  int descriptor = -1;
  bool held = false;
};
