// The main line along which a step forward goes, against the engine: a game that the engine played
// as white, loaded, replayed and broken off at its start, is stepped through again, the engine
// answering every step. Each answer that is the game's own move, from the book or from a search,
// keeps the rest of the game to step through, and a save at its end keeps all of it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "engine/myrandom.h"

namespace {

constexpr const char *GAME_FILE = "game.kvn";
constexpr const char *MOVES_FILE = "moves.kvn";
// The seed of black's moves and of the engine's draws among equal book moves.
constexpr unsigned SEED = 3;

class MainLine : public ProgramFixture {
 protected:
  // A new game in which the engine plays white with its book and without randomness, from the same
  // random state, so that it answers the same positions with the same moves every time; deep
  // enough for its searches to call back.
  void NewGameAgainstTheEngine() {
    program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
    program->SetUseOpeningBook(true);
    program->SetBookRandomness(0);
    program->SetSearchLevel(8, 6, 6);
    my_srandom(SEED);
    program->InitGameSession();
  }

  // A whole game of black's moves drawn from the seed and the engine's replies, saved.
  OthelloGame SavedGameOfTheEngineAsWhite() {
    NewGameAgainstTheEngine();
    std::mt19937 random(SEED);
    while (!program->GetGame().IsGameOver()) {
      // Black's passes are made by the window when it is asked for them.
      const std::vector<OthelloMove> legal = LegalMoves(program->GetGame());
      const SquareType square = legal[random() % legal.size()].GetSquare();
      window->ClickSquare(square.row, square.column);
    }
    EXPECT_TRUE(program->SaveGame(GAME_FILE));
    return program->GetGame();
  }

  // The moves as text ("f5 d6 ..."), which the failures show.
  static std::string MovesOf(const OthelloGame &game) {
    std::string text;
    for (int n = 1; n <= game.GetNumberOfMoves(); n++)
      text += game.GetMove(n).GetMoveString() + " ";
    return text;
  }
};

// The engine's replies in the game: some from the book, then its searches. In a program started
// afresh the game is loaded and stepped through from its start while the engine answers, by a step
// forward pressed whenever the window waits, or held down, so that it also comes while the window
// lets events run: as the session begins, while a position is shown and while the engine searches.
// The file holds the game as saved, or its moves alone, as a game typed in has them: the engine's
// replies then bring evaluations that the game's moves lack.
TEST_F(MainLine, AGameOfTheEngineIsSteppedThroughAgainstItToItsEnd) {
  const OthelloGame played = SavedGameOfTheEngineAsWhite();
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
    NewGameAgainstTheEngine();
    ASSERT_TRUE(program->LoadGame(c.file));
    program->InitReplaySession();
    int pressesInSearches = 0;
    if (c.held)
      window->atEveryDispatch = [&] {
        pressesInSearches += program->Searching() ? 1 : 0;
        window->StepForward();
      };
    program->BreakReplay();
    ASSERT_EQ(program->GetMode(), GAME_MODE);
    for (int presses = 0; presses < 2 * played.GetNumberOfMoves() && program->CanStepForward(); presses++)
      window->StepForward();
    window->atEveryDispatch = nullptr;

    EXPECT_EQ(MovesOf(program->GetGame()), MovesOf(played));
    EXPECT_FALSE(program->CanStepForward());
    EXPECT_EQ(pressesInSearches > 0, c.held);
    // No search ran inside another.
    EXPECT_EQ(window->deepestSleep, 1);
    // A save now writes the whole game over its file.
    ASSERT_TRUE(program->SaveGame(c.file));
    OthelloGame saved;
    ASSERT_TRUE(saved.LoadGame(c.file));
    EXPECT_EQ(MovesOf(saved), MovesOf(played));
    EXPECT_TRUE(warnings.empty());
  }
}

}  // namespace
