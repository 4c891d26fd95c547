// Saving a file so that a failure never leaves a damaged file in place of a good one: everything is
// written to a new file beside it, which replaces the old one only once it is whole on the disk.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FileReplacement {
 public:
  // Creates the new file beside the path (beside the file a symbolic link leads to, which keeps
  // the link) under a name no other write uses, so that writers in other processes never share
  // it, and that fits wherever the file's name fits (storage/ReplacementNames.h). New files that
  // writers killed before they ended left there are removed first. File() is null when it cannot
  // be created, when the path names something other than a regular file (a directory, a device, a
  // pipe), and when it names a file the user may not write: neither is written nor replaced.
  explicit FileReplacement(const std::string &path);
  // Removes the new file unless it replaced the old one.
  ~FileReplacement();
  FileReplacement(const FileReplacement &) = delete;
  FileReplacement &operator=(const FileReplacement &) = delete;

  std::FILE *File() const { return file; }

  // Writes out what is buffered, makes it durable and renames the new file over the path, with
  // the old file's permissions; true when all of it succeeded and no write before it failed.
  // Otherwise the new file is removed and the old file stays as it was.
  bool Commit();

 private:
  // Creates the new file under a fresh name; false when no name could be had.
  bool CreateFresh();
  // Closes the new file; false when anything written was lost.
  bool Close();

  std::string target;
  std::string fresh;
  std::FILE *file = nullptr;
  bool created = false;  // the new file exists and is ours to rename or remove
  bool committed = false;
};

// Writes a file through a replacement: the writer's false, a failed write or a failed replacement
// returns false and leaves the old file whole.
bool ReplaceFile(const std::string &path, const std::function<bool(std::FILE *)> &write);
// The same for a file of the bytes.
bool ReplaceFile(const std::string &path, std::string_view bytes);
bool ReplaceFile(const std::string &path, const std::vector<unsigned char> &bytes);
