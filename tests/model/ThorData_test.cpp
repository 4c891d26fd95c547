// ThorData: loading databases with their warnings, selections applied at load, the settings handed
// to the Thor module, and database configuration files.
#include "model/ThorData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "book/thor.h"
#include "model/DatabaseListPresenter.h"
#include "model/DetachedDisplay.h"
#include "model/ErrorReport.h"
#include "tests/book/thor_files.h"
#include "texts/English.h"
#include "texts/TextSlot.h"

namespace {

using thor_test::GameRecord;

// Every message the report presenter receives, in arrival order; SetUp empties it, and the looping
// tests empty it again for each case, so a check sees only the warnings of its own loads.
std::vector<std::string> warnings;

// Keeps only the message as UTF-8 and drops the other text and the kind, so tests can compare it
// with strings built by english_with_path.
void record_warning(const wxString &message, const wxString &, ReportKind) {
  warnings.push_back(message.utf8_string());
}

// What the loaded-databases dialog was shown, as the dialog reads it.
struct ShownList {
  // -1 when no player file is loaded, which keeps "not loaded" apart from a loaded file with zero
  // players; tournament_count follows the same rule.
  int player_count;
  int tournament_count;
  std::vector<int> years;
  std::vector<int> sizes;
};
// One entry per call of the database list presenter; tests check its size to learn whether the
// list was shown at all.
std::vector<ShownList> shown_lists;

// Both vectors get one slot per loaded game database before their buffers go to the getters, which
// fill caller-owned arrays through a pointer.
void record_list(DisplayInterface *, const ThorData &data) {
  ShownList shown{data.PlayerDatabaseLoaded() ? data.GetPlayerCount() : -1,
                  data.TournamentDatabaseLoaded() ? data.GetTournamentCount() : -1,
                  std::vector<int>(static_cast<std::size_t>(data.GetDatabaseCount())),
                  std::vector<int>(static_cast<std::size_t>(data.GetDatabaseCount()))};
  data.GetDatabaseYears(shown.years.data());
  data.GetDatabaseSizes(shown.sizes.data());
  shown_lists.push_back(shown);
}

// A display whose language is English, matching the texts english_with_path builds; it owns its
// English object, so the returned pointer stays valid as long as the window does.
class EnglishWindow : public DetachedDisplay {
 public:
  const Language *GetLanguage() const override { return &english; }

