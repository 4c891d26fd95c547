// The move history over long games on the real program: after take-backs, one by one and several
// at once, over a pass, between humans and against the engine, and after a move chosen back in the
// practice's history, the current move's row is at the top of the list as far as its rows allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "SessionSteps.h"
#include "window/commands/CommandId.h"

namespace {

// What the history showed at its last repaint: the first and last rows wholly in view, the
// number of rows, where the view's upper left corner lies on the screen and the rows' height.
struct HistoryView {
  int first = -1;
  int last = -1;
  int rows = 0;
  int left = 0;
  int top = 0;
  int rowHeight = 0;
};

HistoryView LastHistoryView(const RunningProgram &program) {
  HistoryView view;
  const std::vector<std::string> reports = program.Reports("history");
  if (!reports.empty())
    std::istringstream(reports.back()) >> view.first >> view.last >> view.rows >> view.left >> view.top >>
        view.rowHeight;
  return view;
}

// The history's row of the game's last move: black moves first, two moves a row.
int CurrentRow(const OthelloGame &game) { return std::max(game.GetNumberOfMoves() - 1, 0) / 2; }

// Whether, once the board shows the game, the program has handled every key sent and the window
// holds still, the history has the current move's row at its top, or shows its last rows where
// there are too few rows below the current one to fill the view.
testing::AssertionResult CurrentMoveAtTheTop(const RunningProgram &program, const OthelloGame &game,
                                             const std::string &name) {
  if (!program.WaitForBoard(StateOf(game.GetBoard())))
    return testing::AssertionFailure() << name << ": the board does not show move " << game.GetNumberOfMoves();
  if (!InputHandled(program) || !program.TakeSettledScreenshot(name, program.MainWindow()))
    return testing::AssertionFailure() << name << ": the window did not settle";
  const HistoryView view = LastHistoryView(program);
  const int row = CurrentRow(game);
  const int rowsInView = view.last - view.first + 1;
  const int top = std::max(std::min(row, view.rows - rowsInView), 0);
  if (view.first == top && row <= view.last)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << name << ": move " << game.GetNumberOfMoves() << " is in row " << row << " of "
                                     << view.rows << ", and rows " << view.first << " to " << view.last
                                     << " are in view";
}

TEST(MoveHistory, TakeBacksBetweenHumansKeepTheCurrentMoveAtTheTop) {
  OthelloGame game = GameWithoutPasses(44);
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(CurrentMoveAtTheTop(program, game, "move-44"));
  // One by one, each waited for.
  for (int step = 1; step <= 6; ++step) {
    program.Key(program.MainWindow(), "ctrl+z");
    game = Prefix(game, game.GetNumberOfMoves() - 1);
    EXPECT_TRUE(CurrentMoveAtTheTop(program, game, "one-by-one-" + std::to_string(step)));
  }
  // Several at once.
  for (const int together : {2, 3}) {
    program.KeysAtOnce(program.MainWindow(), std::vector<std::string>(together, "ctrl+z"));
    game = Prefix(game, game.GetNumberOfMoves() - together);
    EXPECT_TRUE(CurrentMoveAtTheTop(program, game, std::to_string(together) + "-at-once"));
  }
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// A take-back over a pass goes back to the move that forced it.
TEST(MoveHistory, ATakeBackOverAPassKeepsTheCurrentMoveAtTheTop) {
  const auto forcesAPass = [](const OthelloGame &game, const OthelloMove &move) {
    OthelloGame after = game;
    return after.MakeMove(move, false) && !after.IsGameOver() && LegalMoves(after).empty();
  };
  const OthelloGame game = RandomGameUntil([&](const OthelloGame &played) {
    const std::vector<OthelloMove> moves = LegalMoves(played);
    return played.GetNumberOfMoves() >= 40 &&
           std::any_of(moves.begin(), moves.end(), [&](const OthelloMove &move) { return forcesAPass(played, move); });
  });
  const std::vector<OthelloMove> moves = LegalMoves(game);
  const OthelloMove forcing =
      *std::find_if(moves.begin(), moves.end(), [&](const OthelloMove &move) { return forcesAPass(game, move); });
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(CurrentMoveAtTheTop(program, game, "before-the-pass"));

  program.ClickSquare(forcing.GetMoveString());
  const std::optional<WindowId> pass = program.FindWindow("Gvorna: ");
  ASSERT_TRUE(pass) << "no notice of the pass";
  program.Key(*pass, "Return");
  OthelloGame passed = game;
  ASSERT_TRUE(passed.MakeMove(forcing, false));
  ASSERT_TRUE(passed.MakeMove(OthelloMove(SquareType(), passed.GetAtMove()), false));
  ASSERT_TRUE(program.WaitForWindowToClose(*pass, 20s));
  EXPECT_TRUE(CurrentMoveAtTheTop(program, passed, "after-the-pass"));

  program.Key(program.MainWindow(), "ctrl+z");
  EXPECT_TRUE(CurrentMoveAtTheTop(program, game, "taken-back-over-the-pass"));
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// Against the engine, which plays white, a take-back goes back to the user's last move.
TEST(MoveHistory, TakeBacksAgainstTheEngineKeepTheCurrentMoveAtTheTop) {
  OthelloGame game = GameWithoutPasses(44);
  RunningProgram program(StartWith(game));
  ASSERT_TRUE(CurrentMoveAtTheTop(program, game, "move-44"));
  for (int step = 1; step <= 4; ++step) {
    program.Key(program.MainWindow(), "ctrl+z");
    game = Prefix(game, game.GetNumberOfMoves() - 2);
    EXPECT_TRUE(CurrentMoveAtTheTop(program, game, "taken-back-" + std::to_string(step)));
  }
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// In practice, a double click on an earlier move of the history goes back to it.
TEST(MoveHistory, AMoveChosenBackInThePracticesHistoryIsAtTheTop) {
  const OthelloGame game = GameWithoutPasses(50);
  RunningProgram program(StartWithHumans(game, 2));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  const std::size_t seen = program.Reports("readiness").size();
  ChooseCommand(program, ID_PROCEED_PRACTICE, IdleState(GAME_MODE, game));
  ASSERT_TRUE(BackToTheUser(program, seen)) << "the practice did not wait for the user";
  ASSERT_TRUE(CurrentMoveAtTheTop(program, game, "practice-move-50"));

  // Move 41, black's, opens its row.
  const OthelloGame chosen = Prefix(game, 41);
  const HistoryView view = LastHistoryView(program);
  const int row = CurrentRow(chosen);
  ASSERT_TRUE(view.first <= row && row <= view.last) << "rows " << view.first << " to " << view.last;
  const std::size_t before = program.Reports("readiness").size();
  program.DoubleClick(view.left + view.rowHeight, view.top + (row - view.first) * view.rowHeight + view.rowHeight / 2);
  ASSERT_TRUE(program.WaitForBoard(StateOf(chosen.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(BackToTheUser(program, before)) << "the practice did not wait for the user";
  EXPECT_TRUE(CurrentMoveAtTheTop(program, chosen, "practice-move-41"));
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

}  // namespace
