// The Database menu of the real program: a configuration loaded, the matches restricted to a
// player pattern and a range of years and counted against the Thor module's own search, the sort
// order changed, the configuration saved and loaded again; the whole public archive when present.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "RunningProgram.h"
#include "book/thor.h"
#include "model/DetachedDisplay.h"
#include "model/ThorData.h"
#include "tests/book/thor_files.h"
#include "texts/English.h"
#include "window/commands/CommandId.h"
#include "window/commands/CommandTable.h"
#include "window/settings/SettingsText.h"

namespace {

namespace fs = std::filesystem;

// The players of the fixture; the pattern "ROSE" finds three of them, in any letter case.
const std::vector<std::string> PLAYERS = {"Alpha Rose",   "Brian Rose",   "Carol Smith",  "David Rosenboom",
                                          "Eve Tamenori", "Frank Moore",  "Grace Hopper", "Heidi Klum",
                                          "Ivan Petrov",  "Judy Garland", "Karl Marx",    "Liam Neeson"};
const std::string PATTERN = "ROSE";

// The Thor files of the tests: 12 players, 3 tournaments and 40 random games in each of four
// years, written beside the configuration that names them all.
struct Fixture {
  fs::path configuration;

  explicit Fixture(const ScratchDirectory &folder) {
    std::mt19937 random(22);
    std::string lines = "player " + folder.write("WTHOR.JOU", thor_test::name_file_bytes(PLAYERS, 20)) + "\n";
    lines += "tournament " + thor_test::write_tournament_file(folder, 3) + "\n";
    for (int year : {1990, 1995, 2000, 2005}) {
      // One date and one size for all, as files of the archive share them: they are told apart by
      // their contents.
      const thor_test::FileDate date{20, 24, 1, 1};
      std::vector<thor_test::GameRecord> games;
      for (int i = 0; i < 40; i++) {
        const int black = static_cast<int>(random() % PLAYERS.size());
        const int white = static_cast<int>((black + 1 + random() % (PLAYERS.size() - 1)) % PLAYERS.size());
        games.push_back(thor_test::record_of(thor_test::random_game(random, 60), i % 3, black, white));
      }
      lines += "game " + thor_test::write_game_file(folder, "WTH_" + std::to_string(year) + ".wtb", games, year, date) +
               "\n";
    }
    configuration = folder.path("all.cfg");
    std::ofstream(configuration) << lines;
  }
};

// Chooses a command of the Database menu by the keyboard: the menu opens with its first item
// that can be chosen selected, and the arrows pass over separators and disabled items. The items
// that complete the menu are there once all three kinds of database are loaded.
void ChooseDatabaseCommand(const RunningProgram &program, int commandId, const CommandState &state) {
  const bool complete = state.gameDatabaseLoaded && state.playerDatabaseLoaded && state.tournamentDatabaseLoaded;
  std::vector<std::string> keys = {"alt+d"};
  for (const MenuEntry &entry : MenuOf(MenuKey::Database).entries) {
    if (entry.id == commandId)
      break;
    if (entry.kind != ItemKind::Separator && (complete || !entry.extended) && IsEnabled(entry.rule, state))
      keys.push_back("Down");
  }
  keys.push_back("Return");
  program.ChooseFromMenus(program.MainWindow(), keys);
}

// Waits until no window of the title is left.
void WaitUntilClosed(const RunningProgram &program, const std::string &title) {
  Eventually(20s, [&] { return !program.FindWindow(title, 0ms); });
}

// Closes the window of the title if it appears within a second.
void CloseIfOpen(const RunningProgram &program, const std::string &title) {
  if (const std::optional<WindowId> window = program.FindWindow(title, 1s)) {
    program.Key(*window, "Escape");
    WaitUntilClosed(program, title);
  }
}

// Answers the GTK file chooser with the path and waits until it has closed.
void AnswerFileAndWait(const RunningProgram &program, const std::string &title, const std::string &path) {
  AnswerFile(program, title, path);
  WaitUntilClosed(program, title);
}

// The program's state as the menus' rules see it once all databases are loaded.
CommandState LoadedState() {
  CommandState state;
  state.readiness = WAITING_FOR_USER;
  state.mode = GAME_MODE;
  state.gameDatabaseLoaded = state.playerDatabaseLoaded = state.tournamentDatabaseLoaded = true;
  return state;
}

// The Thor module's own search over the databases of a configuration, loaded once.
class ThorOracle {
 public:
  explicit ThorOracle(const fs::path &configuration) {
    // Every tournament, as a first run's settings choose them.
    data.InitTournamentSelection({{0, 100000}});
    data.LoadDatabaseConfiguration(configuration.c_str());
  }

