// The game model's files saved through a new file: a save that fails halfway, as on a full disk,
// leaves the file that was there whole and nothing beside it; what is not a regular file is not
// saved over.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/ErrorReport.h"
#include "model/OthelloGame.h"
#include "model/ThorData.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"

namespace {

// The game has 26 moves and three lines of game information, so every writer's file is well over 8
// bytes and half its size still cuts the second save short.
OthelloGame LongGame() {
  OthelloGame game;
  game.EnterTextGame("f5d6c3d3c4f4f6f3e6e7d7c6e3c5b6b5a6b4c7a4a5a3d8e8f8c8");
  game.SetGameInfo("Club final\nBlack: Anna\nWhite: Bo");
  return game;
}

// The database configuration's save reports a failure as a warning.
int warnings = 0;
// SaveDatabaseConfiguration gives no result that is checked here, so its failure is seen only as a
// rise in this counter, compared before and after the call.
void CountWarning(const wxString &, const wxString &, ReportKind) { ++warnings; }

// Pairs a label for SCOPED_TRACE with a save that returns true on success, so one loop runs the
// same checks on all five formats.
struct Writer {
  const char *name;
  std::function<bool(const std::string &path)> save;
};

TEST(FileSaving, AWriteThatFailsHalfwayKeepsTheOldFile) {
  const ReportPresenter previous = SetReportPresenter(CountWarning);
  const OthelloGame game = LongGame();
  ThorData thor(nullptr);
  // Four entries give the configuration file some content, so its size passes the check that
  // follows the first save.
  for (const char *database : {"WTH_1990.wtb", "WTH_1991.wtb", "WTHOR.JOU", "WTHOR.TRN"})
    thor.CreateNewEntry(GameDatabase, database);
  const Writer writers[] = {
      {"game file", [&](const std::string &path) { return game.SaveGame(path.c_str()); }},
      {"SGF", [&](const std::string &path) { return game.ExportSgfGame(path.c_str()); }},
      {"text report", [&](const std::string &path) { return game.ExportAsciiGame(path.c_str()); }},
      {"web page", [&](const std::string &path) { return game.ExportHtmlGame(path.c_str(), "", true, 0); }},
      {"database configuration",
       [&](const std::string &path) {
         const int before = warnings;
         thor.SaveDatabaseConfiguration(path.c_str());
         return warnings == before;
       }},
  };
  for (const Writer &writer : writers) {
    SCOPED_TRACE(writer.name);
    // Each writer gets a new directory, so the listing at the end shows only what that writer left
    // behind.
    ScratchDirectory scratch;
    const std::string path = scratch.path("saved");
    ASSERT_TRUE(writer.save(path));
    const std::string old = scratch.read("saved");
    ASSERT_GT(old.size(), 8u);
    {
      // The limit lasts only for this block and allows half the first file's size: for a 400-byte
      // file, only 200 bytes can be written, so the second save fails partway through.
      const FileSizeLimit fullDisk(old.size() / 2);
      EXPECT_FALSE(writer.save(path));
    }
    EXPECT_EQ(scratch.read("saved"), old);
    // The directory holds only "saved", so a failed save leaves no second file next to it.
    EXPECT_EQ(scratch.entries(), std::vector<std::string>{"saved"});
  }
  SetReportPresenter(previous);
}

TEST(FileSaving, WhatIsNotARegularFileIsNotSavedOver) {
  ScratchDirectory scratch;
  const std::string pipe = scratch.path("game.kvn");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(scratch.path("folder"));
  for (const std::string &path : {pipe, scratch.path("folder"), std::string("/dev/null")})
    EXPECT_FALSE(OthelloGame().SaveGame(path.c_str())) << path;
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path("folder")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
