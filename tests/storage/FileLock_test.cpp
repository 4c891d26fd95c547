// Taking turns at a file between processes: a second process cannot take the lock while the
// first holds it, and can once the first has let go.
#include "storage/FileLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "support/ScratchDirectory.h"
#include "support/UnprivilegedUser.h"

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

// A folder the user may not write holds no lock file, but a file there the user may write can be
// written in place: copies of the program take turns at it through the file itself.
TEST(FileLock, TurnsAreTakenAtAWritableFileInAFolderThatTakesNoLockFile) {
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  std::filesystem::create_directory(scratch.path("shared"));
  const std::string path = scratch.write("shared/book.bin", "book");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(scratch.path("shared").c_str(), 0555), 0);
  const std::optional<bool> turns = RunAsUnprivilegedUser([&] {
    bool taken = false;
    {
      FileLock lock(path);
      taken = lock.TryLock() && !OtherProcessCanLock(path);
    }
    return taken && OtherProcessCanLock(path);
  });
  ASSERT_EQ(::chmod(scratch.path("shared").c_str(), 0777), 0);
  ASSERT_TRUE(turns.has_value()) << "the locks could not be taken as an unprivileged user";
  EXPECT_TRUE(*turns);
  EXPECT_EQ(scratch.entries("shared"), std::vector<std::string>{"book.bin"});
}

// In a shared folder another user made the lock file, which this user may only read.
TEST(FileLock, TurnsAreTakenWithTheUserWhoMadeTheLockFile) {
  if (!RunsAsRoot())
    GTEST_SKIP() << "only root can make a lock file that another user may only read";
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  const std::string path = scratch.path("book.bin");
  FileLock lock(path);
  ASSERT_EQ(::chmod((path + ".lock").c_str(), 0644), 0);
  ASSERT_TRUE(lock.TryLock());
  EXPECT_EQ(RunAsUnprivilegedUser([&] { return OtherProcessCanLock(path); }), std::optional<bool>(false));
}

}  // namespace