 private:
  English english;
};

// Formats the slot's English text with the path as its argument, giving the exact warning a load
// of that path is expected to report; the static English object is built once for all calls.
std::string english_with_path(int slot, const std::string &path) {
  static const English language;
  return wxString::Format(language.Text(slot), wxString::FromUTF8(path)).utf8_string();
}

// Read in binary so that "\n" and "\r\n" come back byte for byte, as the saved-configuration
// checks compare whole texts.
std::string contents_of(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class ThorDataTest : public ::testing::Test {
 protected:
  // The directory changes before anything is loaded, and the presenters are installed before any
  // ThorData exists, so no warning or list display escapes the recorders.
  void SetUp() override {
    previous_directory = std::filesystem::current_path();
    std::filesystem::current_path(folder.path(""));  // "error.log" goes to the test's folder
    warnings.clear();
    shown_lists.clear();
    SetReportPresenter(record_warning);
    SetDatabaseListPresenter(record_list);
    players = thor_test::write_player_file(folder, 10);
    tournaments = thor_test::write_tournament_file(folder, 3);
    // Two games for 1990 and five for 1980; these counts reappear as the shown sizes {5, 2}.
    games_1990 = thor_test::write_game_file(folder, "g1990.wtb", std::vector<GameRecord>(2), 1990, {20, 24, 1, 1});
    games_1980 = thor_test::write_game_file(folder, "g1980.wtb", std::vector<GameRecord>(5), 1980, {20, 24, 1, 2});
  }

  // The old directory is restored before the fixture, and with it the scratch folder, is
  // destroyed, so the process is not left inside a removed directory.
  void TearDown() override {
    SetReportPresenter(nullptr);
    SetDatabaseListPresenter(nullptr);
    std::filesystem::current_path(previous_directory);
  }

  // Always writes the same databases.cfg, overwriting it, and in binary so a "\r\n" in the text
  // reaches the reader unchanged; the case table relies on this to build the corrupt-configuration
  // warning from one path.
  std::string configuration(const std::string &text) const {
    const std::string path = folder.path("databases.cfg");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  ScratchDirectory folder;
  std::filesystem::path previous_directory;
  std::string players, tournaments, games_1990, games_1980;
  EnglishWindow window;
};

// Reads the module's globals straight after construction, so these values are the ones the
// ThorData constructor leaves there.
TEST_F(ThorDataTest, ConstructionReplacesTheModulesDefaults) {
  ThorData data(&window);
  EXPECT_EQ(thor_filter.sort_key_count, 7);
  const std::vector<int> keys(thor_filter.sort_keys, thor_filter.sort_keys + 7);
  EXPECT_EQ(keys, (std::vector<int>{2, 3, 1, 4, 5, 6, 0}));
  EXPECT_EQ(thor_filter.first_year, 1970);
  // The newest games of the public archive are found without changing a setting.
  EXPECT_GE(thor_filter.last_year, 2024);
  EXPECT_EQ(thor_filter.category_mask, 7);
  EXPECT_EQ(data.GetMaxDisplay(), 100);
  EXPECT_EQ(data.GetListingLimit(), 0);
  EXPECT_FALSE(data.PlayerDatabaseLoaded() || data.TournamentDatabaseLoaded() || data.AnyGameDatabaseLoaded());
  EXPECT_EQ(data.GetPlayerCount(), 0);
  // Contrast with a loaded file, where an index past the end gives "< Not available >" instead.
  EXPECT_TRUE(data.GetPlayerName(0).empty()) << "no name while no player file is loaded";
}

// The category mask starts at 7; the steps show human-human as 1, human-program as 2 and
// program-program as 4: 7 - 2 = 5, all off gives 0, and human-human back on gives 1.
TEST_F(ThorDataTest, SettingsReachTheModule) {
  ThorData data(&window);
  data.DisplayHumanProgramGames(false);
  EXPECT_EQ(thor_filter.category_mask, 5);
  data.DisplayProgramProgramGames(false);
  data.DisplayHumanHumanGames(false);
  EXPECT_EQ(thor_filter.category_mask, 0);
  data.DisplayHumanHumanGames(true);
  EXPECT_EQ(thor_filter.category_mask, 1);

  data.SetFirstYearFilter(1985);
  data.SetLastYearFilter(1995);
  EXPECT_EQ(thor_filter.first_year, 1985);
  EXPECT_EQ(thor_filter.last_year, 1995);
  data.SetPlayerFilter(WhiteSelectedFilter);
  EXPECT_EQ(thor_filter.player_filter_type, 3);
  EXPECT_EQ(data.GetPlayerFilter(), WhiteSelectedFilter);

  const int order[7] = {6, 5, 4, 3, 2, 1, 0};
  data.SetSortOrder(order);
  int copied[7];
  data.GetSortOrder(copied);
  EXPECT_TRUE(std::equal(order, order + 7, copied));
  EXPECT_EQ(thor_filter.sort_keys[0], 6);
}

// Only the range 0 to 6 of each entry is checked, not distinctness: seven zeros pass, while a 7 or
// a -1 fails.
TEST_F(ThorDataTest, ValidSortOrderChecksTheRangeOnly) {
  ThorData data(&window);
  const int repeats[7] = {0, 0, 0, 0, 0, 0, 0};
  const int seven[7] = {2, 3, 1, 4, 5, 6, 7};
  const int negative[7] = {-1, 3, 1, 4, 5, 6, 0};
  EXPECT_TRUE(data.ValidSortOrder(repeats));
  EXPECT_FALSE(data.ValidSortOrder(seven));
  EXPECT_FALSE(data.ValidSortOrder(negative));
}

// Ranges given before the load take effect at the load and are clipped to the file: {-5, 3}
// selects players 0–3, {8, 100000} selects 8 and 9, {12, 20} and no ranges select none, and a
// reversed range {4, 2} selects nothing while its neighbours still apply.
TEST_F(ThorDataTest, SelectionRangesApplyWhenTheFileIsLoaded) {
  struct Case {
    SelectionRanges ranges;
    std::vector<bool> selected;
  };
  const Case cases[] = {
      {{{-5, 3}}, {true, true, true, true, false, false, false, false, false, false}},
      {{{8, 100000}}, {false, false, false, false, false, false, false, false, true, true}},
      {{{12, 20}}, std::vector<bool>(10, false)},
      {{}, std::vector<bool>(10, false)},
      {{{0, 1}, {5, 5}, {4, 2}}, {true, true, false, false, false, true, false, false, false, false}},
  };
  // A fresh ThorData and a new load for each case, so one case's selection never carries into the
  // next.
  for (const Case &c : cases) {
    ThorData data(&window);
    data.InitPlayerSelection(c.ranges);
    data.LoadPlayerDatabase(players.c_str());
    ASSERT_EQ(data.GetPlayerCount(), 10);
    bool selected[10];
    data.GetPlayerSelection(selected);
    EXPECT_EQ(std::vector<bool>(selected, selected + 10), c.selected);
    for (int i = 0; i < 10; i++)
      EXPECT_EQ(thor_players.players[i].selected != 0, c.selected[i]) << "player " << i << " in the module";
  }
}

// A selection set before any file is loaded is dropped; after the load, the flags reach both
// ThorData's copy and the module's tournaments.
TEST_F(ThorDataTest, SelectionsAreCopiedOnlyWhileTheFileIsLoaded) {
  ThorData data(&window);
  bool flags[3] = {true, false, true};
  data.SetTournamentSelection(flags);  // nothing loaded: nothing happens
  data.InitTournamentSelection({{0, 2}});
  data.LoadTournamentDatabase(tournaments.c_str());
  bool copied[3] = {};
  data.GetTournamentSelection(copied);
  EXPECT_TRUE(copied[0] && copied[1] && copied[2]);
  data.SetTournamentSelection(flags);
  data.GetTournamentSelection(copied);
  EXPECT_FALSE(copied[1]);
  EXPECT_EQ(thor_tournaments.tournaments[1].selected, 0);
  EXPECT_EQ(thor_tournaments.tournaments[2].selected, 1);
}

// A second load of the same path warns, and damaged or missing files warn with the corrupt text of
// the kind asked for, even when one file is tried both as players and as tournaments.
TEST_F(ThorDataTest, LoadingWarnsAboutRepeatsAndDamagedFiles) {
  ThorData data(&window);
  data.LoadGameDatabase(games_1990.c_str());
  EXPECT_TRUE(data.AnyGameDatabaseLoaded());
  EXPECT_TRUE(warnings.empty());
  data.LoadGameDatabase(games_1990.c_str());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], english_with_path(TXT_DB_ALREADY_LOADED, games_1990));

  const std::string truncated = folder.write("bad.wtb", thor_test::game_file_bytes({}, 2000, {}, 4));
  data.LoadGameDatabase(truncated.c_str());
  const std::string bad_names = folder.write("bad.jou", thor_test::name_file_bytes({"A"}, 20, 9));
  data.LoadPlayerDatabase(bad_names.c_str());
  data.LoadTournamentDatabase(bad_names.c_str());
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_EQ(warnings[1], english_with_path(TXT_GAME_DB_CORRUPT, truncated));
  EXPECT_EQ(warnings[2], english_with_path(TXT_PLAYER_DB_CORRUPT, bad_names));
  EXPECT_EQ(warnings[3], english_with_path(TXT_TOURNAMENT_DB_CORRUPT, bad_names));
  EXPECT_FALSE(data.PlayerDatabaseLoaded());
  // Only the first 1990 load counts; the repeated and the damaged game files add no database.
  EXPECT_EQ(data.GetDatabaseCount(), 1);

  // A file that cannot be opened is a database that could not be loaded, and the text names it.
  const std::string missing = folder.path("missing.wtb");
  data.LoadGameDatabase(missing.c_str());
  data.LoadPlayerDatabase(missing.c_str());
  data.LoadTournamentDatabase(missing.c_str());
  ASSERT_EQ(warnings.size(), 7u);
  EXPECT_EQ(warnings[4], english_with_path(TXT_GAME_DB_CORRUPT, missing));
  EXPECT_EQ(warnings[5], english_with_path(TXT_PLAYER_DB_CORRUPT, missing));
  EXPECT_EQ(warnings[6], english_with_path(TXT_TOURNAMENT_DB_CORRUPT, missing));

  data.LoadPlayerDatabase(players.c_str());
  // A four-player file tried after the ten-player one is loaded changes nothing: the count stays
  // 10.
  data.LoadPlayerDatabase(thor_test::write_player_file(folder, 4).c_str());
  EXPECT_EQ(warnings.size(), 7u) << "a second player file is ignored without a word";
  EXPECT_EQ(data.GetPlayerCount(), 10);
  EXPECT_EQ(data.GetPlayerName(10), "< Not available >");
  EXPECT_EQ(data.GetPlayerName(2), "Player 2");
}

TEST_F(ThorDataTest, NamesFromTheFilesAreLatinOne) {
  ThorData data(&window);
  data.LoadTournamentDatabase(folder.write("t.trn", thor_test::name_file_bytes({"Pr\xe9qualif"}, 26)).c_str());
  // The byte 0xE9 is read as Latin-1 and comes back as the two UTF-8 bytes 0xC3 0xA9.
  EXPECT_EQ(data.GetTournamentName(0).utf8_string(), "Pr\xc3\xa9qualif");
}

// An empty configuration is still written, as an empty file; after loads, there is one "kind path"
// line per successful load in load order, and the repeated 1990 load adds none.
TEST_F(ThorDataTest, SavedConfigurationListsEveryLoadInOrder) {
  ThorData data(&window);
  const std::string empty = folder.path("empty.cfg");
  data.SaveDatabaseConfiguration(empty.c_str());
  EXPECT_TRUE(std::filesystem::exists(empty));
  EXPECT_EQ(contents_of(empty), "");

  data.LoadGameDatabase(games_1990.c_str());
  data.LoadTournamentDatabase(tournaments.c_str());
  data.LoadGameDatabase(games_1990.c_str());  // already loaded: no entry
  data.LoadPlayerDatabase(players.c_str());
  data.LoadGameDatabase(games_1980.c_str());
  const std::string saved = folder.path("saved.cfg");
  data.SaveDatabaseConfiguration(saved.c_str());
  EXPECT_EQ(contents_of(saved), "game " + games_1990 + "\ntournament " + tournaments + "\nplayer " + players +
                                    "\ngame " + games_1980 + "\n");

  // Cleared because the repeated load above already warned once.
  warnings.clear();
  const std::string unwritable = folder.path("no/such/folder.cfg");
  data.SaveDatabaseConfiguration(unwritable.c_str());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], english_with_path(TXT_CONFIG_CANNOT_CREATE, unwritable));
}

