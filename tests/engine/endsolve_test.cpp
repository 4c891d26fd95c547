// The endgame bitboard searches against a plain negamax on positions from random games.
#include "engine/endsolve.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/bitboard.h"
#include "engine/endlist.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/stable.h"
#include "support/reference_othello.h"
#include "test_position.h"

namespace {

using reference::Board;

// One search's answer: the score the solver returns and the square it left in solver_best_move.
struct Solved {
  int score;
  int best_move;
};

// Colours are 0 and 2, so 2 - side maps each colour to the other. For example, side 0 with 30
// discs against 20 gives 10.
int disc_difference(const Board &board, int side) {
  return reference::count(board, side) - reference::count(board, 2 - side);
}

// Discs of both colours are subtracted from 64, so 34 and 20 discs leave 10 empty squares.
int empty_count(const Board &board) { return 64 - reference::count(board, 0) - reference::count(board, 2); }

// The solver's empty list is read from the reference board's cells, and the two masks are split
// into halves for the high and low arguments. The empty count and the side's disc difference are
// derived from the same board.
Solved parity_solve(const Board &board, int side, int alpha, int beta) {
  build_empty_list(board.data());
  const BoardBits my = split_bits(reference::bits_of(board, side));
  const BoardBits opp = split_bits(reference::bits_of(board, 2 - side));
  // Cleared first so that a move left by an earlier call cannot be reported for this position.
  solver_best_move = 0;
  const int score = parity_ordered_search(my.high, my.low, opp.high, opp.low, alpha, beta, side, empty_count(board),
                                          disc_difference(board, side), 1);
  return Solved{score, solver_best_move};
}

// The empty squares in the order of the solver's list.
std::vector<int> listed_empties(const Board &board) {
  // The walk starts at empty_list_head.next, so the head itself is not taken as a square.
  build_empty_list(board.data());
  std::vector<int> squares;
  for (const EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next)
    squares.push_back(node->square);
  return squares;
}

// Hands the squares to the two-, three- or four-square solver in list order. The default branch is
// the four-square case.
int small_solve(const Board &board, int side, int alpha, int beta) {
  const std::vector<int> s = listed_empties(board);
  const BoardBits my = split_bits(reference::bits_of(board, side));
  const BoardBits opp = split_bits(reference::bits_of(board, 2 - side));
  const int diff = disc_difference(board, side);
  switch (s.size()) {
    case 2: return solve_last_two(my.high, my.low, opp.high, opp.low, s[0], s[1], alpha, beta, diff, 1);
    case 3: return solve_last_three(my.high, my.low, opp.high, opp.low, s[0], s[1], s[2], alpha, beta, diff, 1);
    default: return solve_last_four(my.high, my.low, opp.high, opp.low, s[0], s[1], s[2], s[3], alpha, beta, diff, 1);
  }
}

// A search result answers its window: exact inside it, a bound on the right side outside it.
void expect_answers_window(int result, int exact, int alpha, int beta) {
  // An exact score equal to alpha counts as a fail low. With exact 5 in window (-3, 2), the result
  // need only be at least 2.
  if (exact <= alpha)
    EXPECT_LE(result, alpha);
  else if (exact >= beta)
    EXPECT_GE(result, beta);
  else
    EXPECT_EQ(result, exact);
}

// The position as text for place_position.
std::string cells_of(const Board &board) {
  std::string cells;
  // One character per square in the order of reference::squares(): 'X' for black, 'O' for white,
  // '-' otherwise.
  for (int square : reference::squares())
    cells += board[square] == reference::black ? 'X' : (board[square] == reference::white ? 'O' : '-');
  return cells;
}

// The mobility-ordered search from the position placed on the engine board.
Solved mobility_solve(const Board &position, int side, int alpha, int beta) {
  // Unlike parity_solve, the position is also placed on the engine board, and the empty list is
  // built from that global board rather than the reference cells.
  place_position(cells_of(position), side);
  build_empty_list(board);
  const BoardBits my = split_bits(reference::bits_of(position, side));
  const BoardBits opp = split_bits(reference::bits_of(position, 2 - side));
  solver_best_move = 0;
  const int score = mobility_ordered_search(my.high, my.low, opp.high, opp.low, alpha, beta, side,
                                            empty_count(position), disc_difference(position, side), 1);
  return Solved{score, solver_best_move};
}

// SetUpTestSuite runs once for the suite, so the hash table and the move memory keep their entries
// from test to test.
class EndgameSolvers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    init_bitboard();
    init_stable();
    prepare_engine_tables();
    init_hash(16);
    setup_hash(1);
    // The suite starts with the move memory in its reset state.
    reset_move_memory();
  }
};

