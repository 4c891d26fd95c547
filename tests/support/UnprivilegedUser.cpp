// Running work as an unprivileged user: in a child process when the test runs as root.
#include "support/UnprivilegedUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's exit statuses.
constexpr int ANSWERED_YES = 0;
constexpr int ANSWERED_NO = 1;
constexpr int NO_IDENTITY = 2;

}  // namespace

bool RunsAsRoot() { return ::geteuid() == 0; }

bool BecomeUnprivilegedUser(const std::vector<gid_t> &groups) {
  return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(UNPRIVILEGED_GROUP) == 0 &&
         ::setuid(UNPRIVILEGED_USER) == 0;
}

std::optional<bool> RunAsUnprivilegedUser(const std::function<bool()> &work, const std::vector<gid_t> &groups) {
  if (!RunsAsRoot())
    return work();
  const pid_t child = ::fork();
  if (child < 0)
    return std::nullopt;
  if (child == 0) {
    if (!BecomeUnprivilegedUser(groups))
      ::_exit(NO_IDENTITY);
    // Ends without the exit handlers, which belong to the test.
    ::_exit(work() ? ANSWERED_YES : ANSWERED_NO);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == NO_IDENTITY)
    return std::nullopt;
  return WEXITSTATUS(status) == ANSWERED_YES;
}

void LetUnprivilegedUserWrite(const std::filesystem::path &directory, bool below) {
  namespace fs = std::filesystem;
  if (!RunsAsRoot())
    return;
  fs::permissions(directory, fs::perms::all);
  if (!below)
    return;
  for (const fs::directory_entry &entry : fs::recursive_directory_iterator(directory))
    if (entry.is_directory() && !entry.is_symlink())
      fs::permissions(entry.path(), fs::perms::all);
}
