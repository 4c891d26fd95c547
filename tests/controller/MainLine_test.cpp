// The main line along which a step forward goes, against the engine: a game that the engine played
// as white, replayed and broken off at its start, is stepped through again, the engine answering
// every step. Each answer that is the game's own move, from the book or from a search, keeps the
// rest of the game to step through, and a save at its end keeps all of it; the steps stop only at
// an answer that leaves the game.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "engine/myrandom.h"
#include "engine/timer.h"
#include "model/OthelloClock.h"

namespace {

constexpr const char *GAME_FILE = "game.kvn";
constexpr const char *MOVES_FILE = "moves.kvn";
// The seed of black's moves and of the engine's draws among equal book moves.
constexpr unsigned SEED = 3;

// The engine's three depths: a fixed level, or the time-dependent level, whose searches last as
// long as the engine's time allows.
struct Level {
  int midgame;
  int exact;
  int wld;
};
constexpr Level DEPTH_LEVEL = {8, 6, 6};
constexpr Level TIMED_LEVEL = {64, 64, 64};
// The time limit of a blitz game, a side.
constexpr int BLITZ_SECONDS = 300;
// The game clocks' time a side spends in the game: on each move of black's, and at each call-back
// of the engine's searches, so that in a blitz game black's time runs out and white's runs low.
constexpr double SECONDS_A_MOVE = 18;
constexpr double SECONDS_A_CALL_BACK = 10;

// The engine's own clock: each reading comes a second after the one before, so that a search at
// the timed level takes as many readings each time the engine makes it from the same state with the
// same time, however busy the machine.
double engineSeconds = 0;
double EngineSeconds() { return engineSeconds += 1; }
// The game clocks' time, which the test moves on.
double gameSeconds = 0;
double GameSeconds() { return gameSeconds; }

class MainLine : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    engineSeconds = 0;
    gameSeconds = 0;
    set_clock_source(EngineSeconds);
    OthelloClock::SetTimeSource(GameSeconds);
  }
  void TearDown() override {
    OthelloClock::SetTimeSource(nullptr);
    set_clock_source(nullptr);
    ProgramFixture::TearDown();
  }

  // A new game in which the engine plays white at the level with its book and without randomness,
  // from the same random state, so that it answers the same positions with the same moves every
  // time it is given the same time; with the time limit given to each side (0 for none).
  void NewGameAgainstTheEngine(const Level &level, int seconds) {
    program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
    program->SetUseOpeningBook(true);
    program->SetBookRandomness(0);
    program->SetSearchLevel(level.midgame, level.exact, level.wld);
    program->SetTime(seconds, seconds);
    my_srandom(SEED);
    program->InitGameSession();
  }

  // A whole game of black's moves drawn from the seed and the engine's replies, saved; each side's
  // clock, when it runs, loses its time as the game goes.
  OthelloGame SavedGameOfTheEngineAsWhite(const Level &level, int seconds) {
    NewGameAgainstTheEngine(level, seconds);
    window->atEveryDispatch = [this] { gameSeconds += program->Searching() ? SECONDS_A_CALL_BACK : 0; };
    std::mt19937 random(SEED);
    while (!program->GetGame().IsGameOver()) {
      // Black's passes are made by the window when it is asked for them.
      const std::vector<OthelloMove> legal = LegalMoves(program->GetGame());
      if (legal.empty()) {
        ADD_FAILURE() << "black was not asked to pass";
        break;
      }
      const SquareType square = legal[random() % legal.size()].GetSquare();
      gameSeconds += SECONDS_A_MOVE;
      window->ClickSquare(square.row, square.column);
    }
    window->atEveryDispatch = nullptr;
    EXPECT_TRUE(program->SaveGame(GAME_FILE));
    return program->GetGame();
  }

  // The game shown replayed, broken off at its start and stepped through while the engine answers:
  // by a step forward pressed whenever the window waits, or held down, so that it also comes while
  // the window lets events run: as the session begins, while a position is shown and while the
  // engine searches. The presses made during searches.
  int StepThroughFromTheStart(bool held) {
    program->InitReplaySession();
    int pressesInSearches = 0;
    if (held)
      window->atEveryDispatch = [&] {
        pressesInSearches += program->Searching() ? 1 : 0;
        window->StepForward();
      };
    program->BreakReplay();
    EXPECT_EQ(program->GetMode(), GAME_MODE);
    for (int presses = 0; presses < 2 * OthelloGame::MAX_FILE_MOVES && program->CanStepForward(); presses++)
      window->StepForward();
    window->atEveryDispatch = nullptr;
    // No search ran inside another.
    EXPECT_EQ(window->deepestSleep, 1);
    return pressesInSearches;
  }

  // The whole game has been stepped through, and a save now writes all of it over its file.
  void ExpectTheWholeGameSteppedAndSaved(const OthelloGame &played, const char *file) {
    EXPECT_EQ(MovesOf(program->GetGame()), MovesOf(played));
    ExpectTheGameAsItStandsSaved(file);
  }

  // Nothing is left to step forward to, and a save writes the game as it stands over its file.
  void ExpectTheGameAsItStandsSaved(const char *file) {
    EXPECT_FALSE(program->CanStepForward());
    const std::string moves = MovesOf(program->GetGame());
    ASSERT_TRUE(program->SaveGame(file));
    OthelloGame saved;
    ASSERT_TRUE(saved.LoadGame(file));
    EXPECT_EQ(MovesOf(saved), moves);
    EXPECT_TRUE(warnings.empty());
  }

  // The moves as text ("f5 d6 ..."), which the failures show; all of them, or the first so many.
  static std::string MovesOf(const OthelloGame &game, int count = OthelloGame::MAX_FILE_MOVES) {
    std::string text;
    for (int n = 1; n <= game.GetNumberOfMoves() && n <= count; n++)
      text += game.GetMove(n).GetMoveString() + " ";
    return text;
  }
};

