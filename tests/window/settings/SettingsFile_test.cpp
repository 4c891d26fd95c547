// The settings file on disk is replaced whole or not at all.
#include "window/settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/ErrorReport.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"
#include "support/UnprivilegedUser.h"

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

TEST(SettingsFile, AFileTheUserMayNotWriteIsKept) {
  ScratchDirectory scratch;
  LetUnprivilegedUserWrite(scratch.root());
  const std::string path = scratch.write("kvorna.ini", "mine\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  const std::optional<bool> written = RunAsUnprivilegedUser([&] { return WriteSettingsFile(path, "new\n"); });
  ASSERT_TRUE(written.has_value()) << "the write could not run as an unprivileged user";
  EXPECT_FALSE(*written);
  EXPECT_EQ(ReadSettingsFile(path), "mine\n");
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"kvorna.ini"});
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

// Where the program may not write its folder, it writes the settings elsewhere: it reads them from
// there once they exist, and until then from the file in its folder.
TEST(SettingsFile, TheFileWrittenIsReadOnceItExistsAndTheProgramFoldersUntilThen) {
  ScratchDirectory scratch;
  std::filesystem::create_directories(scratch.path("config"));
  const std::string folder = scratch.write("kvorna.ini", "shipped\n");
  const std::string written = scratch.path("config/kvorna.ini");
  EXPECT_EQ(SettingsFileToRead(written, folder), folder);
  EXPECT_EQ(SettingsFileToRead(folder, folder), folder);
  ASSERT_TRUE(WriteSettingsFile(written, "mine\n"));
  EXPECT_EQ(SettingsFileToRead(written, folder), written);
  // Something other than a file in the written one's place is read, and found damaged, there.
  const std::string blocked = scratch.path("blocked");
  std::filesystem::create_directory(blocked);
  EXPECT_EQ(SettingsFileToRead(blocked, folder), blocked);
}

TEST(SettingsFile, DamagedFilesAreKeptBeside) {
  EXPECT_EQ(DamagedSettingsPath("/home/x/kvorna.ini"), "/home/x/kvorna.ini.bak");
}

std::vector<std::string> boxes;

void RecordBox(const wxString &message, const wxString &, ReportKind) { boxes.push_back(message.utf8_string()); }

// Settings that could not be written are always noted in error.log, naming the file; a box tells
// the user as well only when the close can wait for it.
TEST(SettingsFile, AFailedWriteIsLoggedAndShownWhenTheCloseCanWait) {
  const struct {
    CloseKind close;
    bool shown;
  } cases[] = {{CloseKind::Refusable, true}, {CloseKind::Forced, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.shown ? "refusable" : "forced");
    const ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
    boxes.clear();
    const ReportPresenter previous = SetReportPresenter(RecordBox);
    const std::string path = scratch.path("kvorna.ini");
    ReportSettingsNotWritten(path, c.close);
    SetReportPresenter(previous);

    const std::string message = "Cannot open file " + path + " for writing.";
    EXPECT_EQ(scratch.read("error.log"), message + "\n");
    EXPECT_EQ(boxes, c.shown ? std::vector<std::string>{message} : std::vector<std::string>{});
  }
}

}  // namespace
