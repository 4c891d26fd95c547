// The settings file on disk is replaced whole or not at all.
#include "window/settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"

namespace {

TEST(SettingsFile, WrittenThroughANewFileThatReplacesTheOld) {
  ScratchDirectory scratch;
  const std::string path = scratch.path("kvorna.ini");
  EXPECT_FALSE(ReadSettingsFile(path));
  ASSERT_TRUE(WriteSettingsFile(path, "old\n"));
  ASSERT_TRUE(WriteSettingsFile(path, "new\n"));
  EXPECT_EQ(ReadSettingsFile(path), "new\n");
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"kvorna.ini"});
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  ScratchDirectory scratch;
  // A directory in the file's place cannot be replaced by a file.
  const std::string blocked = scratch.path("kvorna.ini");
  std::filesystem::create_directory(blocked);
  EXPECT_FALSE(WriteSettingsFile(blocked, "text\n"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"kvorna.ini"});
  EXPECT_FALSE(WriteSettingsFile(scratch.path("missing/kvorna.ini"), "text\n"));
}

TEST(SettingsFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
  ScratchDirectory scratch;
  const std::string path = scratch.path("kvorna.ini");
  const std::string old(300, 'o');
  ASSERT_TRUE(WriteSettingsFile(path, old));
  {
    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(WriteSettingsFile(path, std::string(5000, 'n')));
  }
  EXPECT_EQ(ReadSettingsFile(path), old);
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"kvorna.ini"});
}

TEST(SettingsFile, DamagedFilesAreKeptBeside) {
  EXPECT_EQ(DamagedSettingsPath("/home/x/kvorna.ini"), "/home/x/kvorna.ini.bak");
}

}  // namespace
