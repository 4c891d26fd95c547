// How a save writes a file that is there: through a new file renamed over it, which a failed or
// killed write never damages, or into the file itself where a new file would not take the old
// one's place whole (its other names, its owner or its group), or could not be made at all.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <vector>

enum class WriteMode { Replace, InPlace };

// What the choice looks at: the file, the writer and the folder.
struct WriteConditions {
  nlink_t links = 1;  // the file's names; another name would keep the old contents after a rename
  uid_t owner = 0;
  gid_t group = 0;
  uid_t writer = 0;  // the user a new file would belong to
  // The group a new file would get: the folder's where the folder passes it on, the writer's
  // otherwise.
  gid_t newFileGroup = 0;
  std::vector<gid_t> writerGroups;  // groups the writer may give a file of theirs
  bool folderTakesNewFiles = true;  // a new file may be made in the folder and renamed there
};

// Replace, unless a new file would lose a name, the owner or the group of the file, or the folder
// takes no new file: then the file itself is written, as any program that opens it for writing
// does.
WriteMode ChooseWriteMode(const WriteConditions &conditions);

// The conditions of this process writing the file of the status, which lies in the folder.
WriteConditions WriteConditionsOf(const struct stat &file, const std::filesystem::path &folder);
