// The engine adapter: translations to the engine's codes, the search time it gives, variation
// texts, the evaluation of all moves and the stable discs.
#include "model/Vorna.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "engine/eval_info.h"
#include "engine/globals.h"
#include "engine/pv.h"
#include "engine/timer.h"
#include "model/OthelloClock.h"

namespace {

double fakeSeconds = 0;
double FakeSeconds() { return fakeSeconds; }

// A standalone adapter: the controller without a window, the engine set up in the directory.
class VornaTest : public EngineDirectory {
 protected:
  void SetUp() override {
    EngineDirectory::SetUp();
    vorna = std::make_unique<Vorna>(&program);
    vorna->SetSearchLevel(2, 4, 4);
    vorna->SetMidgameRandomness(0);
  }
  void TearDown() override {
    vorna.reset();
    EngineDirectory::TearDown();
  }

  OthelloProgram program;
  std::unique_ptr<Vorna> vorna;
};

TEST_F(VornaTest, TranslatesPiecesColoursAndEvaluations) {
  EXPECT_EQ(vorna->ConvertColor(BLACK_COLOR), 0);
  EXPECT_EQ(vorna->ConvertColor(WHITE_COLOR), 2);
  EXPECT_EQ(vorna->ConvertDisc(BLACK_PIECE), 0);
  EXPECT_EQ(vorna->ConvertDisc(WHITE_PIECE), 2);
  EXPECT_EQ(vorna->ConvertDisc(EMPTY_PIECE), 1);
  EXPECT_EQ(vorna->ConvertDisc(static_cast<PieceType>(7)), 1);

  const EvaluationType engine = create_eval_info(EVAL_SELECTIVE, RESULT_WIN, 640, 0.8, 17, 1);
  const MoveEvaluationType converted = vorna->ConvertEvaluation(engine);
  EXPECT_EQ(converted.type, MoveEvaluationType::SELECTIVE);
  EXPECT_EQ(converted.result, MoveEvaluationType::WIN);
  EXPECT_EQ(converted.score, 640);
  EXPECT_DOUBLE_EQ(converted.probability, 0.8);
  EXPECT_EQ(converted.depth, 17);
  EXPECT_TRUE(converted.book);
}

TEST_F(VornaTest, LoadsThePositionIntoTheEngine) {
  OthelloGame game;
  game.MakeMove(OthelloMove(SquareType(5, 6), BLACK_COLOR), false);
  vorna->UpdateBoard(game.GetBoard(), WHITE_COLOR);
  EXPECT_EQ(disks_played, 1);
  EXPECT_EQ(board[56], 0);
  EXPECT_EQ(board[55], 0);
  EXPECT_EQ(board[11], 1);
  for (int cell : {0, 9, 10, 19, 90, 99})
    EXPECT_EQ(board[cell], 3) << cell;
}

TEST_F(VornaTest, SearchTimeFollowsTheClock) {
  OthelloClock::SetTimeSource(FakeSeconds);
  OthelloClock inactive;
  OthelloClock active;
  active.ResetClock(37, 300);
  EXPECT_EQ(vorna->SecondsForSearch(BLACK_COLOR, active), 37);
  EXPECT_EQ(vorna->SecondsForSearch(WHITE_COLOR, active), 300);
  // Depth levels are not limited by time without a clock.
  EXPECT_EQ(vorna->SecondsForSearch(BLACK_COLOR, inactive), Vorna::UNLIMITED_SECONDS);
  // A time-dependent level without a clock paces itself on a bounded budget.
  vorna->SetSearchLevel(64, 64, 64);
  EXPECT_EQ(vorna->SecondsForSearch(BLACK_COLOR, inactive), Vorna::UNCLOCKED_TIMED_SECONDS);
  EXPECT_EQ(vorna->SecondsForSearch(BLACK_COLOR, active), 37);
  OthelloClock::SetTimeSource(nullptr);
}

TEST_F(VornaTest, VariationTextShowsTheFirstEightMoves) {
  const int line[] = {56, -1, 46, 35, 64, 36, 53, 43, 34, 33, 65, 66};
  EXPECT_EQ(Vorna::VariationText(line, 3, true), "f5 -- f4");
  EXPECT_EQ(Vorna::VariationText(line, 12, true), "f5 -- f4 e3 d6 f3 c5 c4");
  EXPECT_EQ(Vorna::VariationText(line, 0, true), "");
}

TEST_F(VornaTest, ComputerMoveIsLegalWithItsVariation) {
  OthelloClock clock;
  const OthelloGame start;
  const OthelloMove move = vorna->GetComputerMove(start.GetBoard(), BLACK_COLOR, clock, false);
  EXPECT_TRUE(start.ValidMove(move));
  EXPECT_EQ(move.GetColor(), BLACK_COLOR);
  char variation[OthelloMove::TEXT_SIZE];
  move.GetPrincipalVariationString(variation, sizeof variation);
  EXPECT_EQ(std::string(variation).substr(0, 2), move.GetMoveString());
  EXPECT_EQ(vorna->GetPrincipalVariation(), variation);
}

TEST_F(VornaTest, EvaluatesEveryLegalMoveWithOneDepthAndTime) {
  const OthelloGame start;
  const OthelloMoveList moves = vorna->GetAllMoves(start.GetBoard(), BLACK_COLOR);
  ASSERT_EQ(moves.Size(), 4);
  for (int i = 0; i < moves.Size(); i++) {
    EXPECT_TRUE(start.ValidMove(moves[i]));
    EXPECT_EQ(moves[i].GetEvalDepth(), moves[0].GetEvalDepth());
    EXPECT_EQ(moves[i].GetMoveTime(), moves[0].GetMoveTime());
  }
  // The partial list reads the same scored moves, with their signature.
  int signature = -1;
  const OthelloMoveList partial = vorna->GetCurrentMoveList(&signature);
  ASSERT_EQ(partial.Size(), 4);
  int expected = 0;
  for (int i = 0; i < partial.Size(); i++) {
    const MoveEvaluationType evaluation = partial[i].GetEvalInfo();
    expected += 100000 + 1000 * evaluation.type + evaluation.depth;
    EXPECT_EQ(partial[i].GetSquare(), moves[i].GetSquare());
  }
  EXPECT_EQ(signature, expected);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(VornaTest, TimedLevelEvaluatesAtFixedDepthsWithAWarning) {
  vorna->SetSearchLevel(64, 64, 64);
  const OthelloGame start;
  // The shipped book holds all four first moves (one up to symmetry) or none of them.
  const int bookMoves = vorna->GetBookMoves(start.GetBoard(), BLACK_COLOR).Size();
  EXPECT_TRUE(bookMoves == 0 || bookMoves == 4) << bookMoves;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Time dependent search depths not applicable", 0), 0u);
}

// Thinking on the opponent's time: every reply of the side to move is thought about, a stop request
// left from an earlier search does not cut it short, and the adapter is free again afterwards
// while the pondering flag stays until it is stopped.
TEST_F(VornaTest, PondersTheAnswerToEveryReply) {
  const OthelloGame start;
  ColorType opponent = BLACK_COLOR;
  force_return = 1;
  vorna->PonderMove(start.GetBoard(), opponent);
  EXPECT_TRUE(vorna->IsPondering());
  EXPECT_EQ(vorna->CurrentWork(), EngineWork::IDLE);
  EXPECT_EQ(force_return, 0);
  EXPECT_EQ(get_ponder_move(), 0);
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      if (start.ValidMove(OthelloMove(SquareType(row, column), BLACK_COLOR))) {
        EXPECT_GE(ponder_depth[SquareType(row, column).GetIndex()], 1) << row << column;
      }
  // The line is the likeliest reply followed by the engine's answer to it.
  ASSERT_GE(pv_depth[0], 2);
  EXPECT_TRUE(start.ValidMove(OthelloMove(SquareType(pv[0][0]), BLACK_COLOR)));
  vorna->StopPondering();
  EXPECT_FALSE(vorna->IsPondering());
}

TEST_F(VornaTest, StabilityBoardKeepsOnlyStableDiscs) {
  const OthelloGame start;
  const OthelloBoard none = vorna->GetStabilityBoard(start.GetBoard(), BLACK_COLOR);
  EXPECT_EQ(none.GetNumberOfDiscs(), 0);
  OthelloBoard corner = start.GetBoard();
  corner.SetPiece(BLACK_PIECE, SquareType(1, 1));
  const OthelloBoard stable = vorna->GetStabilityBoard(corner, WHITE_COLOR);
  EXPECT_EQ(stable.GetNumberOfDiscs(), 1);
  EXPECT_EQ(stable.GetPiece(SquareType(1, 1)), BLACK_PIECE);
}

TEST_F(VornaTest, ResetClearsTheEnginesMoveColumns) {
  black_moves[3] = 45;
  white_moves[59] = 12;
  vorna->Reset();
  for (int i = 0; i < 60; i++) {
    EXPECT_EQ(black_moves[i], -1);
    EXPECT_EQ(white_moves[i], -1);
  }
}

}  // namespace