// The "\r\n" after the player path is not part of the path, the last line loads without a line
// end, and the list is shown once, after the whole file.
TEST_F(ThorDataTest, LoadedConfigurationShowsTheDatabaseList) {
  ThorData data(&window);
  data.LoadDatabaseConfiguration(configuration("player " + players + "\r\ntournament " + tournaments + "\ngame " +
                                               games_1990 + "\ngame " + games_1980)
                                     .c_str());
  // gtest streams the message only when the check fails, so front() is called only when warnings
  // is not empty.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_TRUE(data.PlayerDatabaseLoaded()) << "the carriage return is no part of the path";
  ASSERT_EQ(shown_lists.size(), 1u);
  EXPECT_EQ(shown_lists[0].player_count, 10);
  EXPECT_EQ(shown_lists[0].tournament_count, 3);
  // The file names 1990 first, yet the list shows 1980 first, and the sizes follow that same
  // order.
  EXPECT_EQ(shown_lists[0].years, (std::vector<int>{1980, 1990})) << "the last line has no line end";
  EXPECT_EQ(shown_lists[0].sizes, (std::vector<int>{5, 2}));

  // Loading a configuration adds its databases to the list that is saved.
  const std::string saved = folder.path("saved.cfg");
  data.SaveDatabaseConfiguration(saved.c_str());
  EXPECT_EQ(contents_of(saved), "player " + players + "\ntournament " + tournaments + "\ngame " + games_1990 +
                                    "\ngame " + games_1980 + "\n");
}

