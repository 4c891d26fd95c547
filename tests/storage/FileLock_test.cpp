// Taking turns at a file between processes: a second process cannot take the lock while the
// first holds it, and can once the first has let go.
#include "storage/FileLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ScratchDirectory.h"

namespace {

// Whether a new process can take the lock on the path now.
bool OtherProcessCanLock(const std::string &path) {
  const pid_t child = ::fork();
  if (child == 0) {
    FileLock lock(path);
    ::_exit(lock.TryLock() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileLock, OneProcessAtATime) {
  ScratchDirectory scratch;
  const std::string path = scratch.path("book.bin");
  EXPECT_TRUE(OtherProcessCanLock(path));
  {
    FileLock lock(path);
    ASSERT_TRUE(lock.TryLock());
    EXPECT_TRUE(lock.TryLock()) << "a holder keeps the lock";
    EXPECT_FALSE(OtherProcessCanLock(path));
  }
  EXPECT_TRUE(OtherProcessCanLock(path));
}

TEST(FileLock, WhereNoLockFileCanBeMadeThereAreNoTurns) {
  // A folder that is not there stands for one nobody may write to: no process changes a file there.
  ScratchDirectory scratch;
  FileLock lock(scratch.path("missing/book.bin"));
  EXPECT_TRUE(lock.TryLock());
}

}  // namespace
