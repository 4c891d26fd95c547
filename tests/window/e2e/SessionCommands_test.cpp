// The Game, Tools and Help menus of the real program: sessions started from the menus, replay
// navigation, the board's symmetries and stable discs, switching colours and forcing a move, the
// game information, the about box and the help page handed to the desktop's viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "SessionSteps.h"
#include "SetupControls.h"
#include "display/panels/PanelIds.h"
#include "display/panels/PositionSetup.h"
#include "texts/English.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

namespace fs = std::filesystem;

namespace {

// Opens the opening list with its arrow button, at the list's right end, and chooses the first
// opening in it by its keys, as GTK leaves the focus on that button afterwards.
void ChooseFirstOpeningFromTheList(const RunningProgram &program) {
  const auto [left, top, width, height] = SetupControlArea(program, ID_SETUP_OPENING);
  program.Click(left + width - height / 2, top + height / 2);
  ASSERT_TRUE(Eventually(20s, [&] { return program.MenusShown() == 1; })) << "the list did not open";
  program.Keys(program.MainWindow(), {"Home", "Down", "Return"});
}

// Opens the menus at the command, then sends the Return that chooses it and the keys after it
// together (RunningProgram::KeysAtOnce): they are handled while the command draws.
void ChooseWithKeysAtOnce(const RunningProgram &program, int command, const CommandState &state,
                          const std::vector<std::string> &after) {
  const std::vector<std::string> keys = KeysForCommand(command, state, English());
  program.ChooseFromMenus(program.MainWindow(), {keys.begin(), keys.end() - 1});
  std::vector<std::string> together = {keys.back()};
  together.insert(together.end(), after.begin(), after.end());
  program.KeysAtOnce(program.MainWindow(), together);
}

// The board with a square ("h1") changed.
std::string WithPiece(std::string state, const std::string &square, char piece) {
  state[(square[1] - '1') * 8 + (square[0] - 'a')] = piece;
  return state;
}

TEST(SessionCommands, ReplayIsSteppedByMenusAndKeys) {
  const OthelloGame game = GameOf("f5d6c3d3c4f4");
  // Both players human, so that a step forward after the replay is not answered by the engine.
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));

  ChooseCommand(program, ID_REPLAY, IdleState(GAME_MODE, game));
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  program.Key(program.MainWindow(), "ctrl+f");
  EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, 1).GetBoard()))) << program.BoardState();
  program.Key(program.MainWindow(), "ctrl+g");
  AnswerNumber(program, "Move number", 4);
  EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, 4).GetBoard()))) << program.BoardState();
  program.Key(program.MainWindow(), "ctrl+z");
  EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, 3).GetBoard()))) << program.BoardState();
  ChooseCommand(program, ID_GOTO_END, IdleState(REPLAY_MODE, Prefix(game, 3)));
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();
  ChooseCommand(program, ID_GOTO_START, IdleState(REPLAY_MODE, game));
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  // Go to move 0 is the start position, and a cancelled question changes nothing.
  program.Key(program.MainWindow(), "ctrl+g");
  AnswerBox(program, "Move number", "Escape");
  const std::size_t seen = program.Reports("readiness").size();
  ChooseCommand(program, ID_EVALUATE_REPLAY, IdleState(REPLAY_MODE, OthelloGame()));
  EXPECT_TRUE(Ran(program, ID_EVALUATE_REPLAY));
  EXPECT_TRUE(BackToTheUser(program, seen));
  program.TakeScreenshot("evaluated");
  ChooseCommand(program, ID_BREAK_REPLAY, IdleState(REPLAY_MODE, OthelloGame()));
  EXPECT_TRUE(Ran(program, ID_BREAK_REPLAY));
  // Broken off at the start, the game's moves are still there to step through.
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  for (int moves = 1; moves <= game.GetNumberOfMoves(); ++moves) {
    program.Key(program.MainWindow(), "ctrl+f");
    EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, moves).GetBoard()))) << moves << " " << program.BoardState();
  }
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SessionCommands, SymmetriesTransformTheBoardAndStableDiscsShowForAMoment) {
  // A corner taken: its discs are stable.
  OthelloGame game = Prefix(FullGame(), 24);
  RunningProgram program(StartWith(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  const CommandState shown = IdleState(GAME_MODE, game);

  ChooseCommand(program, ID_REFLECT_DOWNWARD, shown);
  game.TransposeInDownDiagonal();
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();
  ChooseCommand(program, ID_REFLECT_UPWARD, shown);
  game.TransposeInUpDiagonal();
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();
  ChooseCommand(program, ID_ROTATE, shown);
  game.Rotate90Degrees();
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();

  // The marks go away by themselves; keys pressed meanwhile wait until then.
  ChooseCommand(program, ID_HIGHLIGHT_STABLE, shown);
  EXPECT_TRUE(Ran(program, ID_HIGHLIGHT_STABLE));
  program.TakeScreenshot("stable-discs");
  EXPECT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()), 30s)) << program.BoardState();

  // A close meanwhile waits for the marks to go, then asks as always.
  ChooseCommand(program, ID_HIGHLIGHT_STABLE, shown);
  program.CloseWindow(program.MainWindow());
  AnswerBox(program, "Confirmation", "Return");
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// The squares of the evaluated moves the program last listed.
std::vector<std::string> ListedMoves(const RunningProgram &program) {
  const std::vector<std::string> lists = program.Reports("evaluations");
  std::istringstream words(lists.empty() ? "" : lists.back());
  return std::vector<std::string>(std::istream_iterator<std::string>(words), {});
}

