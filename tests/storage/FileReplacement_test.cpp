// Saving through a new file: a save that succeeds keeps the old file's permissions and the links
// that lead to it; one that fails leaves nothing beside the file; a file the user may not write is
// left as it is; writers in two processes never share their new file, so the file is always one
// of theirs, whole.
#include "storage/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/ReplacementLeftovers.h"
#include "storage/ReplacementNames.h"
#include "support/ScratchDirectory.h"
#include "support/UnprivilegedUser.h"

namespace {

// Every name the new file of a write of this process could take beside the file named: its
// writes are counted from 0 (each test runs in a process of its own), and a write tries the next
// names when one is taken, a hundred at most.
std::vector<std::string> NewFileNames(const std::string &name) {
  std::vector<std::string> names;
  for (int k = 0; k < 200; ++k)
    names.push_back(name + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(k));
  return names;
}

TEST(FileReplacement, ReplacesTheFileWithItsPermissionsAndThroughItsLink) {
  ScratchDirectory scratch;
  const std::string path = scratch.write("kept", "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("kept", scratch.path("link"));
  ASSERT_TRUE(ReplaceFile(scratch.path("link"), "new"));
  EXPECT_EQ(scratch.read("kept"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("link")));
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(scratch.entries().size(), 2u);
}

TEST(FileReplacement, FailuresLeaveNoNewFile) {
  ScratchDirectory scratch;
  scratch.write("kept", "old");
  EXPECT_FALSE(ReplaceFile(scratch.path("kept"), [](std::FILE *file) {
    std::fputs("half", file);
    return false;
  }));
  EXPECT_FALSE(ReplaceFile(scratch.path("missing/kept"), "new"));
  // Links planted under every name the new file could take are not followed: the write gives up.
  for (const std::string &name : NewFileNames("kept"))
    std::filesystem::create_symlink("elsewhere", scratch.path(name));
  EXPECT_FALSE(ReplaceFile(scratch.path("kept"), "new"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path("elsewhere")));
  EXPECT_EQ(scratch.read("kept"), "old");
  for (const std::string &name : NewFileNames("kept"))
    std::filesystem::remove(scratch.path(name));
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"kept"});
}

TEST(FileReplacement, WhatIsNotARegularFileIsNeitherWrittenNorReplacedNorWaitedOn) {
  ScratchDirectory scratch;
  const std::string pipe = scratch.path("game.kvn");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(scratch.path("folder"));
  for (const std::string &path : {pipe, scratch.path("folder"), std::string("/dev/null")})
    EXPECT_FALSE(ReplaceFile(path, "text")) << path;
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path("folder")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  // Pipes left under every name the new file could take are not written into either.
  scratch.write("kept", "old");
  for (const std::string &name : NewFileNames("kept"))
    ASSERT_EQ(::mkfifo(scratch.path(name).c_str(), 0600), 0);
  EXPECT_FALSE(ReplaceFile(scratch.path("kept"), "new"));
  EXPECT_EQ(scratch.read("kept"), "old");
}

// The user may write into the directory, so a new file could replace the read-only one: the
// write must not, as an open of the file for writing would fail.
TEST(FileReplacement, AFileTheUserMayNotWriteIsLeftAsItIs) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms everyoneWrites = readOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const std::string locked = scratch.write("kvorna.ini", "old");
  fs::permissions(locked, readOnly);
  fs::create_symlink("kvorna.ini", scratch.path("link"));
  const std::string open = scratch.write("game.kvn", "old");
  fs::permissions(open, everyoneWrites);

  const std::optional<bool> asTheUserMeant = RunAsUnprivilegedUser([&] {
    return !ReplaceFile(locked, "new") && !ReplaceFile(scratch.path("link"), "new") && ReplaceFile(open, "new") &&
           ReplaceFile(scratch.path("new.kvn"), "new");
  });
  ASSERT_TRUE(asTheUserMeant.has_value()) << "the write could not run as an unprivileged user";
  EXPECT_TRUE(*asTheUserMeant);
  EXPECT_EQ(scratch.read("kvorna.ini"), "old");
  EXPECT_EQ(fs::status(locked).permissions(), readOnly);
  EXPECT_TRUE(fs::is_symlink(scratch.path("link")));
  EXPECT_EQ(scratch.read("game.kvn"), "new");
  EXPECT_EQ(fs::status(open).permissions(), everyoneWrites);
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"game.kvn", "kvorna.ini", "link", "new.kvn"}));
}

