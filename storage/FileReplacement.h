// Saving a file so that a failure never leaves a damaged file in place of a good one: everything is
// written to a new file beside it, which replaces the old one only once it is whole on the disk.
// Where a new file would not take the old one's place whole (the file has other names, or an owner
// or a group a new file would not keep) or the folder takes no new file, the file itself is written
// instead, once all of its new contents are ready (storage/WriteMode.h).
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/WriteMode.h"

class FileReplacement {
 public:
  // Creates the new file beside the path (beside the file a symbolic link leads to, which keeps
  // the link) under a name no other write uses, so that writers in other processes never share
  // it, and that fits wherever the file's name fits (storage/ReplacementNames.h). New files that
  // writers killed before they ended left there are removed first. A file written in place is
  // opened for writing, neither cut nor changed yet, and File() gathers its contents in memory.
  // File() is null when no new file can be created, when the path names something other than a
  // regular file (a directory, a device, a pipe), and when it names a file the user may not write:
  // neither is written nor replaced.
  explicit FileReplacement(const std::string &path);
  // Removes the new file unless it replaced the old one.
  ~FileReplacement();
  FileReplacement(const FileReplacement &) = delete;
  FileReplacement &operator=(const FileReplacement &) = delete;

  std::FILE *File() const { return file; }

  // Writes out what is buffered, makes it durable and renames the new file over the path, with
  // the old file's permissions and group; true when all of it succeeded and no write before it
  // failed. Otherwise the new file is removed and the old file stays as it was. A file written in
  // place gets the contents gathered, and is left as it was when no room for them can be had; so
  // is a file that turns out to be a mount point, which no rename can replace.
  bool Commit();

  // The status of the file written, once Commit has succeeded: the new file that took the path's
  // place, or the file written in place. Taken from the file itself, so that a file another writer
  // has since put under the path cannot pass for it.
  const std::optional<struct stat> &Written() const { return written; }

 private:
  // Notes the status of the open file as the one written.
  void NoteWritten(int descriptor);
  // Creates the new file under a fresh name; false when no name could be had.
  bool CreateFresh();
  // Closes the new file; false when anything written was lost.
  bool Close();
  // Writes the gathered contents into the file itself; false when any of it failed.
  bool CommitInPlace();
  // Writes the new file's contents into the file, which refused to be renamed over as a mount
  // point; the new file goes.
  bool CommitOverMountPoint();

  std::string target;
  WriteMode mode = WriteMode::Replace;
  std::optional<struct stat> old;  // the file being written, when there is one
  int existing = -1;               // the file written in place, open for writing
  char *gathered = nullptr;        // the contents gathered for it
  std::size_t gatheredSize = 0;
  std::string fresh;
  std::FILE *file = nullptr;
  bool created = false;  // the new file exists and is ours to rename or remove
  bool committed = false;
  std::optional<struct stat> written;
};

// Writes a file through a replacement: the writer's false, a failed write or a failed replacement
// returns false and leaves the old file whole (in place: the writer's false and a lack of room).
// Where written is given, it receives the status of the file written (FileReplacement::Written).
bool ReplaceFile(const std::string &path, const std::function<bool(std::FILE *)> &write,
                 std::optional<struct stat> *written = nullptr);
// The same for a file of the bytes.
bool ReplaceFile(const std::string &path, std::string_view bytes,
                 std::optional<struct stat> *written = nullptr);
bool ReplaceFile(const std::string &path, const std::vector<unsigned char> &bytes);