// The practice of the program's game, once its moves are evaluated and listed.
bool PracticeEvaluated(const RunningProgram &program, const OthelloGame &game) {
  if (!program.WaitForBoard(StateOf(game.GetBoard())))
    return false;
  ChooseCommand(program, ID_PROCEED_PRACTICE, IdleState(GAME_MODE, game));
  // The evaluation ends with every legal move listed and the window waiting for the user.
  return Eventually(60s, [&] {
    return ListedMoves(program).size() == LegalMoves(game).size() && program.Reports("readiness").back() == "0";
  });
}

// The squares listed, turned by the symmetry the times given.
std::vector<std::string> Transformed(const std::vector<std::string> &squares, ColorType side,
                                     void (OthelloMove::*transform)(), int times) {
  std::vector<std::string> transformed;
  for (const std::string &square : squares) {
    OthelloMove move(SquareType(square[1] - '0', square[0] - 'a' + 1), side);
    for (int time = 0; time < times; time++)
      (move.*transform)();
    transformed.push_back(move.GetMoveString());
  }
  return transformed;
}

// In practice a reflection or rotation starts no evaluation: the evaluated moves shown follow the
// board to their transformed squares.
TEST(SessionCommands, ASymmetryInPracticeCarriesTheEvaluatedMovesAlong) {
  const OthelloGame game = Prefix(FullGame(), 10);
  RunningProgram program(StartWith(game));
  ASSERT_TRUE(PracticeEvaluated(program, game));
  const std::vector<std::string> expected =
      Transformed(ListedMoves(program), game.GetAtMove(), &OthelloMove::Rotate90Degrees, 1);
  const std::size_t readiness = program.Reports("readiness").size();
  const std::size_t lists = program.Reports("evaluations").size();

  ChooseCommand(program, ID_ROTATE, IdleState(PRACTICE_MODE, game));
  OthelloGame rotated = game;
  rotated.Rotate90Degrees();
  EXPECT_TRUE(program.WaitForBoard(StateOf(rotated.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(Eventually(20s, [&] { return program.Reports("evaluations").size() > lists; }));
  EXPECT_EQ(ListedMoves(program), expected);
  EXPECT_EQ(program.Reports("readiness").size(), readiness) << "nothing was evaluated again";
  program.TakeScreenshot("rotated");
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// Two symmetries that reach the program together, the second handled while the first one's board
// is drawn, carry the evaluated moves along twice, as the two one after the other do.
TEST(SessionCommands, TwoSymmetriesAtOnceCarryTheEvaluatedMovesAlongTwice) {
  const OthelloGame game = Prefix(FullGame(), 10);
  RunningProgram program(StartWith(game));
  ASSERT_TRUE(PracticeEvaluated(program, game));
  const std::vector<std::string> expected =
      Transformed(ListedMoves(program), game.GetAtMove(), &OthelloMove::Rotate90Degrees, 2);
  const std::size_t readiness = program.Reports("readiness").size();

  // The keys that choose the rotation again come with the first one's Return.
  const CommandState practice = IdleState(PRACTICE_MODE, game);
  ChooseWithKeysAtOnce(program, ID_ROTATE, practice, KeysForCommand(ID_ROTATE, practice, English()));
  OthelloGame rotated = game;
  rotated.Rotate90Degrees();
  rotated.Rotate90Degrees();
  EXPECT_TRUE(program.WaitForBoard(StateOf(rotated.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(InputHandled(program));
  program.TakeSettledScreenshot("rotated-twice", program.MainWindow());
  EXPECT_EQ(ListedMoves(program), expected);
  EXPECT_EQ(program.Reports("readiness").size(), readiness) << "nothing was evaluated again";
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// The evaluations of a practice stay with it: a game started afterwards shows its legal moves,
// also after a symmetry. The start position looks the same reflected in either diagonal and
// turned twice, so the board looks as before each command.
TEST(SessionCommands, AGameAfterPracticeShowsItsLegalMovesAfterASymmetry) {
  RunningProgram program;
  const OthelloGame start;
  ASSERT_TRUE(InputHandled(program));
  program.TakeSettledScreenshot("game", program.MainWindow());
  const Screenshot legalMoves = program.BoardPicture("legal-moves");

  const std::size_t seen = program.Reports("readiness").size();
  ChooseCommand(program, ID_NEW_PRACTICE, IdleState(GAME_MODE, start));
  ASSERT_TRUE(Eventually(60s, [&] {
    const std::vector<std::string> lists = program.Reports("evaluations");
    return !lists.empty() && std::count(lists.back().begin(), lists.back().end(), ' ') == 3 &&
           program.Reports("readiness").size() > seen && program.Reports("readiness").back() == "0";
  })) << "the four moves were not evaluated";
  program.Key(program.MainWindow(), "ctrl+n");
  ASSERT_TRUE(Ran(program, ID_NEW_GAME));
  const std::size_t lists = program.Reports("evaluations").size();

  const struct {
    int command;
    int times;
    const char *name;
  } symmetries[] = {{ID_REFLECT_DOWNWARD, 1, "reflected-downward"},
                    {ID_REFLECT_UPWARD, 1, "reflected-upward"},
                    {ID_ROTATE, 2, "rotated-twice"}};
  for (const auto &symmetry : symmetries) {
    for (int time = 0; time < symmetry.times; time++)
      ChooseCommand(program, symmetry.command, IdleState(GAME_MODE, start));
    ASSERT_TRUE(InputHandled(program)) << symmetry.name;
    program.TakeSettledScreenshot(symmetry.name, program.MainWindow());
    EXPECT_TRUE(program.BoardPicture(std::string(symmetry.name) + "-board").rgb == legalMoves.rgb)
        << symmetry.name << ": the board differs from the game's legal moves";
  }
  EXPECT_EQ(program.Reports("evaluations").size(), lists) << "evaluations were shown in the game";
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// Replays the program's game and evaluates the moves of its start position; false unless the
// window then waits for the user again, with every key handled.
bool ReplayEvaluatedAtTheStart(const RunningProgram &program, const OthelloGame &game) {
  if (!program.WaitForBoard(StateOf(game.GetBoard())))
    return false;
  ChooseCommand(program, ID_REPLAY, IdleState(GAME_MODE, game));
  if (!program.WaitForBoard(START_POSITION))
    return false;
  const std::size_t seen = program.Reports("readiness").size();
  ChooseCommand(program, ID_EVALUATE_REPLAY, IdleState(REPLAY_MODE, OthelloGame()));
  return Ran(program, ID_EVALUATE_REPLAY) && BackToTheUser(program, seen) && InputHandled(program);
}

// The evaluations of a replayed position stay with it: stepped on, the board shows none, also
// when the option of evaluations on the board is turned off and on again or after a symmetry.
TEST(SessionCommands, AReplayStepLeavesTheEvaluationsOfThePositionBefore) {
  const OthelloGame game = GameOf("f5d6c3");
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(ReplayEvaluatedAtTheStart(program, game));
  program.TakeSettledScreenshot("evaluated", program.MainWindow());

  // Two moves on, black is to move again and c4, evaluated at the start, is a legal move again:
  // the board would write an evaluation there in place of its mark.
  program.Keys(program.MainWindow(), {"ctrl+f", "ctrl+f"});
  const OthelloGame stepped = Prefix(game, 2);
  ASSERT_TRUE(program.WaitForBoard(StateOf(stepped.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(InputHandled(program));
  program.TakeSettledScreenshot("stepped", program.MainWindow());
  const Screenshot withoutEvaluations = program.BoardPicture("stepped-board");
  for (const char *state : {"off", "on"}) {
    ChooseCommand(program, ID_EVALS_ON_BOARD, IdleState(REPLAY_MODE, stepped));
    ASSERT_TRUE(InputHandled(program)) << state;
    program.TakeSettledScreenshot(std::string("option-") + state, program.MainWindow());
    EXPECT_TRUE(program.BoardPicture(std::string("option-") + state + "-board").rgb == withoutEvaluations.rgb)
        << "evaluations on the board " << state;
  }
  // Nor does a symmetry carry them along.
  const std::size_t lists = program.Reports("evaluations").size();
  ChooseCommand(program, ID_ROTATE, IdleState(REPLAY_MODE, stepped));
  ASSERT_TRUE(Ran(program, ID_ROTATE));
  ASSERT_TRUE(InputHandled(program));
  EXPECT_EQ(program.Reports("evaluations").size(), lists);
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// Nor does a symmetry whose drawing a step overtakes: the step, handled while the board turns,
// shows the next position, and the evaluations of the one before are not put on it.
TEST(SessionCommands, AStepWhileASymmetryIsDrawnLeavesTheEvaluationsBehind) {
  const OthelloGame game = GameOf("f5d6c3");
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(ReplayEvaluatedAtTheStart(program, game));
  const std::size_t lists = program.Reports("evaluations").size();

  ChooseWithKeysAtOnce(program, ID_ROTATE, IdleState(REPLAY_MODE, OthelloGame()), {"ctrl+f"});
  ASSERT_TRUE(Ran(program, ID_ROTATE));
  OthelloGame stepped = Prefix(game, 1);
  stepped.Rotate90Degrees();
  EXPECT_TRUE(program.WaitForBoard(StateOf(stepped.GetBoard()))) << program.BoardState();
  ASSERT_TRUE(InputHandled(program));
  program.TakeSettledScreenshot("stepped", program.MainWindow());
  EXPECT_EQ(program.Reports("evaluations").size(), lists) << "the evaluations went along to the next position";
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// The main window, once it shows the position and the next move's line, settled and kept under
// the name.
Screenshot SettledWindow(const RunningProgram &program, const OthelloGame &shown, const std::string &line,
                         std::size_t statusReportsBefore, const std::string &name) {
  EXPECT_TRUE(program.WaitForBoard(StateOf(shown.GetBoard()))) << name << ": " << program.BoardState();
  EXPECT_TRUE(InputHandled(program)) << name;
  EXPECT_TRUE(WaitForStatusText(program, FIELD_SCORE, line, statusReportsBefore))
      << name << ": the score field shows \"" << StatusText(program, FIELD_SCORE).value_or("nothing") << "\"";
  EXPECT_TRUE(program.TakeSettledScreenshot(name, program.MainWindow())) << name;
  return program.CaptureWindow(program.MainWindow());
}

// Sends keys that come back to the position shown, one by one or all at once, and checks that
// the main window then shows what it showed before: the board, the information panel and the
// next move's line in the status bar.
void ExpectKeysToComeBack(const RunningProgram &program, const OthelloGame &shown, const std::string &line,
                          const Screenshot &before, const std::vector<std::string> &keys, bool atOnce,
                          const std::string &name) {
  const std::size_t reported = program.Reports("status").size();
  if (atOnce)
    program.KeysAtOnce(program.MainWindow(), keys);
  else
    program.Keys(program.MainWindow(), keys);
  const Screenshot after = SettledWindow(program, shown, line, reported, name);
  EXPECT_TRUE(after.rgb == before.rgb) << name << ": the window differs from the one shown before the keys";
  // Nothing wrote over the line after the picture.
  EXPECT_EQ(StatusText(program, FIELD_SCORE), line) << name;
}

// Chooses the symmetry in the replay of the game, which shows the position, and checks that the
// main window then shows the same as after the step keys, which come back to the transformed
// position.
void ExpectASymmetryToShowWhatAStepShows(const RunningProgram &program, const OthelloGame &game, int command,
                                         OthelloGame &shown, void (OthelloGame::*transform)(),
                                         const std::vector<std::string> &stepKeys, const std::string &name) {
  const std::size_t reported = program.Reports("status").size();
  ChooseCommand(program, command, IdleState(REPLAY_MODE, shown));
  (shown.*transform)();
  const std::string line = NextMoveLine(game, shown);
  const Screenshot transformed = SettledWindow(program, shown, line, reported, name);
  ExpectKeysToComeBack(program, shown, line, transformed, stepKeys, false, name + "-stepped");
}

// In a replay a symmetry shows the next move of the transformed game with its analysis, in the
// information panel and the status bar, and its value on the board, as a step back and forward
// there shows them.
TEST(SessionCommands, ASymmetryInAReplayShowsTheNextMoveOfTheTransformedGame) {
  const OthelloGame game = WithBookValues(GameOf("f5d6c3d3c4"));
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(StartAReplay(program, game)) << program.BoardState();
  program.Key(program.MainWindow(), "ctrl+g");
  AnswerNumber(program, "Move number", 4);
  OthelloGame shown = Prefix(game, 4);
  ASSERT_TRUE(program.WaitForBoard(StateOf(shown.GetBoard()))) << program.BoardState();
  ExpectASymmetryToShowWhatAStepShows(program, game, ID_ROTATE, shown, &OthelloGame::Rotate90Degrees,
                                      {"ctrl+z", "ctrl+f"}, "rotated");
  const Screenshot rotatedBoard = program.BoardPicture("rotated-board");

  // The value of d6, c4 turned, is on the board: without evaluations on it, the board differs.
  ChooseCommand(program, ID_EVALS_ON_BOARD, IdleState(REPLAY_MODE, shown));
  ASSERT_TRUE(InputHandled(program));
  ASSERT_TRUE(program.TakeSettledScreenshot("without-evaluations", program.MainWindow()));
  EXPECT_FALSE(program.BoardPicture("without-evaluations-board").rgb == rotatedBoard.rgb) << "the board shows no value";
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// At the start of a new replay, where the window has evaluated no move, a symmetry shows the first
// move of the transformed game with its value on the board, as a step forward and back there does:
// in the program's first replay, and in one started again after a replay that evaluated the moves
// of that same position.
TEST(SessionCommands, ASymmetryAtTheStartOfANewReplayShowsTheFirstMoveOfTheTransformedGame) {
  OthelloGame game = WithBookValues(GameOf("f5d6c3"));
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(StartAReplay(program, game)) << program.BoardState();
  OthelloGame shown;
  ExpectASymmetryToShowWhatAStepShows(program, game, ID_ROTATE, shown, &OthelloGame::Rotate90Degrees,
                                      {"ctrl+f", "ctrl+z"}, "rotated");
  game.Rotate90Degrees();

  const std::size_t seen = program.Reports("readiness").size();
  ChooseCommand(program, ID_EVALUATE_REPLAY, IdleState(REPLAY_MODE, shown));
  ASSERT_TRUE(Ran(program, ID_EVALUATE_REPLAY));
  ASSERT_TRUE(BackToTheUser(program, seen));
  ChooseCommand(program, ID_GOTO_END, IdleState(REPLAY_MODE, shown));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard()))) << program.BoardState();
  ChooseCommand(program, ID_BREAK_REPLAY, IdleState(REPLAY_MODE, game));
  ASSERT_TRUE(Ran(program, ID_BREAK_REPLAY));
  ASSERT_TRUE(StartAReplay(program, game)) << program.BoardState();
  const struct {
    int command;
    void (OthelloGame::*transform)();
    const char *name;
  } symmetries[] = {{ID_REFLECT_DOWNWARD, &OthelloGame::TransposeInDownDiagonal, "reflected-downward"},
                    {ID_REFLECT_UPWARD, &OthelloGame::TransposeInUpDiagonal, "reflected-upward"}};
  for (const auto &symmetry : symmetries)
    ExpectASymmetryToShowWhatAStepShows(program, game, symmetry.command, shown, symmetry.transform,
                                        {"ctrl+f", "ctrl+z"}, symmetry.name);
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// Step keys that reach a replay all at once, so that the second is handled while the first one's
// position is drawn, leave the window as the same keys pressed one by one do: the position with
// its next move's line, at the start and further on, whichever way the keys go first.
TEST(SessionCommands, StepKeysArrivingAtOnceShowWhatTheyShowOneByOne) {
  const OthelloGame game = WithBookValues(GameOf("f5d6c3d3c4"));
  RunningProgram program(StartWithHumans(game));
  std::size_t reported = program.Reports("status").size();
  ASSERT_TRUE(StartAReplay(program, game)) << program.BoardState();
  const struct {
    int moves;
    std::vector<std::string> keys;
    std::string name;
  } cases[] = {{0, {"ctrl+f", "ctrl+z"}, "start-forward-back"},
               {2, {"ctrl+f", "ctrl+z"}, "move-2-forward-back"},
               {2, {"ctrl+z", "ctrl+f"}, "move-2-back-forward"}};
  int moves = 0;
  for (const auto &keysAtOnce : cases) {
    if (keysAtOnce.moves != moves) {
      reported = program.Reports("status").size();
      program.Key(program.MainWindow(), "ctrl+g");
      AnswerNumber(program, "Move number", keysAtOnce.moves);
      moves = keysAtOnce.moves;
    }
    const OthelloGame shown = Prefix(game, moves);
    const std::string line = NextMoveLine(game, shown);
    const Screenshot before = SettledWindow(program, shown, line, reported, keysAtOnce.name);
    ExpectKeysToComeBack(program, shown, line, before, keysAtOnce.keys, true, keysAtOnce.name + "-keys");
  }
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// A new game chosen as an analysis begins, handled while the analysis session is drawn as when it
// comes right after the answer that began it, has the last word: the analysis starts nothing in
// the new game, whose computer, to move, waits for "Start game!" as always.
TEST(SessionCommands, ANewGameChosenAsAnAnalysisBeginsWaitsForTheStart) {
  const OthelloGame game = GameOf("f5d6");
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));
  ChooseCommand(program, ID_FUNCTION_BLACK, IdleState(GAME_MODE, game));
  ASSERT_TRUE(Ran(program, ID_FUNCTION_BLACK));
  ChooseCommand(program, ID_ANALYZE, IdleState(GAME_MODE, game));
  const std::optional<WindowId> question = program.FindWindow("Confirmation");
  ASSERT_TRUE(question);
  std::size_t seen = program.Reports("readiness").size();
  program.WhileHeldStill([&] {
    program.Key(*question, "Return");
    program.Key(program.MainWindow(), "ctrl+n");
  });
  ASSERT_TRUE(Ran(program, ID_NEW_GAME));
  ASSERT_TRUE(BackToTheUser(program, seen));
  ASSERT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  program.TakeSettledScreenshot("new-game", program.MainWindow());

  seen = program.Reports("readiness").size();
  program.ClickStart();
  EXPECT_TRUE(Ran(program, ID_START_BUTTON)) << "the new game did not wait for the start";
  ASSERT_TRUE(BackToTheUser(program, seen));
  const std::string opened = program.BoardState();
  EXPECT_EQ(std::count(opened.begin(), opened.end(), 'X') + std::count(opened.begin(), opened.end(), 'O'), 5)
      << "the computer did not open, or not only once: " << opened;
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SessionCommands, SessionsStartFromTheGameMenu) {
  RunningProgram program;
  const OthelloGame start;
  std::size_t seen = program.Reports("readiness").size();
  ChooseCommand(program, ID_NEW_PRACTICE, IdleState(GAME_MODE, start));
  ASSERT_TRUE(BackToTheUser(program, seen));
  // Each proceed command runs only in the other session.
  ChooseCommand(program, ID_PROCEED_GAME, IdleState(PRACTICE_MODE, start));
  EXPECT_TRUE(Ran(program, ID_PROCEED_GAME));
  seen = program.Reports("readiness").size();
  ChooseCommand(program, ID_PROCEED_PRACTICE, IdleState(GAME_MODE, start));
  EXPECT_TRUE(Ran(program, ID_PROCEED_PRACTICE));
  ASSERT_TRUE(BackToTheUser(program, seen));

  // Self-play waits for Start, then plays the whole game.
  ChooseCommand(program, ID_SELF_PLAY, IdleState(PRACTICE_MODE, start));
  EXPECT_TRUE(Ran(program, ID_SELF_PLAY));
  program.ClickStart();
  EXPECT_TRUE(Eventually(60s, [&] { return IsFinalPosition(program.BoardState()); })) << program.BoardState();

  // A board set up by hand: while it is, new games are refused.
  program.Key(program.MainWindow(), "ctrl+n");
  EXPECT_TRUE(Ran(program, ID_NEW_GAME));
  EXPECT_TRUE(program.WaitForBoard(START_POSITION));
  ChooseCommand(program, ID_SETUP_BOARD, IdleState(GAME_MODE, start));
  EXPECT_TRUE(Ran(program, ID_SETUP_BOARD));
  program.Key(program.MainWindow(), "ctrl+n");
  EXPECT_TRUE(program.WaitForReport("command", "22 refused"));
  // Discs by click and by key: a key fills the square after the last one filled, with Shift or
  // without, from h8 round to a1, wherever the pointer is.
  std::string board = START_POSITION;
  const struct {
    const char *click;
    const char *key;
    const char *filled;
    char piece;
  } steps[] = {{"g8", nullptr, "g8", 'X'},      {nullptr, "w", "h8", 'O'},  {nullptr, "shift+b", "a1", 'X'},
               {nullptr, "shift+w", "b1", 'O'}, {"a1", nullptr, "a1", 'O'}, {nullptr, "space", "b1", '.'}};
  for (const auto &step : steps) {
    if (step.click)
      program.ClickSquare(step.click);
    else
      program.Key(program.MainWindow(), step.key);
    board = WithPiece(board, step.filled, step.piece);
    EXPECT_TRUE(program.WaitForBoard(board)) << (step.click ? step.click : step.key) << ": " << program.BoardState();
  }
  program.TakeScreenshot("set-up");
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SessionCommands, SetUpKeysActWhicheverControlOfThePanelHasTheFocus) {
  RunningProgram program;
  ChooseCommand(program, ID_SETUP_BOARD, IdleState(GAME_MODE, OthelloGame()));
  ASSERT_TRUE(Ran(program, ID_SETUP_BOARD));
  // Each key fills the square after the last one filled, a1 first.
  const auto press = [&](std::string &board, const char *key, const char *square, char piece) {
    program.Key(program.MainWindow(), key);
    board = WithPiece(board, square, piece);
    EXPECT_TRUE(program.WaitForBoard(board)) << key << " on " << square << ": " << program.BoardState();
  };

  // A side-to-move button keeps the focus after its click; the keys still put discs.
  ClickSetupControl(program, ID_SETUP_WHITE_TO_MOVE);
  std::string board = START_POSITION;
  press(board, "w", "a1", 'O');

  // Clear, which puts back the start position, keeps the focus: space erases the current square
  // and does not clear again, which the key after it would show.
  ClickSetupControl(program, ID_SETUP_CLEAR);
  board = START_POSITION;
  ASSERT_TRUE(program.WaitForBoard(board)) << program.BoardState();
  press(board, "w", "b1", 'O');
  press(board, "space", "c1", '.');
  press(board, "shift+b", "d1", 'X');
  program.TakeScreenshot("keys-after-clear");

  // The opening list keeps the focus once an opening is chosen in it with the arrow key; space no
  // longer drops it down.
  ClickSetupControl(program, ID_SETUP_OPENING);
  program.Key(program.MainWindow(), "Down");
  PositionSetup firstOpening;
  ASSERT_TRUE(firstOpening.ChooseOpening(OpeningChoices().at(1)));
  board = StateOf(firstOpening.GetBoard());
  ASSERT_TRUE(program.WaitForBoard(board)) << "the first opening was not chosen: " << program.BoardState();
  press(board, "shift+w", "e1", 'O');
  press(board, "space", "f1", '.');
  press(board, "b", "g1", 'X');
  EXPECT_EQ(program.MenusShown(), 0) << "space opened the opening list";
  program.TakeScreenshot("keys-after-opening");
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SessionCommands, SetUpKeysFillTheSquaresAfterTheClickedOne) {
  RunningProgram program;
  ChooseCommand(program, ID_SETUP_BOARD, IdleState(GAME_MODE, OthelloGame()));
  ASSERT_TRUE(Ran(program, ID_SETUP_BOARD));
  PositionSetup firstOpening;
  ASSERT_TRUE(firstOpening.ChooseOpening(OpeningChoices().at(1)));
  // After a click on h3 the keys go on at a4, whatever has the focus then: the board, the
  // opening list, or the list's arrow button once an opening has been chosen from it. The pointer
  // stays where the last click left it.
  const struct {
    const char *focus;
    void (*take)(const RunningProgram &);
    std::string board;
  } focused[] = {
      {"board", [](const RunningProgram &) {}, WithPiece(START_POSITION, "h3", 'X')},
      {"list", [](const RunningProgram &p) { ClickSetupControl(p, ID_SETUP_OPENING); },
       WithPiece(START_POSITION, "h3", 'X')},
      {"opening", ChooseFirstOpeningFromTheList, StateOf(firstOpening.GetBoard())},
  };
  for (const auto &f : focused) {
    ClickSetupControl(program, ID_SETUP_CLEAR);
    ClickSetupControl(program, ID_SETUP_BLACK_DISC);
    program.ClickSquare("h3");
    ASSERT_TRUE(program.WaitForBoard(WithPiece(START_POSITION, "h3", 'X'))) << f.focus << ": " << program.BoardState();
    f.take(program);
    ASSERT_TRUE(program.WaitForBoard(f.board)) << f.focus << ": " << program.BoardState();

    const size_t discTypes = program.Reports("disctype").size();
    program.Keys(program.MainWindow(), {"w", "b", "b", "space"});
    std::string board = WithPiece(WithPiece(WithPiece(f.board, "a4", 'O'), "b4", 'X'), "c4", 'X');
    EXPECT_TRUE(program.WaitForBoard(board)) << f.focus << ": " << program.BoardState();
    // Space chose the erase button, and d4, a centre square, kept its disc.
    EXPECT_TRUE(program.WaitForReport("disctype", std::to_string(ID_SETUP_ERASE_DISC), 20s, discTypes + 3)) << f.focus;
    EXPECT_EQ(program.Reports("disctype").back(), std::to_string(ID_SETUP_ERASE_DISC)) << f.focus;
    EXPECT_EQ(program.BoardState(), board) << f.focus;
    program.TakeScreenshot(std::string("keys-on-") + f.focus);
    // d4 is still the square the keys fill.
    const bool blackOnD4 = board[3 * 8 + 3] == 'X';
    program.Key(program.MainWindow(), blackOnD4 ? "w" : "b");
    board = WithPiece(board, "d4", blackOnD4 ? 'O' : 'X');
    EXPECT_TRUE(program.WaitForBoard(board)) << f.focus << ": " << program.BoardState();
    EXPECT_EQ(program.MenusShown(), 0) << f.focus;
  }
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

// The set-up panel's buttons had the keys when they went: the window's short cuts work at once
// after the panel closes, without a click on the board first.
TEST(SessionCommands, ShortcutsActAtOnceAfterTheSetUpPanelCloses) {
  const OthelloGame game = GameOf("f5d6c3d3");
  // Both players human, so that the game waits for the user after every key.
  RunningProgram program(StartWithHumans(game));
  ASSERT_TRUE(program.WaitForBoard(StateOf(game.GetBoard())));

  // The set-up ends when the window is ready for the game again.
  const auto setUpAndClose = [&](const OthelloGame &shown, int button) {
    const std::size_t commands = program.Reports("command").size();
    ChooseCommand(program, ID_SETUP_BOARD, IdleState(GAME_MODE, shown));
    ASSERT_TRUE(Ran(program, ID_SETUP_BOARD, commands));
    const std::size_t readiness = program.Reports("readiness").size();
    ClickSetupControl(program, button);
    ASSERT_TRUE(program.WaitForReport("readiness", "1", 20s, readiness)) << "the set-up did not end";
  };

  // Cancel keeps the game: take-backs and a step forward.
  ASSERT_NO_FATAL_FAILURE(setUpAndClose(game, ID_SETUP_CANCEL));
  const struct {
    const char *key;
    int moves;
  } steps[] = {{"ctrl+z", 3}, {"alt+Left", 2}, {"ctrl+f", 3}};
  for (const auto &step : steps) {
    program.Key(program.MainWindow(), step.key);
    EXPECT_TRUE(program.WaitForBoard(StateOf(Prefix(game, step.moves).GetBoard())))
        << step.key << " after Cancel: " << program.BoardState();
  }
  program.TakeScreenshot("after-cancel");

  // OK makes a game of the position set up; a new game replaces it.
  ASSERT_NO_FATAL_FAILURE(setUpAndClose(Prefix(game, 3), ID_SETUP_OK));
  const std::size_t commands = program.Reports("command").size();
  program.Key(program.MainWindow(), "ctrl+n");
  EXPECT_TRUE(Ran(program, ID_NEW_GAME, commands)) << "ctrl+n after OK";
  EXPECT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SessionCommands, ReturnAndEscapePressNoButtonOfTheMainWindow) {
  RunningProgram program;
  ChooseCommand(program, ID_SETUP_BOARD, IdleState(GAME_MODE, OthelloGame()));
  ASSERT_TRUE(Ran(program, ID_SETUP_BOARD));
  // Clear keeps the focus after its click; the next button is OK. Pressed, Clear would put back the
  // start position and OK would end the set-up: the disc key after them shows neither happened.
  ClickSetupControl(program, ID_SETUP_CLEAR);
  ASSERT_TRUE(program.WaitForBoard(START_POSITION)) << program.BoardState();
  std::string board = WithPiece(START_POSITION, "a1", 'X');
  program.Key(program.MainWindow(), "b");
  ASSERT_TRUE(program.WaitForBoard(board)) << program.BoardState();
  const struct {
    const char *focus;
    std::vector<std::string> keys;
    const char *square;
    char piece;
  } focused[] = {
      {"Clear", {"Return", "Escape", "w"}, "b1", 'O'},
      {"OK", {"Tab", "Return", "Escape", "b"}, "c1", 'X'},
  };
  for (const auto &f : focused) {
    program.Keys(program.MainWindow(), f.keys);
    board = WithPiece(board, f.square, f.piece);
    EXPECT_TRUE(program.WaitForBoard(board)) << f.focus << ": " << program.BoardState();
    program.TakeScreenshot(std::string("return-on-") + f.focus);
  }
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SessionCommands, SwitchingColoursMakesTheComputerOpenAndForceStopsItsSearch) {
  // Solving exactly without the book: the engine searches until it is forced to move.
  RunningProgram::Start start;
  start.homeFiles["kvorna.ini"] = DeepSearchSettings();
  RunningProgram program(start);

  program.Key(program.MainWindow(), "ctrl+w");
  EXPECT_TRUE(Ran(program, ID_SWITCH_COLORS));
  const std::size_t seen = program.Reports("readiness").size();
  program.ClickStart();
  ASSERT_TRUE(program.WaitForReport("readiness", "2", 20s, seen));
  program.Key(program.MainWindow(), "ctrl+i");
  EXPECT_TRUE(Ran(program, ID_FORCE_MOVE));

  // Black, the computer now, has made its first move and the user is to answer.
  EXPECT_TRUE(BackToTheUser(program, seen, 30s));
  EXPECT_TRUE(Eventually(30s, [&] { return program.BoardState() != START_POSITION; }));
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(SessionCommands, GameInformationIsKeptOnOkAndDroppedOnCancel) {
  RunningProgram program;
  const CommandState shown = IdleState(GAME_MODE, OthelloGame());
  ChooseCommand(program, ID_EDIT_INFO, shown);
  const std::optional<WindowId> info = program.FindWindow("Gvorna: Enter game annotation");
  ASSERT_TRUE(info);
  program.Type(*info, "Round 3, Oslo");
  // Out of the text field onto OK, which Return presses.
  program.Keys(*info, {"ctrl+Tab", "Return"});
  ASSERT_TRUE(program.WaitForWindowToClose(*info, 20s)) << "the annotation was not confirmed";
  ChooseCommand(program, ID_EDIT_INFO, shown);
  const std::optional<WindowId> again = program.FindWindow("Gvorna: Enter game annotation");
  ASSERT_TRUE(again);
  program.Type(*again, " and more");
  program.Key(*again, "Escape");

  const fs::path saved = program.Scratch() / "annotated.kvn";
  ChooseCommand(program, ID_SAVE_GAME_AS, shown);
  AnswerFile(program, "Save game as", saved.string());
  ASSERT_TRUE(program.WaitForTitle("Gvorna: " + saved.string()));
  OthelloGame game;
  ASSERT_TRUE(game.LoadGame(saved.c_str()));
  char text[OthelloGame::INFO_SIZE];
  game.GetGameInfo(text, sizeof text);
  EXPECT_STREQ(text, "Round 3, Oslo");
  EXPECT_EQ(program.Quit(), 0);
}

TEST(HelpCommands, TheAboutBoxAndTheHelpPageInTheDesktopsViewer) {
  // A viewer that records how it was called and ends as its status file says. It reads the status
  // first: once the call is recorded, a status written for the next call cannot change this one.
  RunningProgram::Start start;
  start.programsOnPath["xdg-open"] =
      "#!/bin/sh\n"
      "status=$(cat \"$0.status\" 2>/dev/null || echo 0)\n"
      "printf '%s\\n' \"$#\" \"$@\" >> \"$0.calls\"\n"
      "exit \"$status\"\n";
  RunningProgram program(start);
  const fs::path viewer = program.Scratch() / "bin" / "xdg-open";
  const CommandState shown = IdleState(GAME_MODE, OthelloGame());

  ChooseCommand(program, ID_ABOUT, shown);
  const std::optional<WindowId> about = program.FindOtherWindow();
  ASSERT_TRUE(about);
  EXPECT_EQ(program.Title(*about), "Gvorna");
  program.TakeScreenshot("about");
  program.Key(*about, "Return");
  ASSERT_TRUE(program.WaitForWindowToClose(*about, 20s));

  // The page's path as the one argument, however it is spelt.
  const std::string page = (program.Home() / "Help" / "main.html").string();
  ChooseCommand(program, ID_ONLINE_HELP, shown);
  std::string calls;
  EXPECT_TRUE(Eventually(30s, [&] {
    std::ifstream in(viewer.string() + ".calls");
    calls.assign(std::istreambuf_iterator<char>(in), {});
    return !calls.empty();
  }));
  EXPECT_EQ(calls, "1\n" + page + "\n");

  // The viewer finds nothing that shows HTML.
  std::ofstream(viewer.string() + ".status") << "3\n";
  ChooseCommand(program, ID_ONLINE_HELP, shown);
  EXPECT_TRUE(program.WaitForReport("message", "No HTML browser found."));
  AnswerBox(program, "Gvorna: Warning", "Return");

  // Without its page the help says so instead of starting the viewer.
  fs::remove(page);
  ChooseCommand(program, ID_ONLINE_HELP, shown);
  EXPECT_TRUE(program.WaitForReport("message", "Cannot open file " + page + " for reading."));
  AnswerBox(program, "Gvorna: Warning", "Return");
  EXPECT_EQ(program.Quit(), 0);
}

}  // namespace
