// Taking turns at a file between processes: a second process cannot take the lock while the
// first holds it, and can once the first has let go.
#include "storage/FileLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "storage/FileReplacement.h"
#include "support/HoldingProcess.h"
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

// A lock file made under a umask that keeps every file private still lets other users take
// their turns there.
TEST(FileLock, ALockFileIsMadeOpenToEveryUser) {
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  const std::string path = scratch.write("book.bin", "book");
  const mode_t previous = ::umask(077);
  FileLock lock(path);
  ::umask(previous);
  ASSERT_TRUE(lock.TryLock());
  EXPECT_EQ(std::filesystem::status(path + ".lock").permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::others_read);
  if (RunsAsRoot())
    EXPECT_EQ(RunAsUnprivilegedUser([&] { return OtherProcessCanLock(path); }), std::optional<bool>(false));
}

// A copy of the program in another process, run as the user nobody, that holds the lock on the
// path, if it can take it, until it is told to let go; its answer is whether it took it.
HoldingProcess NobodysCopy(const std::string &path) {
  return HoldingProcess([&](const HoldingProcess::Hold &hold) {
    if (!BecomeUnprivilegedUser())
      return;
    FileLock lock(path);
    hold(lock.TryLock());
  });
}

// In a shared folder another user made a lock file this user may not open. Copies of this user
// take their turns at the book itself, which each writes in place while it holds the lock, so that
// a copy that comes after a write waits on the very file the holder locked; and copies that lock
// the lock file lock the book too, so that the two kinds keep each other out.
TEST(FileLock, CopiesThatCannotOpenTheLockFileTakeTurnsAtTheFileItselfWithAllTheOthers) {
  if (!RunsAsRoot())
    GTEST_SKIP() << "only root can make a lock file that another user may not open";
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  const std::string path = scratch.write("book.bin", "book");
  // The book is this user's, which a new file could otherwise replace.
  ASSERT_EQ(::chown(path.c_str(), UNPRIVILEGED_USER, UNPRIVILEGED_GROUP), 0);
  { FileLock made(path); }
  ASSERT_EQ(::chmod((path + ".lock").c_str(), 0600), 0);
  struct stat before;
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  const std::optional<bool> keptOut = RunAsUnprivilegedUser([&] {
    FileLock lock(path);
    return lock.TryLock() && ReplaceFile(path, "learnt") && !OtherProcessCanLock(path);
  });
  ASSERT_TRUE(keptOut.has_value()) << "the lock could not be taken as an unprivileged user";
  EXPECT_TRUE(*keptOut);
  struct stat after;
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(scratch.read("book.bin"), "learnt");

  {
    FileLock rootsCopy(path);
    ASSERT_TRUE(rootsCopy.TryLock());
    EXPECT_FALSE(NobodysCopy(path).Answer()) << "a copy that cannot open the lock file came in";
  }
  const HoldingProcess nobodys = NobodysCopy(path);
  ASSERT_TRUE(nobodys.Answer());
  EXPECT_FALSE(OtherProcessCanLock(path)) << "a copy that locks the lock file came in";
}

}  // namespace