// The reader stops at the first line it cannot parse: "gamefile" and "games" are taken as game
// lines, an empty line, a line without a blank, an unknown kind or an overlong line ends the
// reading with the corrupt-configuration warning and no list; a bad path only fails its own load.
TEST_F(ThorDataTest, ConfigurationLinesAreReadUpToTheFirstBadOne) {
  struct Case {
    const char *what;
    std::string text;
    bool games_loaded;    // whether the 1990 games were loaded
    std::string warning;  // "" when none
    bool list_shown;
  };
  // 1100 characters make the first line too long, so the valid line after it is never read.
  const std::string long_path(1100, 'x');
  const std::string cfg = folder.path("databases.cfg");
  const std::string corrupt = english_with_path(TXT_CONFIG_CORRUPT, cfg);
  const Case cases[] = {
      {"kind word with more letters", "gamefile " + games_1990 + "\n", true, "", true},
      {"empty line", "game " + games_1990 + "\n\ngame " + games_1980 + "\n", true, corrupt, false},
      {"line without a blank", "game\n", false, corrupt, false},
      {"unknown kind", "games " + games_1990 + "\nbook " + games_1980 + "\n", true, corrupt, false},
      {"line too long", "game " + long_path + "\ngame " + games_1990 + "\n", false, corrupt, false},
      {"path after two blanks begins with a blank", "game  " + games_1990 + "\n", false,
       english_with_path(TXT_GAME_DB_CORRUPT, " " + games_1990), true},
      // An empty path is loaded as any other: its load fails, and the reading goes on.
      {"line with an empty path", "game \r\ngame " + games_1990 + "\n", true,
       english_with_path(TXT_GAME_DB_CORRUPT, ""), true},
  };
  for (const Case &c : cases) {
    warnings.clear();
    shown_lists.clear();
    ThorData data(&window);
    data.LoadDatabaseConfiguration(configuration(c.text).c_str());
    EXPECT_EQ(data.AnyGameDatabaseLoaded(), c.games_loaded) << c.what;
    // back() is used only when a warning exists; the expected warning in each case is the last one
    // reported.
    EXPECT_EQ(warnings.empty() ? "" : warnings.back(), c.warning) << c.what;
    EXPECT_EQ(shown_lists.size(), c.list_shown ? 1u : 0u) << c.what;
  }
}

