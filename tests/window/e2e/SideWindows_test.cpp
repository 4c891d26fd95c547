// The analysis, score graph and database matches windows of the real program: a loaded game
// analysed, its lines and graph shown and the graph saved; the matches of the positions of a
// played and a replayed game on Thor files and on the public archive, their counts checked
// against the Thor module's own search, and a listed game taken over by a double click.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "book/thor.h"
#include "model/ThorMatches.h"
#include "tests/book/thor_files.h"
#include "window/commands/CommandId.h"

namespace {

namespace fs = std::filesystem;

// A whole game in which black has to pass twice, at moves 59 and 61; white wins 38 to 26.
const char *const TWO_PASSES =
    "d3c3b3e3f3c5f6g2b5c6f4a5h1f5d6e7d7e6d8c4c7b7a8b6a4f8g4b4e8a3a7g5g8c2h4g3a2h3c1d1d2e1f1f7a6h6"
    "e2b8g7c8h5g6h2h7h8g1b2f2a1b1";

// The game of the moves, passes made where they must be.
OthelloGame GameWithPasses(const std::string &moves) {
  OthelloGame game;
  game.EnterTextGame(moves.c_str());
  return game;
}

std::string FileText(const fs::path &path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The numbers a report holds.
std::vector<int> NumbersOf(const std::string &report) {
  std::istringstream in(report);
  std::vector<int> numbers;
  for (int number; in >> number;)
    numbers.push_back(number);
  return numbers;
}

// The analysis lines reported so far, the last one for each move, by move number.
std::map<int, std::string> AnalysisLines(const RunningProgram &program) {
  std::map<int, std::string> lines;
  for (const std::string &line : program.Reports("analysis"))
    lines[std::stoi(line)] = line;
  return lines;
}

TEST(SideWindows, AnAnalysedGameIsListedDrawnAndSaved) {
  const OthelloGame game = GameWithPasses(TWO_PASSES);
  ASSERT_EQ(game.GetNumberOfMoves(), 62);
  RunningProgram program(StartWithHumans(game, 4));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));

  ChooseCommand(program, ID_ANALYZE, IdleState(GAME_MODE, game));
  AnswerBox(program, "Confirmation", "Return");
  ASSERT_TRUE(program.WaitForReport("analysis", "62. b1", 120s)) << "the analysis did not end";
  const std::map<int, std::string> lines = AnalysisLines(program);
  ASSERT_EQ(lines.size(), 62u);
  EXPECT_EQ(lines.at(62), " 62. b1   White wins 38 - 26.");
  EXPECT_EQ(lines.at(59), " 59. pass   ");
  // The solved endgame gives verdicts.
  EXPECT_GT(std::count_if(lines.begin(), lines.end(),
                          [](const auto &line) {
                            return line.second.find("Correct") != std::string::npos ||
                                   line.second.find("?") != std::string::npos;
                          }),
            5);

  const std::optional<WindowId> analysis = program.FindWindow("Gvorna: Game analysis");
  const std::optional<WindowId> graph =
      program.FindWindow("Gvorna: Score graph \\(positive scores are good for black\\)");
  ASSERT_TRUE(analysis && graph);
  program.Move(*analysis, 0, 0);
  program.Move(*graph, 640, 0);
  program.TakeScreenshot("analysis-and-graph");

  // The graph saved as PNG and as EPS through the buttons under it.
  const std::vector<int> buttons = NumbersOf(program.Reports("graph").back());
  ASSERT_EQ(buttons.size(), 4u);
  const auto [left, top] = program.Position(*graph);
  const fs::path png = program.Scratch() / "graph.png";
  program.Click(left + buttons[0], top + buttons[1]);
  AnswerFile(program, "Save graph as PNG", png.string());
  EXPECT_TRUE(Eventually(30s, [&] { return FileText(png).starts_with("\x89PNG"); }));
  const fs::path eps = program.Scratch() / "graph.eps";
  program.Click(left + buttons[2], top + buttons[3]);
  AnswerFile(program, "Save graph as EPS ", eps.string());
  AnswerNumber(program, "Gvorna: Choose size", 360);
  EXPECT_TRUE(
      Eventually(30s, [&] { return FileText(eps).find("%%HiResBoundingBox: 0 0 360.0 ") != std::string::npos; }));

  // Closed outside an analysis, the window comes back with the next one.
  program.CloseWindow(*analysis);
  EXPECT_TRUE(Eventually(30s, [&] { return !program.FindWindow("Gvorna: Game analysis", 100ms); }));
  const std::size_t reported = program.Reports("analysis").size();
  ChooseCommand(program, ID_ANALYZE, IdleState(GAME_MODE, game));
  AnswerBox(program, "Confirmation", "Return");
  EXPECT_TRUE(program.FindWindow("Gvorna: Game analysis", 60s));
  EXPECT_TRUE(Eventually(120s, [&] { return program.Reports("analysis").size() >= reported + 62; }));
  EXPECT_EQ(program.Quit(), 0);
}

