// Games against the engine played with the mouse on the real program: a move and the reply, a
// near-finished game played to its announced end, a take-back before Start, the right button's
// preview, ignored clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GameHelpers.h"
#include "RunningProgram.h"
#include "display/panels/PanelIds.h"
#include "model/BoardDiagram.h"
#include "window/settings/SettingsText.h"

namespace {

// A nearly finished game: ten empty squares, white, the engine, to move.
OthelloGame NearlyFinishedGame() {
  return RandomGameUntil([](const OthelloGame &game) {
    return game.GetBoard().GetNumberOfDiscs() >= 54 && game.GetAtMove() == WHITE_COLOR && !LegalMoves(game).empty();
  });
}

// A game in its middle, black, the user, to move with one legal move only.
OthelloGame ForcedMoveGame() {
  return RandomGameUntil([](const OthelloGame &game) {
    const int discs = game.GetBoard().GetNumberOfDiscs();
    return discs >= 20 && discs <= 40 && game.GetAtMove() == BLACK_COLOR && LegalMoves(game).size() == 1;
  });
}

// Settings in which the program plays a lone legal move for the user after a notice.
std::string ForcedMoveSettings() {
  Settings settings = DefaultSettings({"/", 2025, {}});
  settings.automaticForcedMoves = true;
  settings.pause = true;
  return FormatSettings(settings);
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
bool FollowLog(const RunningProgram &program, OthelloGame &game, size_t &known, std::chrono::milliseconds within) {
  const size_t before = known;
  return Eventually(within, [&] {
    const std::vector<std::string> moves = LoggedMoves(program);
    for (; known < moves.size(); known++) {
      const std::string &text = moves[known];
      const SquareType square = text == "--" ? SquareType() : Square(text.c_str());
      EXPECT_TRUE(game.MakeMove(OthelloMove(square, game.GetAtMove()), false)) << text;
    }
    return known > before;
  });
}

// Plays black's first legal move whenever black is to move, answers the notice of a pass, and
// follows the engine's replies until the game is over.
void PlayBlackToTheEnd(const RunningProgram &program, OthelloGame &game, size_t &known) {
  for (int step = 0; step < 130 && !game.IsGameOver(); step++) {
    if (game.GetAtMove() == WHITE_COLOR) {
      ASSERT_TRUE(FollowLog(program, game, known, 60s)) << "the engine did not move";
      continue;
    }
    const std::vector<OthelloMove> moves = LegalMoves(game);
    if (moves.empty()) {
      const std::optional<WindowId> pass = program.FindWindow("Gvorna: ");
      ASSERT_TRUE(pass) << "no notice of the pass";
      program.Key(*pass, "Return");
      ASSERT_TRUE(FollowLog(program, game, known, 20s)) << "the pass was not made";
      continue;
    }
    // A click before the program is ready for it is ignored: click until it is taken, each time
    // after a longer wait.
    ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << game.GetNumberOfMoves();
    const size_t before = known;
    for (std::chrono::milliseconds wait = 2s; wait <= 32s && known == before; wait *= 2) {
      program.ClickSquare(moves.front().GetMoveString());
      FollowLog(program, game, known, wait);
    }
    ASSERT_GT(known, before) << "the click on " << moves.front().GetMoveString() << " was not taken";
  }
  ASSERT_TRUE(game.IsGameOver());
}

// The announcement of the game's result, then the quit question answered; the program ends
// cleanly.
void ExpectTheEndAnnounced(RunningProgram &program, const OthelloGame &game) {
  const int black = game.GetBoard().GetNumberOfBlackDiscs();
  const int white = game.GetBoard().GetNumberOfWhiteDiscs();
  const std::string result = black > white ? "Black wins " + std::to_string(64 - white) + " - " + std::to_string(white)
                             : white > black
                                 ? "White wins " + std::to_string(64 - black) + " - " + std::to_string(black)
                                 : std::string("The game is a draw");
  EXPECT_TRUE(program.WaitForReport("message", "Gvorna: Game Over: " + result)) << result;
  const std::optional<WindowId> box = program.FindWindow("Gvorna: Game Over");
  ASSERT_TRUE(box);
  program.TakeScreenshot("game-over");
  program.Key(*box, "Return");
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));

  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(Play, AClickOnF5AndTheEnginesReply) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  program.ClickSquare("f5");