  // The matches at the start position among the games of the years given whose players include
  // one whose name contains the pattern, in any letter case (every player for an empty one).
  int Matches(const std::string &pattern, int firstYear, int lastYear) {
    const auto lower = [](std::string text) {
      std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
      return text;
    };
    const auto selected = std::make_unique<bool[]>(static_cast<std::size_t>(data.GetPlayerCount()));
    for (int i = 0; i < data.GetPlayerCount(); i++)
      selected[static_cast<std::size_t>(i)] =
          lower(data.GetPlayerName(i).utf8_string()).find(lower(pattern)) != std::string::npos;
    data.SetPlayerSelection(selected.get());
    data.SetFirstYearFilter(firstYear);
    data.SetLastYearFilter(lastYear);
    int board[100];
    for (int i = 0; i < 100; i++)
      board[i] = (i < 11 || i > 88 || i % 10 == 0 || i % 10 == 9) ? 3 : 1;
    board[44] = board[55] = 2;
    board[45] = board[54] = 0;
    database_search(board, 0);
    return get_match_count();
  }

 private:
  DetachedDisplay display;
  ThorData data{&display};
};

// Opens the player restrictions, types the pattern, adds every name found and confirms.
void RestrictPlayers(const RunningProgram &program, const CommandState &state, const std::string &pattern) {
  ChooseDatabaseCommand(program, ID_PLAYER_RESTRICT, state);
  const std::optional<WindowId> dialog = program.FindWindow("Gvorna: Player restrictions");
  ASSERT_TRUE(dialog);
  program.Type(*dialog, pattern);
  // From the pattern field: Delete, Delete all, Add, Add all; then the filter buttons and OK.
  program.Keys(*dialog, {"Tab", "Tab", "space", "Tab", "Tab", "space"});
  program.TakeSettledScreenshot("players-" + pattern, *dialog);
  program.Keys(*dialog, {"Tab", "Tab", "space"});
  EXPECT_TRUE(program.WaitForWindowToClose(*dialog, 20s)) << "the restrictions were not confirmed";
}

// Opens the year restrictions and confirms the two years.
void RestrictYears(const RunningProgram &program, const CommandState &state, int first, int last) {
  ChooseDatabaseCommand(program, ID_YEAR_RESTRICT, state);
  const std::optional<WindowId> dialog = program.FindWindow("Gvorna: Year restrictions");
  ASSERT_TRUE(dialog);
  program.Key(*dialog, "ctrl+a");
  program.Type(*dialog, std::to_string(first));
  program.Key(*dialog, "Tab");
  program.Key(*dialog, "ctrl+a");
  program.Type(*dialog, std::to_string(last));
  // On to OK and press it: Return in a field presses nothing.
  program.Keys(*dialog, {"Tab", "space"});
}

// Loads the configuration through the Database menu and closes the list of what loaded.
void LoadConfiguration(const RunningProgram &program, const CommandState &state, const fs::path &path) {
  ChooseDatabaseCommand(program, ID_LOAD_DB_CONFIG, state);
  AnswerFileAndWait(program, "Load database configuration", path.string());
  const std::optional<WindowId> list = program.FindWindow("Gvorna: Loaded databases", 120s);
  ASSERT_TRUE(list);
  program.TakeScreenshot("loaded-databases");
  program.Key(*list, "Return");
}

// The settings file's line, counted from 1.
std::string Line(const std::string &text, int number) {
  std::istringstream lines(text);
  std::string line;
  for (int i = 0; i < number && std::getline(lines, line); i++) {
  }
  return line;
}

// Waits until the database window's latest look-up found the count, and says what it found last.
::testing::AssertionResult ShowsMatches(const RunningProgram &program, int count) {
  const std::string expected = std::to_string(count) + " ";
  std::vector<std::string> shown;
  if (Eventually(60s, [&] {
        shown = program.Reports("matches");
        return !shown.empty() && shown.back().starts_with(expected);
      }))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << count
                                       << " matches, last look-up: " << (shown.empty() ? "none" : shown.back());
}

TEST(DatabaseCommands, RestrictionsSortOrderAndConfigurationsOnTheTestDatabases) {
  const ScratchDirectory folder;
  const Fixture thor(folder);
  ThorOracle oracle(thor.configuration);
  const int all = oracle.Matches("", 1970, ThorData::DefaultLastYear());
  const int restricted = oracle.Matches(PATTERN, 1995, 2000);
  ASSERT_EQ(all, 160);
  ASSERT_GT(restricted, 0);
  ASSERT_LT(restricted, all / 2);
  CommandState state;
  state.readiness = WAITING_FOR_USER;
  state.mode = GAME_MODE;
  std::string settings;
  const fs::path saved = folder.root() / "saved.cfg";
  {
    RunningProgram program;
    LoadConfiguration(program, state, thor.configuration);
    state = LoadedState();
    ChooseDatabaseCommand(program, ID_LOOKUP_ALL, state);
    state.lookupAllPositions = true;
    EXPECT_TRUE(ShowsMatches(program, all));

    // The next moves' frequencies on the board, then the restrictions.
    ChooseDatabaseCommand(program, ID_DISPLAY_FREQUENCIES, state);
    RestrictPlayers(program, state, PATTERN);
    RestrictYears(program, state, 1995, 2000);
    EXPECT_TRUE(ShowsMatches(program, restricted));
    program.TakeScreenshot("restricted");

    // The second key, black's name first, double-clicked up to the top: white's name first.
    ChooseDatabaseCommand(program, ID_SORT_ORDER, state);
    const std::optional<WindowId> sort = program.FindWindow("Gvorna: Sorting order");
    ASSERT_TRUE(sort);
    program.Keys(*sort, {"Down", "Return"});
    program.TakeSettledScreenshot("sort-order", *sort);
    program.Keys(*sort, {"Tab", "space"});
    EXPECT_TRUE(program.WaitForWindowToClose(*sort, 20s)) << "the sorting order was not confirmed";

    ChooseDatabaseCommand(program, ID_SAVE_DB_CONFIG, state);
    AnswerFileAndWait(program, "Save database configuration", saved.string());
    EXPECT_EQ(program.Quit(), 0);
    settings = program.HomeFile("kvorna.ini");
    EXPECT_EQ(program.HomeFile("error.log"), "");
  }
  EXPECT_EQ(Line(settings, 45), "3 2 1 4 5 6 0");
  EXPECT_EQ(Line(settings, 46), "1995 2000");
  std::ifstream original(thor.configuration), copy(saved);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}),
            std::string(std::istreambuf_iterator<char>(original), {}));

  // The next run keeps the restrictions: the saved configuration shows the same matches.
  RunningProgram::Start again;
  again.homeFiles["kvorna.ini"] = settings;
  RunningProgram program(again);
  state = CommandState{WAITING_FOR_USER, GAME_MODE};
  LoadConfiguration(program, state, saved);
  state = LoadedState();
  ChooseDatabaseCommand(program, ID_LOOKUP_THIS, state);
  EXPECT_TRUE(ShowsMatches(program, restricted));
  EXPECT_EQ(program.Quit(), 0);
}

