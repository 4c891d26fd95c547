// The self-locked files, known by their device and inode, whatever name led to them.
#include "storage/SelfLockedFiles.h"

#include <mutex>
#include <set>
#include <utility>

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

std::mutex guard;
// A multiset, so a file noted twice stays listed until it has been forgotten as often as it was
// noted.
std::multiset<FileIdentity> selfLocked;

// Device and inode together: two names of one file give the same identity.
FileIdentity IdentityOf(const struct stat &file) { return {file.st_dev, file.st_ino}; }

}  // namespace

void NoteSelfLocked(const struct stat &file) {
  const std::lock_guard<std::mutex> lock(guard);
  selfLocked.insert(IdentityOf(file));
}

void ForgetSelfLocked(const struct stat &file) {
  const std::lock_guard<std::mutex> lock(guard);
  const auto found = selfLocked.find(IdentityOf(file));
  // Only one occurrence is erased, and forgetting a file that was never noted does nothing.
  if (found != selfLocked.end())
    selfLocked.erase(found);
}

bool IsSelfLocked(const struct stat &file) {
  const std::lock_guard<std::mutex> lock(guard);
  return selfLocked.contains(IdentityOf(file));
}
