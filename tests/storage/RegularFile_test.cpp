// Opening only regular files: pipes, devices and directories are refused at once, without waiting
// for the other end of a pipe, in every mode and by whole reads; regular files and links to them open as fopen would.
#include "storage/RegularFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/ScratchDirectory.h"

namespace {

bool Opens(const std::string &path, const char *mode) {
  std::FILE *stream = OpenRegularFile(path.c_str(), mode);
  if (stream == nullptr)
    return false;
  std::fclose(stream);
  return true;
}

TEST(RegularFile, RegularFilesAndLinksToThemOpenInEveryMode) {
  const ScratchDirectory scratch;
  const std::string file = scratch.write("game.txt", "f5d6");
  std::filesystem::create_symlink(file, scratch.path("link.txt"));
  for (const char *mode : {"r", "rb", "a", "ab", "w", "wb"}) {
    EXPECT_TRUE(Opens(file, mode)) << mode;
    EXPECT_TRUE(Opens(scratch.path("link.txt"), mode)) << mode;
  }
  // Writing creates; appending adds; reading reads.
  std::FILE *created = OpenRegularFile(scratch.path("new.txt").c_str(), "w");
  ASSERT_NE(created, nullptr);
  std::fputs("ab", created);
  std::fclose(created);
  std::FILE *appended = OpenRegularFile(scratch.path("new.txt").c_str(), "a");
  ASSERT_NE(appended, nullptr);
  std::fputs("cd", appended);
  std::fclose(appended);
  EXPECT_EQ(scratch.read("new.txt"), "abcd");
  EXPECT_FALSE(Opens(scratch.path("missing.txt"), "r"));
  EXPECT_EQ(errno, ENOENT);
}

TEST(RegularFile, WhatIsNotARegularFileIsRefusedWithoutBlocking) {
  const ScratchDirectory scratch;
  const std::string pipe = scratch.path("pipe.kvn");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {
      {scratch.root().string(), EISDIR},
      {pipe, EINVAL},
      {"/dev/null", EINVAL},
      {"/dev/zero", EINVAL},
  };
  for (const Case &c : cases) {
    for (const char *mode : {"r", "rb"}) {
      EXPECT_FALSE(Opens(c.path, mode)) << c.path << " " << mode;
      EXPECT_EQ(errno, c.error) << c.path << " " << mode;
    }
    // A pipe without a reader cannot be opened for writing at all; a directory not either.
    for (const char *mode : {"w", "ab"})
      EXPECT_FALSE(Opens(c.path, mode)) << c.path << " " << mode;
    std::string bytes;
    EXPECT_FALSE(ReadRegularFile(c.path, bytes)) << c.path;
  }
  // With a reader at the other end, writing to the pipe is refused too.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(Opens(pipe, "w"));
  EXPECT_EQ(errno, EINVAL);
  ::close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "a refused pipe stays as it was";
}

// A directory or a pipe is something other than a regular file; a file that cannot be read, or
// none, is not.
TEST(RegularFile, DirectoriesAndPipesCountAsOtherThanARegularFile) {
  ScratchDirectory scratch;
  std::filesystem::create_directory(scratch.path("folder"));
  ASSERT_EQ(::mkfifo(scratch.path("pipe").c_str(), 0600), 0);
  const std::string unreadable = scratch.write("unreadable", "text\n");
  std::filesystem::permissions(unreadable, std::filesystem::perms::none);
  EXPECT_TRUE(IsOtherThanRegularFile(scratch.path("folder")));
  EXPECT_TRUE(IsOtherThanRegularFile(scratch.path("pipe")));
  EXPECT_FALSE(IsOtherThanRegularFile(unreadable));
  EXPECT_FALSE(IsOtherThanRegularFile(scratch.path("missing")));
}

TEST(RegularFile, UnknownModesAreRefused) {
  const ScratchDirectory scratch;
  const std::string file = scratch.write("game.txt", "f5d6");
  for (const char *mode : {"", "x", "r+", "rw", "wbx"}) {
    EXPECT_FALSE(Opens(file, mode)) << mode;
    EXPECT_EQ(errno, EINVAL) << mode;
  }
  EXPECT_EQ(scratch.read("game.txt"), "f5d6");
}

}  // namespace
