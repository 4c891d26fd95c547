// Stable discs: edge tables, the cheap rule and the search, checked against an exhaustive
// search of every continuation on positions with few empty squares.
#include "engine/stable.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/bitboard.h"
#include "support/reference_othello.h"

namespace {

using reference::Board;

class StableDiscs : public ::testing::Test {
 protected:
  // The tables are built once for the whole suite and shared by all its tests.
  static void SetUpTestSuite() {
    init_bitboard();
    init_stable();
  }
};

// Squares whose disc some legal continuation (passes included) flips.
std::uint64_t ever_flipped(const Board &board, int side, bool passed = false) {
  // Recurses through every legal continuation and returns the union of all squares flipped
  // anywhere below; this grows quickly, so it is run only on positions with few empty squares.
  std::uint64_t flipped = 0;
  bool moved = false;
  for (int square : reference::squares()) {
    if (board[square] != reference::empty)
      continue;
    const std::vector<int> flips = reference::flipped_by(board, square, side);
    if (flips.empty())
      continue;
    moved = true;
    // Cell 10 * row + column maps to bit 8 * (row - 1) + (column - 1); cell 45 gives bit 28.
    for (int cell : flips)
      flipped |= std::uint64_t{1} << (8 * (cell / 10 - 1) + cell % 10 - 1);
    Board next = board;
    reference::play(next, square, side);
    flipped |= ever_flipped(next, 2 - side);
  }
  // If the side has no move it passes once and the opponent continues; a second pass ends the
  // game, which ends the recursion.
  if (!moved && !passed)
    flipped |= ever_flipped(board, 2 - side, true);
  return flipped;
}

// get_stable fills a 100-cell array; cells marked 1 become bits in the same layout as
// ever_flipped.
std::uint64_t marked_squares(const Board &board, int side) {
  int marks[100];
  get_stable(board.data(), side, marks);
  std::uint64_t bits = 0;
  for (int square : reference::squares())
    if (marks[square] == 1)
      bits |= std::uint64_t{1} << (8 * (square / 10 - 1) + square % 10 - 1);
  return bits;
}

TEST_F(StableDiscs, EdgeConfigurations) {
  // Index = 3280 + (sum of 3^j over white squares j) - (the same over black squares).
  EXPECT_EQ(edge_stability_mask[3280], 0);          // empty edge
  EXPECT_EQ(edge_stability_mask[3280 - 1], 1);      // black a1 alone
  EXPECT_EQ(edge_stability_mask[3280 + 1], 1);      // white a1 alone
  EXPECT_EQ(edge_stability_mask[3280 - 3], 0);      // black b1 alone
  // White c1 adds 9, while black a1 and b1 subtract 1 and 3; mask 3 marks the two black discs
  // anchored by the corner.
  EXPECT_EQ(edge_stability_mask[3280 + 9 - 4], 3);  // black a1 b1, white c1
  EXPECT_EQ(edge_stability_mask[0], 255);           // all black
  EXPECT_EQ(edge_black_weight[0], 1 + 1 + 6 * 2);
  EXPECT_EQ(edge_white_weight[0], 0);
  // 3^0 + ... + 3^7 = (3^8 - 1) / 2 = 3280, the index offset of the empty edge.
  EXPECT_EQ(ternary_of_bits[255], 3280);
}

TEST_F(StableDiscs, EdgeCountsDependOnlyOnThePosition) {
  std::mt19937 random(3);
  for (int trial = 0; trial < 200; trial++) {
    const Board board = reference::random_board(random, 0.4);
    const BoardBits black = split_bits(reference::bits_of(board, reference::black));
    const BoardBits white = split_bits(reference::bits_of(board, reference::white));
    // The four line indices are captured after the black count and compared after the white count,
    // so recounting the same position with the colours swapped must leave them unchanged.
    const int black_count = count_edge_stable(0, black.high, black.low, white.high, white.low);
    const int indices[4] = {row1_index, row8_index, col_a_index, col_h_index};
    const int white_count = count_edge_stable(2, white.high, white.low, black.high, black.low);
    EXPECT_EQ(indices[0], row1_index);
    EXPECT_EQ(indices[1], row8_index);
    EXPECT_EQ(indices[2], col_a_index);
    EXPECT_EQ(indices[3], col_h_index);
    // An edge count never exceeds the number of discs of that colour.
    EXPECT_LE(black_count, reference::count(board, reference::black));
    EXPECT_LE(white_count, reference::count(board, reference::white));
  }
}

TEST_F(StableDiscs, FullBoardIsStableAndALoneColourMarksEverything) {
  std::mt19937 random(4);
  // A density of 0.0 leaves no empty square, and on a full board every disc is stable.
  const Board full = reference::random_board(random, 0.0);
  const BoardBits black = split_bits(reference::bits_of(full, reference::black));
  const BoardBits white = split_bits(reference::bits_of(full, reference::white));
  // count_edge_stable runs before count_stable here, as it does in every test that calls
  // count_stable.
  count_edge_stable(0, black.high, black.low, white.high, white.low);
  EXPECT_EQ(count_stable(0, black.high, black.low, white.high, white.low), reference::count(full, reference::black));
  EXPECT_EQ(count_stable(2, white.high, white.low, black.high, black.low), reference::count(full, reference::white));
  EXPECT_EQ(marked_squares(full, reference::black), ~std::uint64_t{0});

  Board lone = reference::empty_board();
  lone[44] = lone[45] = reference::white;
  // Two white discs and no black ones: every one of the 64 bits is marked, empty squares included.
  EXPECT_EQ(marked_squares(lone, reference::white), ~std::uint64_t{0});
}

TEST_F(StableDiscs, CornerIsAlwaysStable) {
  Board board = reference::empty_board();
  board[11] = reference::black;
  board[12] = board[22] = board[21] = reference::white;
  board[44] = board[45] = reference::black;
  board[54] = board[55] = reference::white;
  // Bit 0 is a1; a corner disc surrounded by the opponent's discs is still marked.
  EXPECT_EQ(marked_squares(board, reference::black) & 1, 1u);
}

// On positions from random games the cheap rule and the search never call a flippable disc
// stable, and with up to four empty squares the search finds every stable disc.
TEST_F(StableDiscs, AgreesWithAnExhaustiveSearchOfContinuations) {
  std::mt19937 random(17);
  int checked = 0;
  for (int trial = 0; checked < 300; trial++) {
    // The number of empty squares cycles from 2 to 7.
    const int empties = 2 + trial % 6;
    Board board;
    int side;
    // A trial whose random game cannot reach the requested position is skipped and does not count
    // toward the 300 checks.
    if (!reference::random_game_position(random, empties, board, side))
      continue;
    checked++;
    const std::uint64_t black = reference::bits_of(board, reference::black);
    const std::uint64_t white = reference::bits_of(board, reference::white);
    // A disc is truly stable when it is on the board and no continuation ever flips it.
    const std::uint64_t truly_stable = (black | white) & ~ever_flipped(board, side);
    const BoardBits b = split_bits(black);
    const BoardBits w = split_bits(white);
    count_edge_stable(0, b.high, b.low, w.high, w.low);
    count_stable(0, b.high, b.low, w.high, w.low);
    count_stable(2, w.high, w.low, b.high, b.low);
    // The two last_*_stable results come from the two count_stable calls just above.
    const std::uint64_t cheap = join_bits(last_black_stable.high, last_black_stable.low) |
                                join_bits(last_white_stable.high, last_white_stable.low);
    // Three containments: the cheap rule within the truth, the search within the truth, and the
    // cheap rule within the search.
    EXPECT_EQ(cheap & ~truly_stable, 0u) << trial;
    const std::uint64_t searched = marked_squares(board, side);
    EXPECT_EQ(searched & ~truly_stable, 0u) << trial;
    EXPECT_EQ(cheap & ~searched, 0u) << trial;
    // The search is exact only up to four empty squares; with more it may miss some stable discs.
    if (empties <= 4) {
      EXPECT_EQ(searched, truly_stable) << trial;
    }
  }
}

}  // namespace