TEST(FileReplacement, TwoProcessesWritingAtOnceLeaveOneWholeFile) {
  ScratchDirectory scratch;
  const std::string path = scratch.path("book.bin");
  const std::string mine(100000, 'p');
  const std::string theirs(150000, 'c');
  ASSERT_TRUE(ReplaceFile(path, mine));
  constexpr int WRITES = 50;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool written = true;
    for (int i = 0; i < WRITES; ++i)
      written = ReplaceFile(path, theirs) && written;
    ::_exit(written ? 0 : 1);
  }
  for (int i = 0; i < WRITES; ++i) {
    EXPECT_TRUE(ReplaceFile(path, mine));
    const std::string now = scratch.read("book.bin");
    EXPECT_TRUE(now == mine || now == theirs) << "a file of " << now.size() << " bytes";
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string last = scratch.read("book.bin");
  EXPECT_TRUE(last == mine || last == theirs);
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"book.bin"});
}

TEST(FileReplacement, NamesAsLongAsTheFileSystemTakesAreWritten) {
  ScratchDirectory scratch;
  for (const std::size_t length : {std::size_t{200}, std::size_t{244}, NameLimit(scratch.root())}) {
    const std::string name(length, 'n');
    ASSERT_TRUE(ReplaceFile(scratch.path(name), "first")) << length;
    ASSERT_TRUE(ReplaceFile(scratch.path(name), "second")) << length;
    EXPECT_EQ(scratch.read(name), "second");
    EXPECT_EQ(scratch.entries(), std::vector<std::string>{name});
    std::filesystem::remove(scratch.path(name));
  }
}

// A copy of the program in another process that holds a write of the file open until it is told
// to end it, or is killed.
class OtherWriter {
 public:
  explicit OtherWriter(const std::string &path) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(finish), 0);
    process = ::fork();
    if (process == 0) {
      {
        FileReplacement replacement(path);
        std::fputs("half a book", replacement.File());
        std::fflush(replacement.File());
        (void)!::write(ready[1], "r", 1);
        char ignored;
        (void)!::read(finish[0], &ignored, 1);
      }
      ::_exit(0);
    }
    char answer = 0;
    EXPECT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~OtherWriter() { End(); }

  pid_t Process() const { return process; }
  // Lets the write end (its new file goes with it), or kills the process in the middle of it.
  void End() { Stop(false); }
  void Kill() { Stop(true); }

 private:
  void Stop(bool kill) {
    if (process <= 0)
      return;
    if (kill)
      ::kill(process, SIGKILL);
    (void)!::write(finish[1], "f", 1);
    ::waitpid(process, nullptr, 0);
    ::close(finish[0]);
    ::close(finish[1]);
    process = -1;
  }

  int finish[2] = {-1, -1};
  pid_t process = -1;
};

TEST(FileReplacement, LeftoversOfKilledWritersGoAndWritesUnderWayStay) {
  ScratchDirectory scratch;
  const std::string path = scratch.write("book.bin", "old");
  const std::string longName(NameLimit(scratch.root()), 'b');
  const std::string longPath = scratch.write(longName, "old");

  // Killed in the middle of their writes: their new files stay behind until the next write.
  for (const std::string &target : {path, longPath}) {
    OtherWriter killed(target);
    killed.Kill();
  }
  EXPECT_EQ(scratch.entries().size(), 4u);
  ASSERT_TRUE(ReplaceFile(path, "new"));
  ASSERT_TRUE(ReplaceFile(longPath, "new"));
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{longName, "book.bin"}));

  // A copy of the program writing now keeps its new file.
  OtherWriter writing(path);
  ASSERT_TRUE(ReplaceFile(path, "mine"));
  EXPECT_EQ(scratch.read("book.bin"), "mine");
  EXPECT_EQ(scratch.entries().size(), 3u);
  // So does an unlocked file whose writer's number a running process has, which may be that
  // writer on a file system without locks.
  const std::string running = ReplacementName("book.bin", writing.Process(), 7, NameLimit(scratch.root()));
  scratch.write(running, "kept");
  // One of this process's number that no write of this process holds was left by an earlier
  // process that had the number.
  const std::string earlier = ReplacementName("book.bin", ::getpid(), 999999, NameLimit(scratch.root()));
  scratch.write(earlier, "gone");
  RemoveLeftoverReplacements(path);
  EXPECT_TRUE(std::filesystem::exists(scratch.path(running)));
  EXPECT_FALSE(std::filesystem::exists(scratch.path(earlier)));
  EXPECT_EQ(scratch.entries().size(), 4u);
  writing.End();
  std::filesystem::remove(scratch.path(running));
  EXPECT_EQ(scratch.entries(), (std::vector<std::string>{longName, "book.bin"}));
}

}  // namespace
