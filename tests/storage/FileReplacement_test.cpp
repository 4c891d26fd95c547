// Saving through a new file: a save that succeeds keeps the old file's permissions and the links
// that lead to it; one that fails leaves nothing beside the file; writers in two processes never
// share their new file, so the file is always one of theirs, whole.
#include "storage/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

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

}  // namespace
