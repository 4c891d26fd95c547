// Learning, negamax, analysis and the engine's other work cut into at random moments by what the
// window lets the user do meanwhile: a force, a close (taken or refused), a take-back, a click,
// another book command, a new level or book setting. After every step no stop request is left
// over and nothing the engine left unfinished shows: every evaluation a game holds lies within the
// board, the book in memory and the book file hold no impossible value, and the book file loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BookChecks.h"
#include "ProgramFixture.h"
#include "book/book_format.h"
#include "book/book_io.h"
#include "book/book_nodes.h"
#include "engine/constants.h"
#include "engine/globals.h"

namespace {

// A learning depth at which most of learning's searches call back.
constexpr int LEARNING_DEPTH = 10;
constexpr int STEPS = 16;

// The moves of the game whose evaluations show a value beyond the board or at its edge, which only
// a finished game won by 64 discs can have.
std::vector<std::string> ImpossibleEvaluations(const OthelloGame &game, const char *which) {
  std::vector<std::string> found;
  for (int n = 1; n <= game.GetNumberOfMoves(); n++) {
    const MoveEvaluationType evaluation = game.GetMove(n).GetEvalInfo();
    const bool wipeout = evaluation.type == MoveEvaluationType::EXACT;
    if (std::abs(evaluation.score) > WHOLE_BOARD_SCORE || (std::abs(evaluation.score) == WHOLE_BOARD_SCORE && !wipeout))
      found.push_back(std::string(which) + " move " + std::to_string(n) + ": " + std::to_string(evaluation.score));
  }
  return found;
}

class Interruptions : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    StartWithEmptyBook();
  }

  // Whatever the user does at one moment, chosen at random.
  std::function<void()> AnyInterruption() {
    switch (random() % 9) {
      case 0: return [this] { window->Force(); };
      case 1: return [this] { window->Close(); };
      case 2:
        return [this] {
          window->refuseClose = true;
          window->Close();
        };
      case 3: return [this] { window->TakeBack(); };
      case 4: return [this] { ClickFirstLegalMove(); };
      case 5: return [this] { program->LearnCurrentGame(); };
      case 6: return [this] { program->NegamaxBook(); };
      case 7: return [this] { program->SetUseOpeningBook(true); };
      default: return [this] { program->SetSearchLevel(DEEP - 1, 4, 4); };
    }
  }

  // One piece of work, cut into at the first, second or third call-back.
  void OneStep(int step) {
    window->refuseClose = false;
    window->duringSleep.clear();
    for (int quiet = static_cast<int>(random() % 3); quiet > 0; quiet--)
      window->duringSleep.push_back([] {});
    window->duringSleep.push_back(AnyInterruption());
    program->SetSearchLevel(DEEP, 4, 4);
    program->SetDeviationLevel(LEARNING_DEPTH);
    const int work = static_cast<int>(random() % 6);
    SCOPED_TRACE("step " + std::to_string(step) + ", work " + std::to_string(work));
    switch (work) {
      case 0:
        // Two games, learnt again and again: a game learnt before costs little.
        program->SetGame(RandomGame(static_cast<unsigned>(step % 2)));
        program->LearnCurrentGame();
        break;
      case 1: program->NegamaxBook(); break;
      case 2:
        program->SetGame(RandomGame(static_cast<unsigned>(step)));
        program->InitAnalysisSession();
        break;
      case 3:
        program->SetGame(RandomGame(static_cast<unsigned>(step)));
        program->InitRetrogradSession();
        break;
      case 4: program->InitPracticeSession(); break;
      default:
        program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
        program->InitGameSession();
        ClickFirstLegalMove();
        break;
    }
    if (window->destroyed)
      StartProgram();
    else
      program->InitGameSession();
    CheckInvariant();
  }

  void CheckInvariant() {
    // A stop request ends with the search it was made in: none is left for the next one.
    EXPECT_EQ(force_return, 0);
    EXPECT_EQ(BookFaults(), std::vector<std::string>{});
    EXPECT_EQ(ImpossibleEvaluations(program->GetGame(), "game"), std::vector<std::string>{});
    EXPECT_EQ(ImpossibleEvaluations(program->GetReplayGame(), "replay"), std::vector<std::string>{});
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(read_whole_file("book.bin", bytes));
    std::vector<BookNode> nodes;
    std::string error;
    ASSERT_TRUE(decode_binary_book(bytes, nodes, error)) << error;
    for (const BookNode &node : nodes)
      EXPECT_EQ(NodeFault(node), "");
    EXPECT_EQ(FileLines("error.log"), std::vector<std::string>{});
  }

  std::mt19937 random{30};
};

TEST_F(Interruptions, NothingUnfinishedShowsOrIsKept) {
  for (int step = 0; step < STEPS; step++)
    OneStep(step);
}

}  // namespace
