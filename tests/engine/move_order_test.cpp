// Square order per ply, move-list helpers and the principal variation.
#include "engine/move_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/moves.h"
#include "engine/pv.h"
#include "test_position.h"

namespace {

class MoveOrderTest : public ::testing::Test {
 protected:
  // Each test starts from fresh tables and the start position, because the tests below write into
  // evals, move lists and the square orders.
  void SetUp() override {
    prepare_engine_tables();
    place_start_position();
  }

  // Writes only into the current ply's move list and adds no terminator, so callers pass the count
  // explicitly.
  static void set_list(const std::vector<int> &moves) {
    std::copy(moves.begin(), moves.end(), move_list[disks_played]);
  }
  static std::vector<int> list(int count) {
    return std::vector<int>(move_list[disks_played], move_list[disks_played] + count);
  }
};

// Sorting puts the highest evals first and keeps ties in list order: 43 and 65 (both 9), then 34
// and 56 (both 5). Selection instead swaps the best of the remaining entries into place. Picking
// 65 from index 3 into index 1 sends 43 to the end.
TEST_F(MoveOrderTest, SortingIsStableAndSelectionTakesTheFirstBest) {
  evals[0][34] = 5;
  evals[0][43] = 9;
  evals[0][56] = 5;
  evals[0][65] = 9;
  set_list({34, 43, 56, 65});
  sort_moves(4);
  EXPECT_EQ(list(4), (std::vector<int>{43, 65, 34, 56}));

  set_list({34, 43, 56, 65});
  EXPECT_EQ(select_move(0, 4), 43);
  EXPECT_EQ(list(4), (std::vector<int>{43, 34, 56, 65}));
  EXPECT_EQ(select_move(1, 4), 65);
  EXPECT_EQ(list(4), (std::vector<int>{43, 65, 56, 34}));
}

// Floating shifts the entries in front of the found move back by one and returns 1. A square
// beyond count, or one not in the list, returns 0 and leaves the list alone.
TEST_F(MoveOrderTest, FloatingAMoveToTheFront) {
  set_list({34, 43, 56, 65});
  EXPECT_EQ(float_move(56, 4), 1);
  EXPECT_EQ(list(4), (std::vector<int>{56, 34, 43, 65}));
  EXPECT_EQ(float_move(65, 3), 0) << "only the first count entries are searched";
  EXPECT_EQ(float_move(11, 4), 0);
  EXPECT_EQ(list(4), (std::vector<int>{56, 34, 43, 65}));
}

// Ply 3 is flagged as inherited, so ply 7, the same parity, copies ply 3's reversed order. A
// second call leaves ply 7 alone after ply 3 is rotated. Ply 6 has no flagged even ply before it,
// so it keeps the original order.
TEST_F(MoveOrderTest, InheritingTakesTheNearestInheritedPlyOfTheSameParity) {
  std::reverse(sorted_move_order[3], sorted_move_order[3] + 60);
  list_inherited[3] = 1;
  inherit_move_lists(7);
  EXPECT_TRUE(std::equal(sorted_move_order[7], sorted_move_order[7] + 60, sorted_move_order[3]));
  std::rotate(sorted_move_order[3], sorted_move_order[3] + 1, sorted_move_order[3] + 60);
  inherit_move_lists(7);
  EXPECT_NE(sorted_move_order[7][0], sorted_move_order[3][0]) << "a ply inherits once per game";
  inherit_move_lists(6);
  EXPECT_EQ(sorted_move_order[6][0], position_list[0]) << "no even ply has inherited";
}

TEST_F(MoveOrderTest, ReorderingMovesOccupiedSquaresBehindTheEmptyOnes) {
  // Fill every square but the last ten of the order.
  std::string cells(64, 'X');
  // The string index is (row-1)*8 + column-1 for square 10*row + column, which clears the ten
  // squares at the end of position_list.
  for (int place = 50; place < 60; place++) {
    const int square = position_list[place];
    cells[(square / 10 - 1) * 8 + square % 10 - 1] = '-';
  }
  place_position(cells, BLACK_SQUARE);
  reorder_move_list(disks_played);
  const int *row = sorted_move_order[disks_played];
  // The test expects the first 24 entries unchanged, then the ten empty squares, then the other 26
  // occupied squares in their old relative order.
  EXPECT_TRUE(std::equal(row, row + 24, position_list.begin()));
  EXPECT_TRUE(std::equal(row + 24, row + 34, position_list.begin() + 50));
  EXPECT_TRUE(std::equal(row + 34, row + 60, position_list.begin() + 24));
}

// The start position has two black discs and 60 empty squares.
TEST_F(MoveOrderTest, DiscCount) {
  EXPECT_EQ(disc_count(BLACK_SQUARE), 2);
  EXPECT_EQ(disc_count(EMPTY_SQUARE), 60);
}

// Black a3 takes a2; white, left with h7 alone, must pass; black h6 takes h7.
const char *const pass_position =
    "X-------"
    "O-------"
    "--------"
    "--------"
    "--------"
    "--------"
    "-------O"
    "-------X";

TEST_F(MoveOrderTest, CompletedLineShowsThePasses) {
  place_position(pass_position, BLACK_SQUARE);
  // The stored line holds only the two black moves, a3 (31) and h6 (68). Completing it must insert
  // -1 where white passes, and must leave the board and key as found.
  restore_pv(std::vector<int>{31, 68}.data(), 2);
  const std::string before = board_text();
  const std::uint32_t key = hash1;
  complete_pv(BLACK_SQUARE);
  EXPECT_EQ(std::vector<int>(full_pv, full_pv + full_pv_depth), (std::vector<int>{31, -1, 68}));
  EXPECT_EQ(board_text(), before);
  EXPECT_EQ(hash1, key);
}

// With a freshly made, empty table there is no entry to follow, so the expanded line is expected
// to stop after its first move. The key must be unchanged afterwards.
TEST_F(MoveOrderTest, ExpandingFromAnEmptyTableKeepsOnlyTheFirstMove) {
  init_hash(MIN_HASH_BITS);
  setup_hash(1);
  place_position(pass_position, BLACK_SQUARE);
  restore_pv(std::vector<int>{31, 68}.data(), 2);
  const std::uint32_t key = hash1;
  hash_expand_pv(BLACK_SQUARE, 0, SCORE_EXACT, 12345678);
  int line[64];
  int count;
  store_pv(line, &count);
  EXPECT_EQ(std::vector<int>(line, line + count), (std::vector<int>{31}));
  EXPECT_EQ(hash1, key);
  free_hash();
}

TEST_F(MoveOrderTest, ExpandingFollowsExactTableEntriesAcrossAPass) {
  init_hash(MIN_HASH_BITS);
  setup_hash(1);
  place_position(pass_position, BLACK_SQUARE);
  make_move(BLACK_SQUARE, 31, 1);
  // Flipping both colour keys reproduces the key of the position with black to move after white
  // passes, so the exact entry holding 68 is stored under that key.
  hash1 ^= hash_flip_color1;  // white passes
  hash2 ^= hash_flip_color2;
  add_hash(0, 0, 68, FROM_MIDGAME | SCORE_EXACT, 3, 0);
  unmake_move(BLACK_SQUARE, 31);
  restore_pv(std::vector<int>{31}.data(), 1);
  // Expansion must cross white's pass and reach the stored entry, giving a line of two moves with
  // h6 second.
  hash_expand_pv(BLACK_SQUARE, 0, SCORE_EXACT, 12345678);
  EXPECT_EQ(pv_depth[0], 2);
  EXPECT_EQ(pv[0][1], 68);
  free_hash();
}

TEST_F(MoveOrderTest, UnplayableLineIsAFatalError) {
  place_position(pass_position, BLACK_SQUARE);
  // a1 (11) holds a black disc, so the line cannot be played. Completing it ends the process with
  // code 1 and the error message.
  restore_pv(std::vector<int>{11}.data(), 1);
  EXPECT_EXIT(complete_pv(BLACK_SQUARE), ::testing::ExitedWithCode(1), "Error in PV completion");
}

}  // namespace