TEST_F(EndgameSolvers, SmallSolversMatchNegamax) {
  std::mt19937 random(31);
  int checked = 0;
  // Trials whose position cannot be made are skipped without counting, so 1500 positions are
  // always checked. trial % 3 cycles the argument through 2, 3 and 4.
  for (int trial = 0; checked < 1500; trial++) {
    Board board;
    int side;
    if (!reference::random_game_position(random, 2 + trial % 3, board, side))
      continue;
    checked++;
    const int exact = reference::exact_score(board, side);
    ASSERT_EQ(small_solve(board, side, -64, 64), exact) << trial;
    // random() % 40 - 20 gives alpha in -20..19, and beta lies 1 to 10 above it.
    const int alpha = static_cast<int>(random() % 40) - 20;
    const int beta = alpha + 1 + static_cast<int>(random() % 10);
    expect_answers_window(small_solve(board, side, alpha, beta), exact, alpha, beta);
  }
}

TEST_F(EndgameSolvers, ParitySearchMatchesNegamaxAndItsBestMoveAchievesTheScore) {
  std::mt19937 random(41);
  int checked = 0;
  for (int trial = 0; checked < 400; trial++) {
    Board board;
    int side;
    if (!reference::random_game_position(random, 2 + trial % 9, board, side))
      continue;
    checked++;
    const int exact = reference::exact_score(board, side);
    const Solved solved = parity_solve(board, side, -64, 64);
    ASSERT_EQ(solved.score, exact) << trial;
    Board after = board;
    // A positive return from play shows the reported best move is legal.
    ASSERT_GT(reference::play(after, solved.best_move, side), 0) << trial;
    // The move must reach the score: the opponent's exact score after it, negated, equals the
    // position's score.
    EXPECT_EQ(-reference::exact_score(after, 2 - side), exact) << trial;
    // The null window (-1, 1) must still tell a win from a non-win and a loss from a non-loss.
    EXPECT_EQ(parity_solve(board, side, -1, 1).score > 0, exact > 0) << trial;
    EXPECT_EQ(parity_solve(board, side, -1, 1).score < 0, exact < 0) << trial;
    const int alpha = static_cast<int>(random() % 40) - 20;
    const int beta = alpha + 1 + static_cast<int>(random() % 6);
    expect_answers_window(parity_solve(board, side, alpha, beta).score, exact, alpha, beta);
  }
}

// The table and the move memory must never change a result: every position is solved twice, the
// second time with the entries of the first, and once more with a narrow window.
TEST_F(EndgameSolvers, MobilityOrderedSearchMatchesNegamaxAndRestoresTheBoard) {
  std::mt19937 random(53);
  int checked = 0;
  for (int trial = 0; checked < 24; trial++) {
    Board position;
    int side;
    if (!reference::random_game_position(random, 9 + trial % 4, position, side))
      continue;
    checked++;
    const int exact = reference::exact_score(position, side);
    // Round 1 solves the same position again with the table and move memory filled by round 0, and
    // must give the same score.
    for (int round = 0; round < 2; round++) {
      const Solved solved = mobility_solve(position, side, -64, 64);
      ASSERT_EQ(solved.score, exact) << trial << " round " << round;
      EXPECT_EQ(board_text(), cells_of(position));
      // The keys are copied before determine_hash_values recomputes them from scratch. Equal keys
      // show the search restored the incremental hash keys.
      const std::uint32_t keys[2] = {hash1, hash2};
      determine_hash_values(side, board);
      EXPECT_EQ(keys[0], hash1);
      EXPECT_EQ(keys[1], hash2);
      if (round == 0) {
        Board after = position;
        ASSERT_GT(reference::play(after, solved.best_move, side), 0) << trial;
        EXPECT_EQ(-reference::exact_score(after, 2 - side), exact) << trial;
      }
    }
    EXPECT_EQ(mobility_solve(position, side, -1, 1).score > 0, exact > 0) << trial;
    EXPECT_EQ(mobility_solve(position, side, -1, 1).score < 0, exact < 0) << trial;
    const int alpha = static_cast<int>(random() % 30) - 15;
    // A window two wide leaves alpha + 1 as the only exact score inside it.
    expect_answers_window(mobility_solve(position, side, alpha, alpha + 2).score, exact, alpha, alpha + 2);
  }
}