  OthelloGame game;
  size_t known = 0;
  ASSERT_TRUE(FollowLog(program, game, known, 20s));
  if (game.GetNumberOfMoves() < 2) {
    ASSERT_TRUE(FollowLog(program, game, known, 60s));
  }
  EXPECT_EQ(LoggedMoves(program).front(), "f5");
  EXPECT_EQ(game.GetNumberOfMoves(), 2);
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  program.TakeScreenshot("reply");
}

TEST(Play, TheBoardFollowsAGameIntoItsMiddle) {
  RunningProgram program;
  OthelloGame game;
  size_t known = 0;
  while (game.GetNumberOfMoves() < 16) {
    ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << game.GetNumberOfMoves();
    ASSERT_EQ(game.GetAtMove(), BLACK_COLOR);
    const std::vector<OthelloMove> moves = LegalMoves(game);
    ASSERT_FALSE(moves.empty());
    program.ClickSquare(moves[moves.size() / 2].GetMoveString());
    // The user's move, then the engine's reply.
    ASSERT_TRUE(FollowLog(program, game, known, 20s));
    if (known % 2 == 1) {
      ASSERT_TRUE(FollowLog(program, game, known, 60s));
    }
  }
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  // The picture of the program the README shows.
  program.TakeWindowScreenshot("window");
}

TEST(Play, AWholeGameAgainstTheEngineWithTheMouse) {
  RunningProgram program;
  OthelloGame game;
  size_t known = 0;
  ASSERT_NO_FATAL_FAILURE(PlayBlackToTheEnd(program, game, known));
  ExpectTheEndAnnounced(program, game);
}

TEST(Play, ANearlyFinishedGameIsStartedAndPlayedToItsEnd) {
  const OthelloGame loaded = NearlyFinishedGame();
  RunningProgram::Start start = StartWith(loaded);
  RunningProgram program(start);
  // The engine is to move in the loaded game: it waits for "Start game!".
  ASSERT_TRUE(program.WaitForBoard(StateOf(loaded.GetBoard())));
  program.ClickStart();
  OthelloGame game = loaded;
  size_t known = 0;
  ASSERT_NO_FATAL_FAILURE(PlayBlackToTheEnd(program, game, known));
  ExpectTheEndAnnounced(program, game);
}

TEST(Play, ATakeBackWhileTheGameWaitsForStartTakesTheButtonAway) {
  // White, the engine, is to move in the loaded game: it waits for "Start game!".
  const OthelloGame loaded = GameOf("f5d6c3");
  RunningProgram program(StartWith(loaded));
  ASSERT_TRUE(program.WaitForBoard(StateOf(loaded.GetBoard())));
  ASSERT_TRUE(program.WaitForReport("start", "")) << "no game waits for Start";

  // The take-back gives the turn back to the user, black, and the game goes on from there.
  program.Key(program.MainWindow(), "ctrl+z");
  OthelloGame game = Prefix(loaded, 2);
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  program.TakeScreenshot("after-take-back");
  program.ClickSquare("c3");
  size_t known = 0;
  ASSERT_TRUE(FollowLog(program, game, known, 20s));
  if (game.GetNumberOfMoves() < 4) {
    ASSERT_TRUE(FollowLog(program, game, known, 60s)) << "the engine did not reply";
  }
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  program.TakeScreenshot("after-the-reply");

  // No game waits for Start: a click where the button was runs nothing.
  const std::size_t commands = program.Reports("command").size();
  program.ClickStart();
  ASSERT_TRUE(InputHandled(program));
  const std::vector<std::string> after = program.Reports("command");
  EXPECT_EQ(
      std::count(after.begin() + static_cast<std::ptrdiff_t>(commands), after.end(), std::to_string(ID_START_BUTTON)),
      0);
  EXPECT_EQ(program.Quit(), 0);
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
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(program.HomeFile("foo.log"), "");
  EXPECT_EQ(program.BoardState(), START_POSITION);
}