// The engine's replies in the game: some from the book, then its searches. In a program started
// afresh the game is loaded and stepped through from its start. The file holds the game as saved,
// or its moves alone, as a game typed in has them: the engine's replies then bring evaluations that
// the game's moves lack.
TEST_F(MainLine, AGameOfTheEngineIsSteppedThroughAgainstItToItsEnd) {
  const OthelloGame played = SavedGameOfTheEngineAsWhite(DEPTH_LEVEL, 0);
  bool bookReply = false;
  bool searchedReply = false;
  OthelloGame movesAlone;
  for (int n = 1; n <= played.GetNumberOfMoves(); n++) {
    const OthelloMove &move = played.GetMove(n);
    if (move.GetColor() == WHITE_COLOR && !move.IsPass())
      (move.GetEvalInfo().book ? bookReply : searchedReply) = true;
    movesAlone.MakeMove(OthelloMove(move.GetSquare(), move.GetColor()), true);
  }
  ASSERT_TRUE(bookReply && searchedReply) << MovesOf(played);
  ASSERT_TRUE(movesAlone.SaveGame(MOVES_FILE));

  const struct {
    const char *file;
    bool held;
  } cases[] = {{GAME_FILE, false}, {MOVES_FILE, false}, {MOVES_FILE, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.held ? ", step forward held down" : ", step forward pressed"));
    StartProgram();
    NewGameAgainstTheEngine(DEPTH_LEVEL, 0);
    ASSERT_TRUE(program->LoadGame(c.file));
    const int pressesInSearches = StepThroughFromTheStart(c.held);
    EXPECT_EQ(pressesInSearches > 0, c.held);
    ExpectTheWholeGameSteppedAndSaved(played, c.file);
  }
}

// At the time-dependent level of a blitz game the engine searches for as long as its time allows. A
// game file keeps no clock: the loaded game has none, whatever the time limits, so the engine is
// given the time of a game without a clock, as when it played the game without one, and answers
// with the game's moves again; no clock runs out. The pause after each move and the forced moves
// played for the user let events run as well.
TEST_F(MainLine, AtTheTimedLevelALoadedGameIsSteppedThroughToItsEnd) {
  const OthelloGame played = SavedGameOfTheEngineAsWhite(TIMED_LEVEL, 0);
  StartProgram();
  NewGameAgainstTheEngine(TIMED_LEVEL, BLITZ_SECONDS);
  program->SetPause(1);
  window->autoForcedMoves = true;
  ASSERT_TRUE(program->LoadGame(GAME_FILE));
  EXPECT_FALSE(program->GetGame().GetClock().IsActive());
  EXPECT_GT(StepThroughFromTheStart(true), 0);
  ExpectTheWholeGameSteppedAndSaved(played, GAME_FILE);
  EXPECT_EQ(window->announcements, 1);
}

// A blitz game at the time-dependent level replayed where it was played keeps its clocks as they
// were at its end, black's time run out and white on its last minute, and breaking off the replay
// does not give them back. Time run out ends nothing: the engine answers each step in the little
// time it has, and the steps stop only where an answer is not the game's move. The window then waits
// for the user with the game going on, and a save writes the game as it stands.
TEST_F(MainLine, WithTheClocksRunOutTheStepsStopOnlyWhereTheEngineLeavesTheGame) {
  const OthelloGame played = SavedGameOfTheEngineAsWhite(TIMED_LEVEL, BLITZ_SECONDS);
  OthelloClock &clock = program->GetGame().GetClock();
  ASSERT_TRUE(clock.BlackTimedOut());
  const int whiteSecondsLeft = clock.WhiteSecondsLeft();
  ASSERT_LE(whiteSecondsLeft, 60);
  const int announcements = window->announcements;
  StepThroughFromTheStart(true);
  EXPECT_TRUE(clock.BlackTimedOut());
  EXPECT_LE(clock.WhiteSecondsLeft(), whiteSecondsLeft);

  const OthelloGame &stepped = program->GetGame();
  const int last = stepped.GetNumberOfMoves();
  ASSERT_GT(last, 0);
  EXPECT_EQ(MovesOf(stepped, last - 1), MovesOf(played, last - 1));
  if (MovesOf(stepped) != MovesOf(played)) {
    EXPECT_EQ(stepped.GetLastMove().GetColor(), WHITE_COLOR);
    EXPECT_NE(stepped.GetLastMove().GetMoveString(), played.GetMove(last).GetMoveString());
    EXPECT_EQ(window->readiness, WAITING_FOR_USER);
    EXPECT_FALSE(window->shownGame.IsGameOver());
    EXPECT_EQ(window->announcements, announcements);
  }
  ExpectTheGameAsItStandsSaved(GAME_FILE);
}

}  // namespace