// The command the Database menu's first item runs: Return on the menu as it opens.
std::string FirstDatabaseCommand(const RunningProgram &program) {
  const std::size_t seen = program.Reports("command").size();
  program.ChooseFromMenus(program.MainWindow(), {"alt+d", "Return"});
  std::vector<std::string> commands;
  Eventually(30s, [&] { return (commands = program.Reports("command")).size() > seen; });
  return commands.size() > seen ? commands[seen] : "none";
}

TEST(DatabaseCommands, TheMenuIsCompletedByTheLoadThatCompletesTheSet) {
  const ScratchDirectory folder;
  const Fixture thor(folder);
  RunningProgram program;
  CommandState state{WAITING_FOR_USER, GAME_MODE};
  struct Load {
    int command;
    const char *chooser;
    const char *file;
    bool CommandState::*loaded;
    const char *firstCommand;  // of the Database menu afterwards
  };
  // A pipe named as a game database or a configuration is refused at once, naming it, and loads
  // nothing.
  const std::string pipe = folder.path("pipe.wtb");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    int command;
    const char *chooser;
    std::string message;
  } refusals[] = {
      {ID_LOAD_GAME_DB, "Load game database", "Game database " + pipe + " is corrupt and could not be loaded."},
      {ID_LOAD_DB_CONFIG, "Load database configuration", "Configuration file " + pipe + " could not be opened."},
  };
  for (const auto &refusal : refusals) {
    ChooseDatabaseCommand(program, refusal.command, state);
    AnswerFileAndWait(program, refusal.chooser, pipe);
    EXPECT_TRUE(program.WaitForReport("message", refusal.message)) << refusal.chooser;
    AnswerBox(program, "Gvorna: Warning", "Return");
    CloseIfOpen(program, refusal.chooser);
  }
  EXPECT_EQ(FirstDatabaseCommand(program), "130") << "nothing was loaded";
  CloseIfOpen(program, "Load game database");

  // Game and player databases leave the menu as it was: its first item still loads game
  // databases. The tournaments complete it: it begins with the look-up.
  const Load loads[] = {
      {ID_LOAD_GAME_DB, "Load game database", "WTH_1990.wtb", &CommandState::gameDatabaseLoaded, "130"},
      {ID_LOAD_PLAYER_DB, "Load player database", "WTHOR.JOU", &CommandState::playerDatabaseLoaded, "130"},
      {ID_LOAD_TOURNAMENT_DB, "Load tournament database", "tournaments.trn", &CommandState::tournamentDatabaseLoaded,
       "128"},
  };
  for (const Load &load : loads) {
    ChooseDatabaseCommand(program, load.command, state);
    AnswerFileAndWait(program, load.chooser, folder.path(load.file));
    state.*load.loaded = true;
    EXPECT_EQ(FirstDatabaseCommand(program), load.firstCommand) << load.file;
    CloseIfOpen(program, "Load game database");
  }
  // The look-up finds the 1990 games at the start position.
  EXPECT_TRUE(ShowsMatches(program, 40));
  EXPECT_TRUE(program.OpenMenus(program.MainWindow(), {"alt+d"}));
  program.TakeScreenshot("completed-menu");
  EXPECT_TRUE(program.CloseMenus());
  EXPECT_EQ(program.Quit(), 0);
  // The chooser starts where the last database was found.
  EXPECT_EQ(Line(program.HomeFile("kvorna.ini"), 5), folder.root().string());
}

