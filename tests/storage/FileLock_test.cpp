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

enum class User { Root, Nobody };

const char *NameOf(User user) { return user == User::Root ? "root" : "nobody"; }

// Whether a new copy run by the user can take the lock on the path now; nothing when the user's
// identity could not be taken.
std::optional<bool> CopyCanLock(const std::string &path, User user) {
  if (user == User::Root)
    return OtherProcessCanLock(path);
  return RunAsUnprivilegedUser([&] { return OtherProcessCanLock(path); });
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
  EXPECT_EQ(CopyCanLock(path, User::Nobody), std::optional<bool>(false));
}

// A lock file made under a umask that keeps every file private still lets other users take their
// turns there, also before there is a book to lock.
TEST(FileLock, ALockFileIsMadeOpenToEveryUser) {
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  const std::string path = scratch.path("book.bin");
  const mode_t previous = ::umask(077);
  FileLock lock(path);
  ::umask(previous);
  ASSERT_TRUE(lock.TryLock());
  EXPECT_EQ(std::filesystem::status(path + ".lock").permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::others_read);
  if (RunsAsRoot())
    EXPECT_EQ(CopyCanLock(path, User::Nobody), std::optional<bool>(false));
}

// A copy of the program in another process, run as the user, that holds the lock on the path, if
// it can take it, until it is told to let go; its answer is whether it took it.
HoldingProcess CopyHoldingTheLock(const std::string &path, User user) {
  return HoldingProcess([&](const HoldingProcess::Hold &hold) {
    if (user == User::Nobody && !BecomeUnprivilegedUser())
      return;
    FileLock lock(path);
    hold(lock.TryLock());
  });
}

// Copies run by two users, who may open different ones of the lock file and the book, keep each
// other out whichever comes first: in a shared folder only root may write, where nobody can make
// no lock file but may write the book, and beside a lock file of root's in nobody's group that
// others may read but nobody, as a member of that group, may not open.
TEST(FileLock, CopiesOfTwoUsersKeepEachOtherOutWhateverEachMayOpen) {
  if (!RunsAsRoot())
    GTEST_SKIP() << "only root can run copies as two users";
  namespace fs = std::filesystem;
  struct Case {
    const char *name;
    bool lockFileOfRootsInNobodysGroup;
    User first;
  };
  const Case cases[] = {
      {"no lock file yet, nobody first", false, User::Nobody},
      {"no lock file yet, root first", false, User::Root},
      {"a lock file nobody's group may not open, nobody first", true, User::Nobody},
      {"a lock file nobody's group may not open, root first", true, User::Root},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDirectory scratch;
    LetUnprivilegedUserWrite(scratch.root());
    fs::create_directory(scratch.path("shared"));
    ASSERT_EQ(::chmod(scratch.path("shared").c_str(), 0755), 0);
    const std::string path = scratch.write("shared/book.bin", "book");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    if (c.lockFileOfRootsInNobodysGroup) {
      const std::string lockPath = scratch.write("shared/book.bin.lock", "");
      ASSERT_EQ(::chown(lockPath.c_str(), 0, UNPRIVILEGED_GROUP), 0);
      ASSERT_EQ(::chmod(lockPath.c_str(), 0604), 0);
    }
    const User second = c.first == User::Root ? User::Nobody : User::Root;
    {
      const HoldingProcess first = CopyHoldingTheLock(path, c.first);
      ASSERT_TRUE(first.Answer()) << NameOf(c.first) << "'s copy could not take the lock";
      EXPECT_EQ(CopyCanLock(path, second), std::optional<bool>(false))
          << NameOf(second) << "'s copy came in while " << NameOf(c.first) << "'s held the lock";
    }
    EXPECT_EQ(CopyCanLock(path, second), std::optional<bool>(true)) << "the lock was not let go";
  }
}

// The holder may replace its own book in its own folder as its last step under the lock: the book
// gets a new file, and a copy that opened the old one while it waited takes its turns at the new
// one, keeping out copies that come later.
TEST(FileLock, AHolderReplacesItsOwnBookAndTheCopyThatWaitedTakesTheNewOne) {
  ScratchDirectory scratch;
  const std::string path = scratch.write("book.bin", "book");
  struct stat before;
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  FileLock waiting(path);
  {
    const HoldingProcess holder([&](const HoldingProcess::Hold &hold) {
      FileLock lock(path);
      hold(lock.TryLock() && ReplaceFile(path, "learnt"));
    });
    ASSERT_TRUE(holder.Answer()) << "the holder could not take the lock and replace the book";
    EXPECT_FALSE(waiting.TryLock()) << "a copy came in while the holder held the lock";
  }
  struct stat after;
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "the book was written in place";
  EXPECT_EQ(scratch.read("book.bin"), "learnt");
  EXPECT_TRUE(waiting.TryLock()) << "the copy that waited did not take the new book at once";
  EXPECT_FALSE(OtherProcessCanLock(path));
}

}  // namespace
