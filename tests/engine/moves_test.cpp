// Move generation, flips and make/unmake against an independent plain-loop reference.
#include "engine/moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/constants.h"
#include "engine/doflip.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/move_order.h"
#include "test_position.h"

namespace {

// The reference board: an 8 x 8 array indexed [row][column] from 0, holding 'X', 'O' or '.'.
using Grid = std::array<std::array<char, 8>, 8>;

// Engine cells are numbered 10*(r+1) + c+1, so grid cell (0, 0) is square 11 and (7, 7) is square
// 88.
Grid grid_of_engine_board() {
  Grid grid;
  for (int r = 0; r < 8; r++) {
    for (int c = 0; c < 8; c++) {
      const int cell = board[10 * (r + 1) + c + 1];
      grid[r][c] = cell == BLACK_SQUARE ? 'X' : (cell == WHITE_SQUARE ? 'O' : '.');
    }
  }
  return grid;
}

// Squares the reference flips for a disc of mover at (row, column): every line of opponent
// discs closed by a disc of mover, checked with explicit bounds.
std::vector<std::pair<int, int>> reference_flips(const Grid &grid, int row, int column, char mover) {
  std::vector<std::pair<int, int>> flips;
  // An occupied cell flips nothing, so callers can test every cell without first checking that it
  // is empty.
  if (grid[row][column] != '.')
    return flips;
  const char opponent = mover == 'X' ? 'O' : 'X';
  for (int dr = -1; dr <= 1; dr++) {
    for (int dc = -1; dc <= 1; dc++) {
      if (dr == 0 && dc == 0)
        continue;
      // Opponent discs are gathered along one direction. They count only if the run is non-empty
      // and the cell just past it is inside the board and holds a disc of mover. A run that
      // reaches the edge or an empty cell is dropped.
      std::vector<std::pair<int, int>> run;
      int r = row + dr;
      int c = column + dc;
      while (r >= 0 && r < 8 && c >= 0 && c < 8 && grid[r][c] == opponent) {
        run.emplace_back(r, c);
        r += dr;
        c += dc;
      }
      if (!run.empty() && r >= 0 && r < 8 && c >= 0 && c < 8 && grid[r][c] == mover)
        flips.insert(flips.end(), run.begin(), run.end());
    }
  }
  return flips;
}

// Cells are visited row by row, so the square numbers come out ascending. That is why the
// generated list is sorted before the two are compared.
std::vector<int> reference_moves(const Grid &grid, char mover) {
  std::vector<int> moves;
  for (int r = 0; r < 8; r++) {
    for (int c = 0; c < 8; c++) {
      if (!reference_flips(grid, r, c, mover).empty())
        moves.push_back(10 * (r + 1) + c + 1);
    }
  }
  return moves;
}

char mover_char(int side) { return side == BLACK_SQUARE ? 'X' : 'O'; }

std::vector<int> generated_moves(int side) {
  generate_all(side);
  return std::vector<int>(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
}

// Places of the moves in the ply's square order must increase.
bool in_square_order(const std::vector<int> &moves) {
  // place is a square's position in this ply's order. A square missing from the order gets 60, the
  // end. is_sorted then checks that the generated moves never go back in that order.
  const int *order = sorted_move_order[disks_played];
  const auto place = [order](int square) { return std::find(order, order + 60, square) - order; };
  return std::is_sorted(moves.begin(), moves.end(), [&](int a, int b) { return place(a) < place(b); });
}

class MovesTest : public ::testing::Test {
 protected:
  void SetUp() override { prepare_engine_tables(); }
};

TEST_F(MovesTest, StartPositionListsTheFourMovesInSquareOrder) {
  place_start_position();
  generate_all(BLACK_SQUARE);
  EXPECT_EQ(move_count[0], 4);
  EXPECT_EQ(std::vector<int>(move_list[0], move_list[0] + 5), (std::vector<int>{34, 43, 56, 65, -1}));
}

// Plays random games; at every position the generator, the flips, the disc counts and the keys
// agree with the reference, and taking every move back restores each earlier state exactly.
TEST_F(MovesTest, RandomGamesAgreeWithTheReferenceAndUnwindExactly) {
  std::mt19937 random(20240611);
  for (int game = 0; game < 300; game++) {
    place_start_position();
    // Each step records what held just before its move: the board text, both keys and the flip
    // stack pointer. Unwinding can then be checked step by step.
    struct Step {
      int side, square;
      std::string before;
      std::uint32_t key1, key2;
      int **stack;
    };
    std::vector<Step> played;
    int side = BLACK_SQUARE;
    for (int passes = 0; passes < 2;) {
      const Grid grid = grid_of_engine_board();
      const std::vector<int> expected = reference_moves(grid, mover_char(side));
      std::vector<int> moves = generated_moves(side);
      ASSERT_TRUE(in_square_order(moves));
      std::sort(moves.begin(), moves.end());
      ASSERT_EQ(moves, expected) << board_text();
      // count_all, given the number of empty squares, must report the same number of moves as the
      // reference.
      ASSERT_EQ(count_all(side, 60 - disks_played), static_cast<int>(expected.size()));
      if (expected.empty()) {
        passes++;
        side = opponent_of(side);
        // A pass plays no move, so the keys are recomputed from scratch for the new side to move.
        // A pass is not recorded, so unwinding never undoes one.
        determine_hash_values(side, board);
        continue;
      }
      passes = 0;
      const int square = expected[random() % expected.size()];
      const auto flips = reference_flips(grid, square / 10 - 1, square % 10 - 1, mover_char(side));
      played.push_back({side, square, board_text(), hash1, hash2, flip_stack});
      const int black = piece_count[BLACK_SQUARE][disks_played];
      const int white = piece_count[WHITE_SQUARE][disks_played];

      // make_move returns the number of discs flipped, which must equal the reference's count.
      ASSERT_EQ(make_move(side, square, 1), static_cast<int>(flips.size()));
      Grid after = grid;
      after[square / 10 - 1][square % 10 - 1] = mover_char(side);
      for (auto [r, c] : flips)
        after[r][c] = mover_char(side);
      ASSERT_EQ(grid_of_engine_board(), after);
      const int gained = static_cast<int>(flips.size());
      // The mover gains the flipped discs plus the placed one, and the opponent loses the flipped
      // discs. With 3 flips, for example, the mover goes up by 4 and the opponent down by 3.
      EXPECT_EQ(piece_count[side][disks_played], (side == BLACK_SQUARE ? black : white) + gained + 1);
      EXPECT_EQ(piece_count[opponent_of(side)][disks_played], (side == BLACK_SQUARE ? white : black) - gained);
      const std::uint32_t key1 = hash1;
      const std::uint32_t key2 = hash2;
      // The keys computed from scratch for the opponent, now to move, must equal the ones
      // make_move updated step by step.
      determine_hash_values(opponent_of(side), board);
      ASSERT_EQ(key1, hash1);
      ASSERT_EQ(key2, hash2);
      side = opponent_of(side);
    }
    // Taking the moves back in reverse order must restore, at each step, the board, both keys and
    // the flip stack pointer recorded before that move.
    for (auto step = played.rbegin(); step != played.rend(); ++step) {
      unmake_move(step->side, step->square);
      ASSERT_EQ(board_text(), step->before);
      ASSERT_EQ(hash1, step->key1);
      ASSERT_EQ(hash2, step->key2);
      ASSERT_EQ(flip_stack, step->stack);
    }
    // Passes were never recorded, so after every move is taken back the ply count is back at zero.
    ASSERT_EQ(disks_played, 0);
  }
}

// Counts leaf positions. Unlike the midgame negamax, a pass here uses up a ply. A second pass in a
// row ends the line and counts as one leaf.
std::uint64_t perft(int side, int depth, bool passed) {
  if (depth == 0)
    return 1;
  generate_all(side);
  const int count = move_count[disks_played];
  if (count == 0)
    return passed ? 1 : perft(opponent_of(side), depth - 1, true);
  int moves[64];
  std::copy(move_list[disks_played], move_list[disks_played] + count, moves);
  std::uint64_t leaves = 0;
  for (int i = 0; i < count; i++) {
    make_move(side, moves[i], 1);
    leaves += perft(opponent_of(side), depth - 1, false);
    unmake_move(side, moves[i]);
  }
  return leaves;
}

TEST_F(MovesTest, LeafCountsFromTheStartPosition) {
  const std::uint64_t expected[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216};
  place_start_position();
  for (int depth = 1; depth <= 8; depth++)
    EXPECT_EQ(perft(BLACK_SQUARE, depth, false), expected[depth - 1]) << depth << " plies";
}

// Variants 0 and 1 play with make_move, passing the variant as its last argument, and variant 2
// plays without keys. Each must restore the board, the ply, both keys and the flip stack.
TEST_F(MovesTest, MakeAndUnmakeRestoreEverythingWithAndWithoutKeys) {
  place_position(
      "--------"
      "--XOO---"
      "-OOOXO--"
      "--OXXXO-"
      "--OXOX--"
      "---OOO--"
      "--------"
      "--------",
      BLACK_SQUARE);
  const std::string before = board_text();
  const std::uint32_t key1 = hash1;
  const std::uint32_t key2 = hash2;
  int **const stack = flip_stack;
  generate_all(BLACK_SQUARE);
  const std::vector<int> moves(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
  ASSERT_GT(moves.size(), 3u);
  for (int square : moves) {
    for (int variant = 0; variant < 3; variant++) {
      const int played = disks_played;
      if (variant == 2) {
        ASSERT_GT(make_move_no_hash(BLACK_SQUARE, square), 0);
        EXPECT_EQ(hash1, key1) << "keys stay untouched";
        unmake_move_no_hash(BLACK_SQUARE, square);
      } else {
        ASSERT_GT(make_move(BLACK_SQUARE, square, variant), 0);
        EXPECT_EQ(disks_played, played + 1);
        unmake_move(BLACK_SQUARE, square);
      }
      EXPECT_EQ(board_text(), before);
      EXPECT_EQ(disks_played, played);
      EXPECT_EQ(hash1, key1);
      EXPECT_EQ(hash2, key2);
      EXPECT_EQ(flip_stack, stack);
    }
  }
}

TEST_F(MovesTest, IllegalMoveChangesNothing) {
  place_start_position();
  const std::uint32_t key1 = hash1;
  int **const stack = flip_stack;
  // 44 and 45 are occupied, and a1 and c3 flip nothing for black at the start, so each make
  // routine must return 0 without touching any state.
  for (int square : {11, 33, 44, 45}) {
    EXPECT_EQ(make_move(BLACK_SQUARE, square, 1), 0);
    EXPECT_EQ(make_move_no_hash(BLACK_SQUARE, square), 0);
  }
  EXPECT_EQ(disks_played, 0);
  EXPECT_EQ(hash1, key1);
  EXPECT_EQ(flip_stack, stack);
  // The text lists the 64 cells row by row, so white sits on d4 and e5 and black on e4 and d5.
  EXPECT_EQ(board_text(), "---------------------------OX------XO---------------------------");
}

TEST_F(MovesTest, RunsArePushedByDirectionInClassOrderFarEndFirst) {
  // Black plays d4 (a centre square, class 5: -11, -10, -9, +1, +11, +10, +9, -1) and closes a run
  // upwards (d3, d2), to the right (e4, f4) and to the left (c4).
  place_position(
      "---X----"
      "---O----"
      "---O----"
      "-XO-OOX-"
      "--------"
      "--------"
      "--------"
      "--------",
      BLACK_SQUARE);
  int **const start = flip_stack;
  // The pushed entries point into board, so subtracting board gives the square. Upwards (-10)
  // comes before +1 in the class order, and -1 comes last. Each run is pushed far end first: 24
  // before 34, and 46 before 45.
  ASSERT_EQ(make_move(BLACK_SQUARE, 44, 1), 5);
  std::vector<int> pushed;
  for (int **entry = start; entry < flip_stack; entry++)
    pushed.push_back(static_cast<int>(*entry - board));
  EXPECT_EQ(pushed, (std::vector<int>{24, 34, 46, 45, 43}));
}

TEST_F(MovesTest, RunsToTheCornerFlipAndOpenRunsDoNot) {
  // From a1 along the diagonal: b2..g7 white and h8 black flips all six.
  place_position(
      "--------"
      "-O------"
      "--O-----"
      "---O----"
      "----O---"
      "-----O--"
      "------O-"
      "-------X",
      BLACK_SQUARE);
  // The diagonal run reaches the corner disc on h8 (88), so all six discs flip even though the run
  // touches the border.
  EXPECT_EQ(make_move(BLACK_SQUARE, 11, 1), 6);
  // A run that meets the border or an empty square flips nothing.
  place_position(
      "-OOOOOOO"
      "O-------"
      "O-------"
      "--------"
      "--------"
      "--------"
      "--------"
      "X-------",
      BLACK_SQUARE);
  // Along row 1 the run reaches the border and along column a it reaches an empty a4. Neither run
  // is closed, so a1 is not a legal move.
  EXPECT_EQ(valid_move(11, BLACK_SQUARE), 0);
}

TEST_F(MovesTest, ValidMoveRejectsBorderAndOccupiedCells) {
  place_start_position();
  // 10, 19, 20 and 89 are border cells and 44 and 45 are occupied, so all must be rejected.
  for (int cell : {10, 19, 20, 89, 44, 45})
    EXPECT_EQ(valid_move(cell, BLACK_SQUARE), 0) << cell;
  for (int cell : {34, 43, 56, 65})
    EXPECT_EQ(valid_move(cell, BLACK_SQUARE), 1) << cell;
  // White on e3 (35) closes e4 against its disc on e5, so the move is legal.
  EXPECT_EQ(generate_specific(35, WHITE_SQUARE), 1);
}

TEST_F(MovesTest, GameInProgressSeesEitherSide) {
  place_start_position();
  EXPECT_EQ(game_in_progress(), 1);
  // With 63 black discs and one empty square, neither side can flip anything, so the game is over.
  place_position(std::string(63, 'X') + "-", BLACK_SQUARE);
  EXPECT_EQ(game_in_progress(), 0);
}

TEST_F(MovesTest, GenerateForMoverPassesOnlyWhenTheMoverIsStuck) {
  struct Case {
    std::string cells;
    int side;
    bool in_progress;
    int mover;
    int moves;
  };
  // In white_stuck, a1 is black, b1 white, c1 empty and every other square white. White cannot
  // move, while black on c1 takes b1.
  const std::string white_stuck = "XO-" + std::string(61, 'O');
  const Case cases[] = {
      {"", BLACK_SQUARE, true, BLACK_SQUARE, 4},
      {white_stuck, WHITE_SQUARE, true, BLACK_SQUARE, 1},
      {std::string(63, 'X') + "-", BLACK_SQUARE, false, WHITE_SQUARE, 0},
  };
  for (const Case &c : cases) {
    if (c.cells.empty())
      place_start_position();
    else
      place_position(c.cells, c.side);
    int side = c.side;
    // generate_for_mover changes side to the side that can move. When neither can, the test
    // expects no game in progress, white reported and no moves.
    EXPECT_EQ(generate_for_mover(side), c.in_progress) << c.cells;
    EXPECT_EQ(side, c.mover) << c.cells;
    EXPECT_EQ(move_count[disks_played], c.moves) << c.cells;
  }
}

TEST_F(MovesTest, ConsoleMoveReadsNumbersAndLetters) {
  place_start_position();
  std::FILE *input = std::tmpfile();
  ASSERT_NE(input, nullptr);
  std::fputs("D3 99 34 d3\n", input);
  std::rewind(input);
  // stdin is pointed at the temporary file and put back before the file is closed. The first two
  // reads are expected to give d3 (34), and a read at the end of input to give PASS_MOVE.
  std::FILE *saved = stdin;
  stdin = input;
  const int by_number = get_move(BLACK_SQUARE);
  const int by_letters = get_move(BLACK_SQUARE);
  const int at_end = get_move(BLACK_SQUARE);
  stdin = saved;
  std::fclose(input);
  EXPECT_EQ(by_number, 34);
  EXPECT_EQ(by_letters, 34);
  EXPECT_EQ(at_end, PASS_MOVE);
}

}  // namespace