// Missing and damaged game files each warn in file order, while the player, tournament and 1990
// lines still load; the repeated 1990 line warns as already loaded.
TEST_F(ThorDataTest, ConfigurationWarnsAboutEachFileAsItFailsAndLoadsTheRest) {
  const std::string missing = folder.path("WTH_2001.wtb");
  const std::string damaged = folder.write("WTH_2002.wtb", thor_test::game_file_bytes({}, 2002, {}, 4));
  const std::string lines[] = {"game " + missing,           "player " + players,  "game " + damaged,
                               "tournament " + tournaments, "game " + games_1990, "game " + games_1990};
  std::string text;
  for (const std::string &line : lines)
    text += line + "\n";
  ThorData data(&window);
  data.LoadDatabaseConfiguration(configuration(text).c_str());

  EXPECT_TRUE(data.PlayerDatabaseLoaded() && data.TournamentDatabaseLoaded());
  // The missing, damaged and repeated lines add no database, leaving the single 1990 file.
  EXPECT_EQ(data.GetDatabaseCount(), 1);
  EXPECT_EQ(warnings, (std::vector<std::string>{english_with_path(TXT_GAME_DB_CORRUPT, missing),
                                                english_with_path(TXT_GAME_DB_CORRUPT, damaged),
                                                english_with_path(TXT_DB_ALREADY_LOADED, games_1990)}));
  EXPECT_EQ(shown_lists.size(), 1u) << "what did load is shown";

  // A bad line ends the reading: its warning follows those of the lines before it.
  warnings.clear();
  shown_lists.clear();
  ThorData second(&window);
  const std::string cfg = configuration("game " + missing + "\nnonsense\ngame " + games_1980 + "\n");
  // The missing file warns first; "nonsense" then ends the reading, so the 1980 line is never
  // loaded and no list is shown.
  second.LoadDatabaseConfiguration(cfg.c_str());
  EXPECT_FALSE(second.AnyGameDatabaseLoaded());
  EXPECT_EQ(warnings, (std::vector<std::string>{english_with_path(TXT_GAME_DB_CORRUPT, missing),
                                                english_with_path(TXT_CONFIG_CORRUPT, cfg)}));
  EXPECT_TRUE(shown_lists.empty());
}

// Everything after the first blank is the path, including its own blanks.
TEST_F(ThorDataTest, PathsWithBlanksAreReadWhole) {
  const std::string spaced = folder.path("with blanks.wtb");
  std::filesystem::copy_file(games_1990, spaced);
  ThorData data(&window);
  data.LoadDatabaseConfiguration(configuration("game " + spaced + "\n").c_str());
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(data.GetDatabaseCount(), 1);
}

TEST_F(ThorDataTest, MissingConfigurationIsReported) {
  ThorData data(&window);
  const std::string missing = folder.path("missing.cfg");
  // A configuration that cannot be opened warns with its path and shows no list.
  data.LoadDatabaseConfiguration(missing.c_str());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], english_with_path(TXT_CONFIG_CANNOT_OPEN, missing));
  EXPECT_TRUE(shown_lists.empty());
}

}  // namespace
