// The choice between replacing a file and writing it in place, and what it is made of.
#include "storage/WriteMode.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

WriteMode ChooseWriteMode(const WriteConditions &conditions) {
  const bool groupKept =
      conditions.group == conditions.newFileGroup ||
      std::ranges::find(conditions.writerGroups, conditions.group) != conditions.writerGroups.end();
  const bool replaceable = conditions.links == 1 && conditions.owner == conditions.writer &&
                           groupKept && conditions.folderTakesNewFiles;
  return replaceable ? WriteMode::Replace : WriteMode::InPlace;
}

WriteConditions WriteConditionsOf(const struct stat &file, const std::filesystem::path &folder) {
  const std::filesystem::path place = folder.empty() ? std::filesystem::path(".") : folder;
  WriteConditions conditions{
      .links = file.st_nlink, .owner = file.st_uid, .group = file.st_gid, .writer = ::geteuid()};
  struct stat status;
  const bool folderKnown = ::stat(place.c_str(), &status) == 0;
  conditions.newFileGroup =
      folderKnown && (status.st_mode & S_ISGID) != 0 ? status.st_gid : ::getegid();
  conditions.writerGroups.push_back(::getegid());
  const int count = ::getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgroups(count, groups.data()) == count)
      conditions.writerGroups.insert(conditions.writerGroups.end(), groups.begin(), groups.end());
  }
  // Asked as this process, so that access lists and read-only mounts answer as for the writes.
  conditions.folderTakesNewFiles =
      ::faccessat(AT_FDCWD, place.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  return conditions;
}
