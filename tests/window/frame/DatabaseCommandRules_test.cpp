// The decisions of the Database and Book Learning menus: the menu's completion, the board's
// exclusive notes, the list length, the database file choosers and the book's wait box.
#include "window/frame/DatabaseCommandRules.h"

#include <gtest/gtest.h>

#include "texts/English.h"
#include "texts/Francais.h"
#include "window/commands/CommandId.h"

namespace {

// Only the first case completes the menu, with extended false and games, players and tournaments
// all loaded; any kind missing leaves the menu as it is, and so does extended being true even with
// all three loaded.
TEST(DatabaseCommandRulesTest, TheMenuIsCompletedOnceAllThreeKindsAreLoaded) {
  struct Case {
    bool extended, games, players, tournaments, completes;
  };
  const Case cases[] = {
      {false, true, true, true, true},   {false, true, false, false, false}, {false, false, true, true, false},
      {false, true, true, false, false}, {false, true, false, true, false},  {true, true, true, true, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CompletesDatabaseMenu(c.extended, c.games, c.players, c.tournaments), c.completes)
        << c.extended << c.games << c.players << c.tournaments;
}

// ToggleExclusive flips its first flag and returns whether that switched the second flag off; here
// both start false, so the first call sets frequencies and returns false because win rates were
// already off.
TEST(DatabaseCommandRulesTest, FrequenciesAndWinRatesExcludeEachOther) {
  bool frequencies = false;
  bool winRates = false;
  EXPECT_FALSE(ToggleExclusive(frequencies, winRates));
  EXPECT_TRUE(frequencies);
  EXPECT_TRUE(ToggleExclusive(winRates, frequencies)) << "win rates on switch frequencies off";
  EXPECT_TRUE(winRates);
  EXPECT_FALSE(frequencies);
  // Frequencies go on and win rates, on since the call above, go off, so the call returns true.
  EXPECT_TRUE(ToggleExclusive(frequencies, winRates)) << "and back the other way";
  EXPECT_FALSE(winRates);
  // Frequencies go off again; win rates were already off, so nothing is switched off and the call
  // returns false.
  EXPECT_FALSE(ToggleExclusive(frequencies, winRates)) << "switching off leaves the other alone";
  EXPECT_FALSE(frequencies || winRates);
}

// Only the two list-length command ids map to a count; any other id, such as the sort order or 0,
// gives nullopt.
TEST(DatabaseCommandRulesTest, ListLengths) {
  EXPECT_EQ(ListLengthOf(ID_LIST_FIRST_100), 100);
  EXPECT_EQ(ListLengthOf(ID_LIST_FIRST_1000), 1000);
  EXPECT_EQ(ListLengthOf(ID_SORT_ORDER), std::nullopt);
  EXPECT_EQ(ListLengthOf(0), std::nullopt);
}

TEST(DatabaseCommandRulesTest, FileChoosersInTheUsersLanguage) {
  const English english;
  struct Case {
    DatabaseFile file;
    const char *message;
    const char *wildcard;
    bool saving;
    bool several;
  };
  // Each wildcard accepts the extension in lower and upper case; only the game databases allow
  // several files, and only the saved configuration opens a save chooser.
  const Case cases[] = {
      {DatabaseFile::GameDatabases, "Load game database", "Thor Game Databases (*.wtb)|*.wtb;*.WTB", false, true},
      {DatabaseFile::PlayerDatabase, "Load player database", "Thor Player Databases (*.jou)|*.jou;*.JOU", false, false},
      {DatabaseFile::TournamentDatabase, "Load tournament database", "Thor Tournament Databases (*.trn)|*.trn;*.TRN",
       false, false},
      {DatabaseFile::LoadedConfiguration, "Load database configuration",
       "Gvorna Database Configurations (*.cfg)|*.cfg;*.CFG", false, false},
      {DatabaseFile::SavedConfiguration, "Save database configuration",
       "Gvorna Database Configurations (*.cfg)|*.cfg;*.CFG", true, false},
  };
  for (const Case &c : cases) {
    const DatabaseSelector selector = DatabaseSelectorOf(c.file, english);
    EXPECT_EQ(selector.message, c.message);
    EXPECT_EQ(selector.wildcard, c.wildcard);
    EXPECT_EQ(selector.saving, c.saving) << c.message;
    EXPECT_EQ(selector.several, c.several) << c.message;
  }
  // The French chooser message must carry no '&', the character wxWidgets labels use to mark an
  // access key.
  EXPECT_FALSE(DatabaseSelectorOf(DatabaseFile::GameDatabases, Francais()).message.Contains("&"));
}

// The directory is the path up to its last slash, blanks kept; a file in the root gives "/" rather
// than an empty string.
TEST(DatabaseCommandRulesTest, DirectoryOfAChosenFile) {
  EXPECT_EQ(DatabaseDirectoryOf("/data/thor/WTH_1990.wtb"), "/data/thor");
  EXPECT_EQ(DatabaseDirectoryOf("/data/with blanks/x.cfg"), "/data/with blanks");
  EXPECT_EQ(DatabaseDirectoryOf("/x.cfg"), "/");
}

// The title and text come from the given language's texts for each book task; the two blanks after
// each full stop are part of the expected text.
TEST(DatabaseCommandRulesTest, WaitBoxes) {
  const English english;
  const WaitBoxTexts learning = WaitBoxOf(BookTask::Learn, english);
  EXPECT_EQ(learning.title, "Gvorna: Book learning");
  EXPECT_EQ(learning.text, "Learning in progress.  Please wait!");
  const WaitBoxTexts negamax = WaitBoxOf(BookTask::Negamax, english);
  EXPECT_EQ(negamax.title, "Gvorna: Book negamax");
  EXPECT_EQ(negamax.text, "Book negamaxing in progress.  Please wait!");
}

}  // namespace
