// Games against the engine played with the mouse on the real program: a move and the reply, a
// near-finished game played to its announced end, the right button's preview, ignored clicks.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "GameHelpers.h"
#include "RunningProgram.h"
#include "model/BoardDiagram.h"

namespace {

// A game of random legal moves stopped with the given number of empty squares, white, the
// engine, to move.
OthelloGame NearlyFinishedGame(int empties) {
  for (unsigned seed = 1;; seed++) {
    std::mt19937 random(seed);
    OthelloGame game;
    while (64 - game.GetBoard().GetNumberOfDiscs() > empties && !game.IsGameOver()) {
      std::vector<OthelloMove> moves = LegalMoves(game);
      if (moves.empty())
        moves.emplace_back(SquareType(), game.GetAtMove());
      game.MakeMove(moves[random() % moves.size()], false);
    }
    if (!game.IsGameOver() && game.GetAtMove() == WHITE_COLOR && !LegalMoves(game).empty())
      return game;
  }
}

// The moves of this run as the program's game log has them ("f5", "--" for a pass).
std::vector<std::string> LoggedMoves(const RunningProgram &program) {
  std::istringstream log(program.HomeFile("foo.log"));
  std::vector<std::string> moves;
  for (std::string line; std::getline(log, line);) {
    const size_t at = line.find("move=");
    if (at != std::string::npos)
      moves.push_back(line.substr(at + 5));
  }
  return moves;
}

// Follows the program's game: plays the logged moves after the first `known` into the game.
// False when no new move arrived within the time.
bool FollowLog(const RunningProgram &program, OthelloGame &game, size_t &known,
               std::chrono::milliseconds within) {
  const auto end = std::chrono::steady_clock::now() + within;
  while (true) {
    const std::vector<std::string> moves = LoggedMoves(program);
    if (moves.size() > known) {
      for (; known < moves.size(); known++) {
        const std::string &text = moves[known];
        const SquareType square = text == "--" ? SquareType() : Square(text.c_str());
        EXPECT_TRUE(game.MakeMove(OthelloMove(square, game.GetAtMove()), false)) << text;
      }
      return true;
    }
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(50ms);
  }
}

TEST(Play, AClickOnF5AndTheEnginesReply) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  program.ClickSquare("f5");

  OthelloGame game;
  size_t known = 0;
  ASSERT_TRUE(FollowLog(program, game, known, 20s));
  if (game.GetNumberOfMoves() < 2)
    ASSERT_TRUE(FollowLog(program, game, known, 60s));
  EXPECT_EQ(LoggedMoves(program).front(), "f5");
  EXPECT_EQ(game.GetNumberOfMoves(), 2);
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  program.TakeScreenshot("reply");
}

TEST(Play, ANearlyFinishedGameIsPlayedToItsEndWithTheMouse) {
  const OthelloGame loaded = NearlyFinishedGame(10);
  RunningProgram::Start start;
  start.startFiles["ending.kvn"] = FileOf(loaded);
  start.arguments = {"ending.kvn"};
  RunningProgram program(start);
  // The engine is to move in the loaded game: it waits for "Start game!".
  ASSERT_TRUE(program.WaitForBoard(StateOf(loaded.GetBoard())));
  program.ClickStart();

  OthelloGame game = loaded;
  size_t known = 0;
  for (int step = 0; step < 40 && !game.IsGameOver(); step++) {
    if (game.GetAtMove() == BLACK_COLOR) {
      const std::vector<OthelloMove> moves = LegalMoves(game);
      if (moves.empty()) {
        const std::optional<WindowId> pass = program.FindWindow("Gvorna: ");
        ASSERT_TRUE(pass) << "no notice of the pass";
        program.Key(*pass, "Return");
      } else {
        // A click before the program is ready for it is ignored: click until it is taken.
        ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
        const size_t before = known;
        for (int tries = 0; tries < 5 && known == before; tries++) {
          program.ClickSquare(moves.front().GetMoveString());
          FollowLog(program, game, known, 2s);
        }
        continue;
      }
    }
    ASSERT_TRUE(FollowLog(program, game, known, 60s)) << "the engine did not move";
  }
  ASSERT_TRUE(game.IsGameOver());

  const int black = game.GetBoard().GetNumberOfBlackDiscs();
  const int white = game.GetBoard().GetNumberOfWhiteDiscs();
  const std::string result =
      black > white   ? "Black wins " + std::to_string(64 - white) + " - " + std::to_string(white)
      : white > black ? "White wins " + std::to_string(64 - black) + " - " + std::to_string(black)
                      : std::string("The game is a draw");
  EXPECT_TRUE(program.WaitForReport("message", "Gvorna: Game Over: " + result)) << result;
  const std::optional<WindowId> box = program.FindWindow("Gvorna: Game Over");
  ASSERT_TRUE(box);
  program.TakeScreenshot("game-over");
  program.Key(*box, "Return");
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));

  program.CloseWindow(program.MainWindow());
  const std::optional<WindowId> question = program.FindWindow("Confirmation");
  ASSERT_TRUE(question);
  program.Key(*question, "Return");
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(Board, TheRightButtonPreviewsAMoveUntilReleased) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));

  program.PressOnSquare("f5", 3);
  OthelloGame game;
  game.MakeMove(OthelloMove(Square("f5"), BLACK_COLOR), false);
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  program.TakeScreenshot("preview");
  program.Release(3);
  EXPECT_TRUE(program.WaitForBoard(START_POSITION));
  EXPECT_EQ(program.HomeFile("foo.log"), "");
}

TEST(Board, IllegalSquaresAreIgnored) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  program.ClickSquare("a1");
  program.ClickSquare("e4");
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(program.HomeFile("foo.log"), "");
  EXPECT_EQ(program.BoardState(), START_POSITION);
}

}  // namespace