TEST(DatabaseCommands, ThePublicArchive) {
  const fs::path archive = thor_test::public_thor_folder();
  if (archive.empty())
    GTEST_SKIP() << "the public Thor archive (../shared/thor) is absent: its checks are skipped";
  std::vector<fs::path> games;
  for (const fs::directory_entry &entry : fs::directory_iterator(archive))
    if (entry.path().extension() == ".wtb")
      games.push_back(entry.path());
  std::sort(games.begin(), games.end());
  const ScratchDirectory folder;
  std::string lines =
      "player " + (archive / "WTHOR.JOU").string() + "\ntournament " + (archive / "WTHOR.TRN").string() + "\n";
  for (const fs::path &game : games)
    lines += "game " + game.string() + "\n";
  const std::string configuration = folder.write("archive.cfg", lines);
  ThorOracle oracle(configuration);
  const int all = oracle.Matches("", 1970, ThorData::DefaultLastYear());
  const int restricted = oracle.Matches("tamenori", 2000, 2010);
  ASSERT_GT(all, 100000);
  ASSERT_GT(restricted, 0);

  RunningProgram program;
  CommandState state;
  state.readiness = WAITING_FOR_USER;
  state.mode = GAME_MODE;
  LoadConfiguration(program, state, configuration);
  state = LoadedState();
  ChooseDatabaseCommand(program, ID_LOOKUP_ALL, state);
  state.lookupAllPositions = true;
  EXPECT_TRUE(ShowsMatches(program, all));
  RestrictPlayers(program, state, "tamenori");
  RestrictYears(program, state, 2000, 2010);
  EXPECT_TRUE(ShowsMatches(program, restricted));
  program.TakeScreenshot("archive-restricted");
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

}  // namespace