TEST(ForcedMove, TheNoticeNamesTheLoneMoveThenItIsMade) {
  const OthelloGame loaded = ForcedMoveGame();
  const std::string forced = LegalMoves(loaded).front().GetMoveString();
  RunningProgram::Start start = StartWith(loaded);
  start.homeFiles["kvorna.ini"] = ForcedMoveSettings();
  RunningProgram program(start);

  EXPECT_TRUE(program.WaitForReport("message", "Gvorna: Information: " + forced + " is forced."));
  ASSERT_TRUE(program.FindWindow("Gvorna: Information"));
  program.TakeScreenshot("notice");
  OthelloGame game = loaded;
  size_t known = 0;
  ASSERT_TRUE(FollowLog(program, game, known, 20s));
  EXPECT_EQ(LoggedMoves(program).front(), forced);
}

TEST(ForcedMove, CommandsGivenDuringTheNoticeWaitForTheAnnouncedMove) {
  const OthelloGame loaded = ForcedMoveGame();
  RunningProgram::Start start = StartWith(loaded);
  start.homeFiles["kvorna.ini"] = ForcedMoveSettings();
  RunningProgram program(start);
  ASSERT_TRUE(program.WaitForReport("message", "is forced."));

  // A new game and a close while the notice is shown: the window takes no input until the move
  // is made, so the move is made in the position it was announced for, then the commands run.
  program.Key(program.MainWindow(), "ctrl+n");
  program.CloseWindow(program.MainWindow());
  // The question comes once the notice is gone.
  const std::optional<WindowId> question = program.FindWindow("Confirmation");
  ASSERT_TRUE(question);
  program.Key(*question, "Return");
  EXPECT_EQ(program.WaitForExit(), 0);
  const std::vector<std::string> moves = LoggedMoves(program);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front(), LegalMoves(loaded).front().GetMoveString());
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(Keys, PlainKeysActOnTheBoardOnlyWhileItHasTheFocus) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  // The pointer on f5, the focus passed on to the information panel: space is not the board's.
  program.PointAt("f5");
  program.Key(program.MainWindow(), "Tab");
  program.Key(program.MainWindow(), "space");
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(program.HomeFile("foo.log"), "");

  // A click on a square gives the board the focus back; then space plays the square pointed at.
  program.ClickSquare("a1");
  program.PointAt("f5");
  program.Key(program.MainWindow(), "space");
  OthelloGame game;
  size_t known = 0;
  ASSERT_TRUE(FollowLog(program, game, known, 20s));
  EXPECT_EQ(LoggedMoves(program).front(), "f5");
}

TEST(Keys, EachQuickPressOfAnArrowKeyMovesTheCursor) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  program.ClickSquare("a1");
  program.PointAt("d3");
  // Two presses 20 ms apart. From d3 (cell 34) the cursor's order reaches e6, then f5.
  program.Keys(program.MainWindow(), {"Right", "Right"});
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(program.Reports("cursor"), (std::vector<std::string>{"56", "65"}));
  EXPECT_EQ(program.HomeFile("foo.log"), "");
}

TEST(Keys, AHeldArrowKeyMovesTheCursorAtItsPaceAndStopsWithTheKey) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  program.ClickSquare("a1");
  program.PointAt("d3");
  // The key repeats some 30 times; the cursor steps at once, then at most once per 100 ms.
  const std::chrono::milliseconds held = program.HoldKey(program.MainWindow(), "Right", 1s);
  ASSERT_TRUE(InputHandled(program));
  const std::size_t steps = program.Reports("cursor").size();
  EXPECT_GE(steps, 2u);
  EXPECT_LE(steps, static_cast<std::size_t>(held / 100ms + 1)) << "held for " << held.count() << " ms";
  // No repeat that piled up moves it once the key is up.
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(program.Reports("cursor").size(), steps);
  EXPECT_EQ(program.HomeFile("foo.log"), "");
}

}  // namespace