// A database configuration and the Thor module's own search over the files it names.
class ThorFiles {
 public:
  // The files as lines "kind path".
  explicit ThorFiles(const std::vector<std::pair<std::string, fs::path>> &files) {
    std::string lines;
    for (const auto &[kind, path] : files)
      lines += kind + " " + path.string() + "\n";
    configuration = folder.write("databases.cfg", lines);
    init_thor_database();
    for (const auto &[kind, path] : files) {
      if (kind == "player")
        read_player_database(path.c_str());
      if (kind == "tournament")
        read_tournament_database(path.c_str());
      if (kind == "game")
        read_game_database(path.c_str());
    }
  }

  // The module's count of the matches of the position after the moves.
  static int Matches(const OthelloGame &game) {
    std::array<int, 100> cells;
    cells.fill(3);
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column) {
        const PieceType piece = game.GetBoard().GetPiece(SquareType(row, column));
        cells[10 * row + column] = piece == BLACK_PIECE ? 0 : piece == WHITE_PIECE ? 2 : 1;
      }
    database_search(cells.data(), game.GetAtMove() == BLACK_COLOR ? 0 : 2);
    return get_match_count();
  }

  ScratchDirectory folder;
  std::string configuration;
};

// The window, waiting in the mode with all three kinds of database loaded, its matches window
// following every position or not.
CommandState WithDatabases(ModeType mode, const OthelloGame &shown, bool following = true) {
  CommandState state = IdleState(mode, shown);
  state.gameDatabaseLoaded = state.playerDatabaseLoaded = state.tournamentDatabaseLoaded = true;
  state.lookupAllPositions = following;
  return state;
}

// Loads the configuration through the Database menu and has the matches window follow every
// position shown.
void LoadAndFollow(const RunningProgram &program, const std::string &configuration, const OthelloGame &shown) {
  ChooseCommand(program, ID_LOAD_DB_CONFIG, IdleState(GAME_MODE, shown));
  AnswerFile(program, "Load database configuration", configuration);
  AnswerBox(program, "Gvorna: Loaded databases", "Return");
  ChooseCommand(program, ID_LOOKUP_ALL, WithDatabases(GAME_MODE, shown, false));
}

// The look-ups the matches window has reported so far.
std::size_t Lookups(const RunningProgram &program) { return program.Reports("matches").size(); }

// Waits until the matches window has looked up a position after its `earlier` look-ups and its
// latest look-up found the count: an earlier one may have found the same count for another
// position. The look-up's report: the count, where the centre of the first row lies in the window
// and the rows' height.
std::vector<int> ShownMatches(const RunningProgram &program, int count, std::size_t earlier) {
  std::vector<int> shown;
  Eventually(30s, [&] {
    const std::vector<std::string> reports = program.Reports("matches");
    if (reports.size() > earlier)
      shown = NumbersOf(reports.back());
    return !shown.empty() && shown[0] == count;
  });
  EXPECT_TRUE(!shown.empty() && shown[0] == count)
      << "expected " << count << " matches, shown " << (shown.empty() ? -1 : shown[0]);
  return shown;
}

// Steps the replay one move forward with the keyboard to the position of `reached`; the matches
// window's report of it.
std::vector<int> StepForward(const RunningProgram &program, const OthelloGame &reached) {
  const std::size_t earlier = Lookups(program);
  program.Key(program.MainWindow(), "ctrl+f");
  return ShownMatches(program, ThorFiles::Matches(reached), earlier);
}

// The matches window moved where it leaves the board to be seen; the window.
WindowId MoveBelowTheBoard(const RunningProgram &program) {
  const std::optional<WindowId> matches = program.FindWindow("Gvorna: Thor database");
  EXPECT_TRUE(matches);
  if (matches)
    program.Move(*matches, 0, 620);
  return matches.value_or(0);
}

