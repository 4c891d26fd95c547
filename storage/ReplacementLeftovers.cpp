// Leftover new files: found by their names, removed once no process runs or holds them.
#include "storage/ReplacementLeftovers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "storage/ReplacementNames.h"

namespace {

bool ProcessRuns(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

enum class Writing { Held, Free, Unknown };

// Whether a writer holds the lock on the new file; Unknown where the file system has no locks.
Writing WritingOf(int descriptor) {
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
    return Writing::Free;
  return errno == EWOULDBLOCK || errno == EINTR ? Writing::Held : Writing::Unknown;
}

// A new file of this process is removed only when its lock shows that no write of ours holds it;
// another process's only when that process has ended, and no other holds the file either.
void RemoveIfLeftOver(const std::filesystem::path &file, pid_t writer) {
  const bool ours = writer == ::getpid();
  if (!ours && ProcessRuns(writer))
    return;
  // Never a link or a pipe planted under the name: new files are regular files.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0)
    return;
  struct stat status;
  const Writing writing = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
                              ? WritingOf(descriptor)
                              : Writing::Held;
  if (writing == Writing::Free || (writing == Writing::Unknown && !ours))
    ::unlink(file.c_str());
  ::close(descriptor);
}

}  // namespace

void RemoveLeftoverReplacements(const std::string &path) {
  const std::filesystem::path target = ReplacedFile(path);
  const std::string fileName = target.filename().string();
  const std::filesystem::path directory =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::size_t limit = NameLimit(directory);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (const std::optional<pid_t> writer = ReplacementWriter(fileName, name, limit))
      RemoveIfLeftOver(entry->path(), *writer);
  }
}
