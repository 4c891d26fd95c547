// Taking turns at changing a file with other processes: an advisory lock on a file beside it.
#pragma once

#include <string>

class FileLock {
 public:
  // Opens (creating it if need be) the lock file path + ".lock"; nothing is locked yet.
  explicit FileLock(const std::string &path);
  // Releases the lock if it is held.
  ~FileLock();
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;

  // Takes the lock when no other holder has it; true when it is held now. Where no lock file can
  // be made (a folder nobody may write to, so no process can change the file there) or the file
  // system has no locks, the lock counts as held.
  bool TryLock();

 private:
  int descriptor = -1;
  bool held = false;
};