TEST(SideWindows, MatchesOfPlayedAndReplayedPositions) {
  // Adams won twice after f5 d6 c3 d3 c4, Brown after f5 f6 e6 f4 e3; Murakami lost after
  // d3 c3 b3, the image of f5 f6 f7 in the anti-diagonal.
  ScratchDirectory files;
  std::vector<thor_test::GameRecord> games;
  for (const auto &[black, moves] : std::vector<std::pair<int, std::string>>{
           {0, "f5d6c3d3c4"}, {0, "f5d6c3d3c4"}, {1, "f5f6e6f4e3"}, {2, "d3c3b3"}}) {
    thor_test::SignedMoves squares;
    for (std::size_t i = 0; i < moves.size(); i += 2)
      squares.push_back(thor_test::parse_square(moves.substr(i, 2)));
    games.push_back(thor_test::record_of(squares, 0, black, 0));
  }
  const ThorFiles thor({
      {"player",
       files.write("players.jou", thor_test::name_file_bytes({"Adams Anna", "Brown Bob", "Murakami Mei"}, 20))},
      {"tournament", thor_test::write_tournament_file(files, 1)},
      {"game", thor_test::write_game_file(files, "games.wtb", games, 2001)},
  });
  const OthelloGame start;
  RunningProgram program(StartWithHumans(start, 4));
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  LoadAndFollow(program, thor.configuration, start);
  ShownMatches(program, ThorFiles::Matches(start), 0);
  const WindowId matches = MoveBelowTheBoard(program);
  // The main window has the keyboard again once the chooser and the list of loaded databases have
  // gone, without a click: its accelerators run.
  const std::size_t commands = program.Reports("command").size();
  program.Key(program.MainWindow(), "ctrl+f");
  EXPECT_TRUE(program.WaitForReport("command", std::to_string(ID_STEP_FORWARD), 30s, commands));

  // A move played: the next moves' frequencies are written on the board.
  ChooseCommand(program, ID_DISPLAY_FREQUENCIES, WithDatabases(GAME_MODE, start));
  std::size_t earlier = Lookups(program);
  program.ClickSquare("f5");
  const OthelloGame f5 = GameOf("f5");
  const std::vector<int> after = ShownMatches(program, ThorFiles::Matches(f5), earlier);
  EXPECT_EQ(after[0], 4);
  program.TakeScreenshot("matches-after-f5");

  // Murakami's game, fourth in black's name order, is taken over as the board shows it.
  ASSERT_EQ(after.size(), 4u);
  const auto [left, top] = program.Position(matches);
  earlier = Lookups(program);
  program.DoubleClick(left + after[1], top + after[2] + 3 * after[3]);
  const OthelloGame murakami = GameOf("f5f6f7");
  EXPECT_TRUE(program.WaitForBoard(StateOf(murakami.GetBoard()))) << program.BoardState();
  ShownMatches(program, ThorFiles::Matches(murakami), earlier);

  // Replayed from the start, every position is looked up.
  earlier = Lookups(program);
  ChooseCommand(program, ID_REPLAY, WithDatabases(GAME_MODE, murakami));
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  ShownMatches(program, ThorFiles::Matches(start), earlier);
  for (int moves = 1; moves <= 3; ++moves)
    StepForward(program, Prefix(murakami, moves));

  // Closed, the window stops following the positions until it is asked for again.
  program.CloseWindow(matches);
  EXPECT_TRUE(Eventually(30s, [&] { return !program.FindWindow("Gvorna: Thor database", 100ms); }));
  earlier = Lookups(program);
  ChooseCommand(program, ID_GOTO_START, WithDatabases(REPLAY_MODE, murakami, false));
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  EXPECT_EQ(Lookups(program), earlier);
  ChooseCommand(program, ID_LOOKUP_THIS, WithDatabases(REPLAY_MODE, start, false));
  EXPECT_TRUE(program.FindWindow("Gvorna: Thor database"));
  ShownMatches(program, ThorFiles::Matches(start), earlier);
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SideWindows, MatchesOfARealGameInThePublicArchive) {
  const fs::path archive = thor_test::public_thor_folder();
  if (archive.empty())
    GTEST_SKIP() << "the public Thor archive (../shared/thor) is absent: its checks are skipped";
  std::vector<std::pair<std::string, fs::path>> files = {{"player", archive / "WTHOR.JOU"},
                                                         {"tournament", archive / "WTHOR.TRN"}};
  for (const fs::directory_entry &entry : fs::directory_iterator(archive))
    if (entry.path().extension() == ".wtb")
      files.push_back({"game", entry.path()});
  const ThorFiles thor(files);
  // The archive's first game in the start position's sort order.
  const OthelloGame start;
  ASSERT_GT(ThorFiles::Matches(start), 100000);
  int count = 0;
  int squares[60];
  get_thor_game_moves(0, &count, squares);
  std::string moves;
  for (int k = 0; k < count; ++k)
    moves += SquareText(squares[k]);
  const OthelloGame game = GameWithPasses(moves);

  RunningProgram program(StartWithHumans(game, 4));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  // All the archive at once.
  LoadAndFollow(program, thor.configuration, game);
  ShownMatches(program, ThorFiles::Matches(game), 0);
  MoveBelowTheBoard(program);
  // Replayed with the keyboard alone, through the openings where the counts fall from all the
  // games to a few.
  std::size_t earlier = Lookups(program);
  ChooseCommand(program, ID_REPLAY, WithDatabases(GAME_MODE, game));
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  ShownMatches(program, ThorFiles::Matches(start), earlier);
  constexpr int STEPS = 12;
  for (int played = 1; played <= STEPS && !HasFailure(); ++played)
    StepForward(program, Prefix(game, played));
  EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, STEPS).GetBoard())));
  program.TakeScreenshot("archive-matches");
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

}  // namespace
