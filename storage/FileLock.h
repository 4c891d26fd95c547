// Taking turns at changing a file with other processes: an advisory lock on a file beside it, or on
// the file itself where some copy of the program cannot open that one.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

class FileLock {
 public:
  // Opens the lock file path + ".lock", creating it readable by every user if need be, or only for
  // reading where it is another user's; nothing is locked yet. Where the lock file cannot be
  // opened, or other users may be unable to open it, the turns are taken at the file itself too,
  // which is then written in place while the lock is held (storage/SelfLockedFiles.h).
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
  // Takes the lock of the file itself; false when another holds it, or when the name no longer
  // leads to the file locked (replaced meanwhile: the next try opens the file it leads to now).
  bool TakeFileItself();

  std::string path;
  int lockFile = -1;
  int fileItself = -1;  // open where the turns are taken at the file itself
  std::optional<struct stat> selfLocked;
  bool held = false;
};
