// What the book keeps and what the analysis shows after searches that were stopped: a stopped
// search has no value, so nothing it unwinds with reaches a book node, a learnt line, the negamax
// or an analysis line; and a book that holds impossible values is reported, never believed and
// mended by the next negamax.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BookChecks.h"
#include "ProgramFixture.h"
#include "book/book_nodes.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "support/FaultCases.h"

namespace {

class BookValues : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    StartWithEmptyBook();
  }
  // A finished game analysed backwards at a depth that calls back, and the analysis stopped by the
  // user in its first search long enough to call back.
  void StopRetrogradeAnalysis() {
    program->SetComputerFunction(INACTIVE_FUNCTION);
    program->InitGameSession();
    program->SetGame(FinishedGame());
    program->SetSearchLevel(DEEP, 4, 4);
    window->duringSleep.push_back([this] { window->Force(); });
    program->InitRetrogradSession();
    ASSERT_TRUE(window->duringSleep.empty()) << "the analysis never called back";
    ASSERT_TRUE(program->GetGame().IsLearnable());
  }
  int BookSize() const { return book.book_size; }

  // The book that learning the game gives in a program just started with an empty book, nothing
  // searched or stopped before.
  std::vector<BookNode> LearntAlone(const OthelloGame &game, int depth) {
    StartWithEmptyBook();
    // The engine's globals outlive the program in the test: as in a new process, nothing is stopped.
    force_return = 0;
    program->SetComputerFunction(INACTIVE_FUNCTION);
    program->InitGameSession();
    program->SetGame(game);
    program->SetDeviationLevel(depth);
    program->LearnCurrentGame();
    return BookNodes();
  }

  // Takes the searched alternatives of unsolved positions out of the book in memory, for a
  // negamax to search again.
  static void ForgetAlternatives() {
    for (int i = 0; i < book.book_size; i++)
      if (!(book.node[i].flags & NODE_SOLVED) && book.node[i].alt_score != UNSET_SCORE) {
        book.node[i].alt_score = UNSET_SCORE;
        book.node[i].alt_move = NO_ALTERNATIVE;
      }
  }
};

// Learning searches deep enough to be deterministic with no noise; whatever was stopped before
// leaves no trace in what it learns.
constexpr int LEARNING_DEPTH = 4;

TEST_F(BookValues, LearningAfterAStoppedAnalysisLearnsAsIfNothingHadStopped) {
  StopRetrogradeAnalysis();
  program->SetDeviationLevel(LEARNING_DEPTH);
  program->LearnCurrentGame();
  const std::vector<BookNode> learnt = BookNodes();
  EXPECT_GT(learnt.size(), 1u) << "the game was not learnt";
  EXPECT_EQ(BookFaults(), std::vector<std::string>{});
  // What was written is what was learnt: the next start reads it back and reports nothing.
  StartProgram();
  EXPECT_EQ(DifferentNodes(BookNodes(), learnt), std::vector<std::string>{});
  EXPECT_EQ(FileLines("error.log"), std::vector<std::string>{});
  EXPECT_EQ(DifferentNodes(learnt, LearntAlone(FinishedGame(), LEARNING_DEPTH)), std::vector<std::string>{});
}

TEST_F(BookValues, NegamaxAfterAStoppedAnalysisSearchesAsIfNothingHadStopped) {
  const std::vector<BookNode> learnt = LearntAlone(FinishedGame(), LEARNING_DEPTH);
  StopRetrogradeAnalysis();
  ForgetAlternatives();
  program->SetDeviationLevel(LEARNING_DEPTH);
  program->NegamaxBook();
  EXPECT_EQ(BookFaults(), std::vector<std::string>{});
  EXPECT_EQ(DifferentNodes(BookNodes(), learnt), std::vector<std::string>{});
}

TEST_F(BookValues, AStopDuringLearningIsRefusedAndLeavesNoTrace) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  program->SetGame(FinishedGame());
  program->SetDeviationLevel(DEEP / 2);
  window->duringSleep.push_back([this] {
    window->Force();
    window->TakeBack();
  });
  program->LearnCurrentGame();
  EXPECT_TRUE(window->duringSleep.empty()) << "learning never called back";
  EXPECT_EQ(BookFaults(), std::vector<std::string>{});
  const std::vector<BookNode> learnt = BookNodes();
  EXPECT_EQ(DifferentNodes(learnt, LearntAlone(FinishedGame(), DEEP / 2)), std::vector<std::string>{});
}

TEST_F(BookValues, ADamagedBookIsReportedOnceNeverBelievedAndHealedByANegamax) {
  if (!RebuildDamagedBook(directory->path("book.bin")))
    GTEST_SKIP() << "the damaged book (../shared/cases/book-after-learning) cannot be rebuilt here";
  StartProgram();
  const std::vector<std::string> log = FileLines("error.log");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(directory->path("book.bin")), std::string::npos) << log[0];
  // The 6998 positions of the book it was made from that held estimates beyond the board, and the
  // 47 that the stopped searches left: 35 alternatives of the abort value, 12 overflowed solves.
  EXPECT_NE(log[0].find(" holds 7045 positions with impossible values"), std::string::npos) << log[0];
  EXPECT_EQ(BookFaults(), std::vector<std::string>{});
  // The game that was learnt, analysed through the book: no move shows a value from beyond the
  // board, let alone one at its edge.
  program->SetUseOpeningBook(true);
  program->SetSearchLevel(2, 4, 4);
  program->InitGameSession();
  ASSERT_TRUE(program->LoadGame((*FaultCase("book-after-learning") / "game.kvn").c_str()));
  program->InitAnalysisSession();
  const OthelloGame &analysed = program->GetReplayGame();
  for (int n = 1; n <= analysed.GetNumberOfMoves(); n++)
    EXPECT_LT(std::abs(analysed.GetMove(n).GetEvalInfo().score), WHOLE_BOARD_SCORE) << n;

  program->SetDeviationLevel(1);
  program->NegamaxBook();
  int unvalued = 0;
  for (int i = 0; i < BookSize(); i++)
    unvalued += has_value(book.node[i]) ? 0 : 1;
  EXPECT_EQ(unvalued, 0);
  // Healed: the book written holds no impossible value, and the next start reports nothing new.
  StartProgram();
  EXPECT_EQ(FileLines("error.log").size(), 1u);
}

}  // namespace
