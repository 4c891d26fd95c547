// Weighted mobility: weights by square and region, the strict early exit, odd lists.
#include "engine/mobility.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/bitboard.h"
#include "support/reference_othello.h"

namespace {

using reference::Board;

// A list of the given squares in order (regions from the solver's table).
class SquareList {
 public:
  // Each node points to the next one inside the same vector, which is never resized afterwards, so
  // the pointers stay valid. Squares outside 0..99 get region 0 instead of indexing
  // region_of_square.
  explicit SquareList(const std::vector<int> &squares) : nodes_(squares.size()) {
    for (std::size_t i = 0; i < squares.size(); i++) {
      nodes_[i].square = squares[i];
      nodes_[i].region = squares[i] >= 0 && squares[i] < 100 ? region_of_square[squares[i]] : 0;
      nodes_[i].next = i + 1 < squares.size() ? &nodes_[i + 1] : nullptr;
    }
  }
  // An empty list gives a null first node, which the empty-list test feeds to WeightedMobility.
  const EmptySquareNode *first() const { return nodes_.empty() ? nullptr : &nodes_[0]; }

 private:
  std::vector<EmptySquareNode> nodes_;
};

// Black is always the mover and white the opponent, each split into high and low halves. The
// temporary SquareList lives until the end of the full expression, so its nodes outlast the call.
int mobility(const Board &board, const std::vector<int> &squares, int mask, int cutoff) {
  const BoardBits my = split_bits(reference::bits_of(board, reference::black));
  const BoardBits opp = split_bits(reference::bits_of(board, reference::white));
  return WeightedMobility(SquareList(squares).first(), mask, my.high, my.low, opp.high, opp.low, cutoff);
}

// Black can take a1 (over b1) and h8 (over g8), nothing at d4.
Board corner_board() {
  // Squares are numbered 10*row + column, so 12 is b1, 13 is c1, 86 is f8 and 87 is g8.
  Board board = reference::empty_board();
  board[12] = reference::white;
  board[13] = reference::black;
  board[87] = reference::white;
  board[86] = reference::black;
  return board;
}

// The weight of a1 depends on whether mask shares a bit with a1's region: it is 247 with mask 0 or
// 2 and 259 with mask 1. With mask 8, exactly one of a1 and h8 gets the higher weight.
TEST(WeightedMobility, CornerWeightsDependOnTheRegionMask) {
  const Board board = corner_board();
  EXPECT_EQ(mobility(board, {11}, 0, 100000), 247);
  EXPECT_EQ(mobility(board, {11}, 1, 100000), 259);
  EXPECT_EQ(mobility(board, {11}, 2, 100000), 247);
  EXPECT_EQ(mobility(board, {11, 88}, 8, 100000), 247 + 259);
}

// An empty list gives 0, and squares with no move add nothing. A repeated square counts each time
// it appears. Border cells get region 0 and no move, so only 11 counts in the last list.
TEST(WeightedMobility, EmptyIllegalRepeatedAndBorderSquares) {
  const Board board = corner_board();
  EXPECT_EQ(mobility(board, {}, 0, 100000), 0);
  EXPECT_EQ(mobility(board, {44, 55, 33}, 0, 100000), 0);
  EXPECT_EQ(mobility(board, {11, 11}, 0, 100000), 2 * 247);
  EXPECT_EQ(mobility(board, {19, 0, 90, 11}, 0, 100000), 247);
}

// The sum is compared with the cutoff only after a square adds to it, and the scan stops only when
// the sum is above the cutoff. With cutoff 247, a1 gives 247, which is not above it, so h8 is
// added for 494. With cutoff 246 the scan stops at 247.
TEST(WeightedMobility, StopsOnlyWhenTheSumExceedsTheCutoff) {
  const Board board = corner_board();
  EXPECT_EQ(mobility(board, {44, 11, 88}, 0, 0), 247);
  EXPECT_EQ(mobility(board, {11, 88}, 0, 247), 2 * 247);
  EXPECT_EQ(mobility(board, {11, 88}, 0, 246), 247);
  EXPECT_EQ(mobility(board, {11, 88}, 0, 100000), 2 * 247);
}

TEST(WeightedMobility, MatchesAWeightedCountOfLegalMoves) {
  std::mt19937 random(5);
  for (int trial = 0; trial < 500; trial++) {
    // The share of empties cycles through 0.2, 0.32, 0.44, 0.56 and 0.68, and the mask through 0
    // to 15. The cutoff of 1 << 30 never stops the sum early.
    const Board board = reference::random_board(random, 0.2 + 0.6 * (trial % 5) / 5);
    std::vector<int> empties;
    for (int square : reference::squares())
      if (board[square] == reference::empty)
        empties.push_back(square);
    const int mask = trial % 16;
    int expected = 0;
    for (int square : empties)
      if (!reference::flipped_by(board, square, reference::black).empty())
        expected += mobility_weight[(region_of_square[square] & mask) != 0][square];
    ASSERT_EQ(mobility(board, empties, mask, 1 << 30), expected);
  }
}

}  // namespace