// With h3, b4, c4, a6, f6, b7, c7, a8, e8 and h8 empty, the move memory's key of the occupied
// squares is 0, the key every entry has after a reset, whose move (none) is no empty square: the
// search must pass it over and still solve the position.
TEST_F(EndgameSolvers, RememberedMoveThatIsNoEmptySquareIsPassedOver) {
  // Squares are numbered 10 * row + column, so 38 is h3 and 88 is h8.
  const std::vector<int> empties = {38, 42, 43, 61, 66, 72, 73, 81, 85, 88};
  std::mt19937 random(3);
  int solved = 0;
  for (int trial = 0; solved < 12; trial++) {
    Board position = reference::empty_board();
    for (int square : reference::squares())
      position[square] = random() % 2 == 0 ? reference::black : reference::white;
    for (int square : empties)
      position[square] = reference::empty;
    const int side = trial % 2 == 0 ? reference::black : reference::white;
    // Positions where the side to move has no move are skipped and not counted.
    if (!reference::has_move(position, side))
      continue;
    const std::uint64_t occupied = ~reference::bits_of(position, reference::empty);
    const auto h = static_cast<std::uint32_t>(occupied >> 32);
    const auto l = static_cast<std::uint32_t>(occupied);
    // The move memory's key, computed from the high and low halves of the occupied mask, must be 0
    // for this set of empties, or the test would not reach the reset entry.
    ASSERT_EQ((h << 3) ^ (h >> 6) ^ (h >> 11) ^ (h >> 13) ^ (h >> 16) ^ (l << 4) ^ l ^ (l >> 3) ^ (l >> 5) ^ (l >> 11) ^
                  (l >> 16),
              0u);
    // Reset in each trial so the entry under key 0 is still the reset one, not a move stored by
    // the previous trial's search.
    reset_move_memory();
    place_position(cells_of(position), side);
    build_empty_list(board);
    const BoardBits my = split_bits(reference::bits_of(position, side));
    const BoardBits opp = split_bits(reference::bits_of(position, 2 - side));
    EXPECT_EQ(
        hashed_parity_search(my.high, my.low, opp.high, opp.low, -64, 64, side, 10, disc_difference(position, side), 1),
        reference::exact_score(position, side))
        << trial;
    solved++;
  }
}

// Two empty squares (g8, h8) where neither side can move: the lead takes the empty squares.
TEST_F(EndgameSolvers, FinishedGameGivesTheEmptySquaresToTheWinner) {
  // Black discs only off every line through g8 and h8, so no run can be flipped.
  const std::vector<int> off_the_lines = {12, 13, 14, 15, 16, 23, 24, 25, 26, 31, 34, 35, 36, 41, 42,
                                          45, 46, 51, 52, 53, 56, 61, 62, 63, 64, 71, 72, 73, 74, 75};
  // Black's disc count, the side to move, and the expected score from that side's view.
  struct Case {
    int black_discs;
    int side;
    int expected;
  };
  // With 26 black against 36 white, black is 10 behind and the two empties go to white: -12. With
  // 30 against 32: -2 - 2 = -4.
  for (const Case c :
       {Case{26, reference::black, -12}, Case{26, reference::white, 12}, Case{30, reference::black, -4}}) {
    Board board = reference::empty_board();
    for (int square : reference::squares())
      board[square] = reference::white;
    board[87] = board[88] = reference::empty;
    for (int i = 0; i < c.black_discs; i++)
      board[off_the_lines[i]] = reference::black;
    // Neither side can move, so the solver must score a finished game rather than play a move.
    ASSERT_FALSE(reference::has_move(board, reference::black));
    ASSERT_FALSE(reference::has_move(board, reference::white));
    const BoardBits my = split_bits(reference::bits_of(board, c.side));
    const BoardBits opp = split_bits(reference::bits_of(board, 2 - c.side));
    EXPECT_EQ(solve_last_two(my.high, my.low, opp.high, opp.low, 87, 88, -64, 64, disc_difference(board, c.side), 1),
              c.expected)
        << c.black_discs;
  }
}

}  // namespace
