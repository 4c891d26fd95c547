// The lines of the loaded-databases dialog, from what ThorData reports.
#include "window/dialogs/DatabaseListLines.h"

#include <gtest/gtest.h>

#include "model/ThorData.h"
#include "support/ScratchDirectory.h"
#include "tests/book/thor_files.h"
#include "texts/English.h"

namespace {

// The fixture gives each test an empty ThorData and a scratch folder that the thor_test helpers
// write their database files into.
class DatabaseListLinesTest : public ::testing::Test {
 protected:
  ScratchDirectory folder{ScratchDirectory::WorkIn::Yes};  // warnings log into it
  ThorData data{nullptr};
  English english;
};

TEST_F(DatabaseListLinesTest, NothingLoadedIsOneLineBetweenBlanks) {
  // With nothing loaded the list still has one line, padded with a space on each side like the
  // name-list lines.
  EXPECT_EQ(DatabaseListLines(data, english), std::vector<wxString>{" No database loaded. "});
}

TEST_F(DatabaseListLinesTest, APlayerListAloneIsOneLine) {
  // The helper writes a player file of 12 names, and the line reports that count.
  data.LoadPlayerDatabase(thor_test::write_player_file(folder, 12).c_str());
  EXPECT_EQ(DatabaseListLines(data, english), std::vector<wxString>{" Player list (12 players) "});
}

// The loading order here is tournaments, 1998 games, 1985 games, then players, yet the lines come
// out players, tournaments, then game databases by ascending year. A database of zero games still
// gets its line.
TEST_F(DatabaseListLinesTest, NamesListsComeFirstThenGamesByYear) {
  data.LoadTournamentDatabase(thor_test::write_tournament_file(folder, 3).c_str());
  data.LoadGameDatabase(
      thor_test::write_game_file(folder, "g1998.wtb", std::vector<thor_test::GameRecord>(2), 1998).c_str());
  data.LoadGameDatabase(
      thor_test::write_game_file(folder, "g1985.wtb", std::vector<thor_test::GameRecord>(0), 1985).c_str());
  data.LoadPlayerDatabase(thor_test::write_player_file(folder, 1).c_str());
  // The counts are not made singular ("1 players"), and the game lines carry no trailing space,
  // unlike the name-list lines.
  EXPECT_EQ(DatabaseListLines(data, english),
            (std::vector<wxString>{" Player list (1 players) ", " Tournament list (3 tournaments) ",
                                   " 1985 game database (0 games)", " 1998 game database (2 games)"}));
}

}  // namespace
