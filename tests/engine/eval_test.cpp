// Pattern evaluation against a slow reference, and the scores of finished games.
#include "engine/eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "coeff_files.h"
#include "engine/constants.h"
#include "engine/counter.h"
#include "engine/getcoeff.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/patterns.h"
#include "test_position.h"

namespace {

// The pattern instances as the evaluation is described: table, then the squares from digit 0.
const char *const instance_table[] = {
    "0 a1 a2 a3 a4 a5 a6 a7 a8 b2 b7",
    "0 h1 h2 h3 h4 h5 h6 h7 h8 g2 g7",
    "0 a1 b1 c1 d1 e1 f1 g1 h1 b2 g2",
    "0 a8 b8 c8 d8 e8 f8 g8 h8 b7 g7",
    "1 b1 b2 b3 b4 b5 b6 b7 b8",
    "1 g1 g2 g3 g4 g5 g6 g7 g8",
    "1 a2 b2 c2 d2 e2 f2 g2 h2",
    "1 a7 b7 c7 d7 e7 f7 g7 h7",
    "2 c1 c2 c3 c4 c5 c6 c7 c8",
    "2 f1 f2 f3 f4 f5 f6 f7 f8",
    "2 a3 b3 c3 d3 e3 f3 g3 h3",
    "2 a6 b6 c6 d6 e6 f6 g6 h6",
    "3 d1 d2 d3 d4 d5 d6 d7 d8",
    "3 e1 e2 e3 e4 e5 e6 e7 e8",
    "3 a4 b4 c4 d4 e4 f4 g4 h4",
    "3 a5 b5 c5 d5 e5 f5 g5 h5",
    "4 a1 b2 c3 d4 e5 f6 g7 h8",
    "4 h1 g2 f3 e4 d5 c6 b7 a8",
    "5 b1 c2 d3 e4 f5 g6 h7",
    "5 a2 b3 c4 d5 e6 f7 g8",
    "5 g1 f2 e3 d4 c5 b6 a7",
    "5 h2 g3 f4 e5 d6 c7 b8",
    "6 c1 d2 e3 f4 g5 h6",
    "6 a3 b4 c5 d6 e7 f8",
    "6 f1 e2 d3 c4 b5 a6",
    "6 h3 g4 f5 e6 d7 c8",
    "7 d1 e2 f3 g4 h5",
    "7 a4 b5 c6 d7 e8",
    "7 e1 d2 c3 b4 a5",
    "7 h4 g5 f6 e7 d8",
    "8 e1 f2 g3 h4",
    "8 a5 b6 c7 d8",
    "8 d1 c2 b3 a4",
    "8 h5 g6 f7 e8",
    "9 a1 b1 c1 a2 b2 c2 a3 b3 c3",
    "9 a8 b8 c8 a7 b7 c7 a6 b6 c6",
    "9 h1 g1 f1 h2 g2 f2 h3 g3 f3",
    "9 h8 g8 f8 h7 g7 f7 h6 g6 f6",
    "10 a1 b1 c1 d1 e1 a2 b2 c2 d2 e2",
    "10 a8 b8 c8 d8 e8 a7 b7 c7 d7 e7",
    "10 h1 g1 f1 e1 d1 h2 g2 f2 e2 d2",
    "10 h8 g8 f8 e8 d8 h7 g7 f7 e7 d7",
    "10 a1 a2 a3 a4 a5 b1 b2 b3 b4 b5",
    "10 h1 h2 h3 h4 h5 g1 g2 g3 g4 g5",
    "10 a8 a7 a6 a5 a4 b8 b7 b6 b5 b4",
    "10 h8 h7 h6 h5 h4 g8 g7 g6 g5 g4",
};

// The evaluation computed the slow way: digits are the side to move's view of each square (0
// own disc, 1 empty, 2 opponent's), entries are read forwards, and the sum wraps to 16 bits.
int reference_evaluation(int side) {
  // A wiped-out side is scored before any table is read.
  if (piece_count[BLACK_SQUARE][disks_played] == 0 || piece_count[WHITE_SQUARE][disks_played] == 0)
    return piece_count[side][disks_played] == 0 ? -WIPEOUT_EVAL : WIPEOUT_EVAL;
  const int stage = stage_of_disks[disks_played];
  // A stage is prepared on demand, as the evaluation does.
  if (!coeff_stages[stage].ready)
    prepare_stage(stage);
  // The constant is chosen by the parity of disks_played, which matches that of the disc count
  // because the count is disks_played + 4.
  long long sum = disks_played % 2 == 0 ? coeff_stages[stage].even_constant : coeff_stages[stage].odd_constant;
  for (const char *line : instance_table) {
    std::istringstream words(line);
    int table;
    words >> table;
    int index = 0;
    int weight = 1;
    // Digit i has weight 3^i, so a ten-square instance indexes 0..59048.
    for (std::string name; words >> name; weight *= 3) {
      // A name like "c4" maps to 10 * 4 + 3 = 43 in the 100-cell board.
      const int cell = board[10 * (name[1] - '0') + (name[0] - 'a' + 1)];
      // Black takes the cell value as its digit. For white, 2 - cell swaps own and opponent's
      // discs and keeps empty at 1.
      index += weight * (side == BLACK_SQUARE ? cell : 2 - cell);
    }
    sum += coeff_stages[stage].table[table][index];
  }
  // The sum is wrapped into 16-bit signed range: 40000 becomes -25536, and -1 stays -1.
  const long long low = ((sum % 65536) + 65536) % 65536;
  return static_cast<int>(low >= 32768 ? low - 65536 : low);
}

// Puts a random position with the given number of discs, both colours present, on the board.
void place_random_position(std::mt19937 &generator, int discs) {
  std::vector<int> squares;
  for (int cell = 0; cell < 100; cell++) {
    // Only playable cells become empty. The border is marked outside.
    board[cell] = is_playable_square(cell) ? EMPTY_SQUARE : OUTSIDE_SQUARE;
    if (is_playable_square(cell))
      squares.push_back(cell);
  }
  std::shuffle(squares.begin(), squares.end(), generator);
  // piece_count is indexed by disks_played, so disks_played is set before the counts are filled.
  disks_played = discs - 4;
  piece_count[BLACK_SQUARE][disks_played] = piece_count[WHITE_SQUARE][disks_played] = 0;
  for (int i = 0; i < discs; i++) {
    int colour = 2 * static_cast<int>(generator() % 2);
    // The first two discs are forced black and white, so both colours are always present.
    if (i < 2)
      colour = i == 0 ? BLACK_SQUARE : WHITE_SQUARE;
    board[squares[i]] = colour;
    piece_count[colour][disks_played]++;
  }
}

class EvaluationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prepare_engine_tables();
    init_patterns();
  }

  // Each test gets its own fresh scratch working directory.
  ScratchDirectory directory_{ScratchDirectory::WorkIn::Yes};
};

TEST_F(EvaluationTest, AgreesWithTheReferenceOnRandomPositionsForBothSides) {
  // Values over the whole range, so that many sums wrap.
  load_coeffs({random_stage(20, 11), random_stage(41, 12)});
  std::mt19937 generator(2024);
  for (int trial = 0; trial < 4000; trial++) {
    // Disc counts range over 4..64, since generator() % 61 gives 0..60.
    place_random_position(generator, 4 + static_cast<int>(generator() % 61));
    for (int side : {BLACK_SQUARE, WHITE_SQUARE})
      ASSERT_EQ(pattern_evaluation(side), reference_evaluation(side))
          << "trial " << trial << ", side " << side << ", position " << board_text();
  }
}

TEST_F(EvaluationTest, ExchangingColoursAndSideToMoveKeepsTheScore) {
  load_coeffs({random_stage(0, 13)});
  place_start_position();
  const int black_view = pattern_evaluation(BLACK_SQUARE);
  // The start position with colours exchanged, white to move.
  place_position("---------------------------XO------OX---------------------------", WHITE_SQUARE);
  EXPECT_EQ(pattern_evaluation(WHITE_SQUARE), black_view);
}

TEST_F(EvaluationTest, OddDiscCountAddsTheParityTerm) {
  load_coeffs({stage_with(10, 0, 40, [](int, int) { return 0; }), stage_with(20, 0, 60, [](int, int) { return 0; })});
  ASSERT_EQ(stage_of_disks[21], 22);
  ASSERT_EQ(stage_of_disks[22], 22);
  std::mt19937 generator(5);
  place_random_position(generator, 26);
  const int even = pattern_evaluation(BLACK_SQUARE);
  // piece_count is indexed by disks_played, so the counts are copied to index 21. Only the disc
  // parity changes, with stage 22 in both.
  piece_count[BLACK_SQUARE][21] = piece_count[BLACK_SQUARE][22];
  piece_count[WHITE_SQUARE][21] = piece_count[WHITE_SQUARE][22];
  disks_played = 21;
  // Stage 22 lies between stage 20 (parity 60, weight 38) and the final stage (0, weight 2).
  EXPECT_EQ(pattern_evaluation(BLACK_SQUARE) - even, 38 * 60 / 40);
}

TEST_F(EvaluationTest, FullBoardScoresTheDiscDifference) {
  load_coeffs({random_stage(30, 14)});
  std::mt19937 generator(6);
  for (int trial = 0; trial < 200; trial++) {
    // 64 discs puts disks_played at 60, the index read for the difference.
    place_random_position(generator, 64);
    const int difference = piece_count[BLACK_SQUARE][60] - piece_count[WHITE_SQUARE][60];
    // Each of the 46 entries is rounded by at most half a unit.
    EXPECT_NEAR(pattern_evaluation(BLACK_SQUARE), 128 * difference, 23) << board_text();
    EXPECT_NEAR(pattern_evaluation(WHITE_SQUARE), -128 * difference, 23) << board_text();
  }
}

TEST_F(EvaluationTest, ReleasedStagesArePreparedAgainWithTheSameValues) {
  load_coeffs({random_stage(20, 15), random_stage(44, 16)});
  std::mt19937 generator(7);
  place_random_position(generator, 34);
  const int stage = stage_of_disks[30];
  const int before = pattern_evaluation(WHITE_SQUARE);
  EXPECT_EQ(coeff_stages[stage].ready, 1);
  // Removing with 0 leaves the stage ready. Removing with 40 releases it, and the next evaluation
  // prepares it again.
  remove_coeffs(0);
  EXPECT_EQ(coeff_stages[stage].ready, 1);
  remove_coeffs(40);
  EXPECT_EQ(coeff_stages[stage].ready, 0);
  EXPECT_EQ(pattern_evaluation(WHITE_SQUARE), before);
  EXPECT_EQ(coeff_stages[stage].ready, 1);
}

TEST_F(EvaluationTest, SideWithoutDiscsDecidesBeforeAnyTableIsRead) {
  // No coefficients are loaded: a table look-up would fail.
  const struct {
    int black;
    int white;
    int side;
    int expected;
  } cases[] = {
      {0, 5, WHITE_SQUARE, WIPEOUT_EVAL},
      {0, 5, BLACK_SQUARE, -WIPEOUT_EVAL},
      {7, 0, BLACK_SQUARE, WIPEOUT_EVAL},
      {7, 0, WHITE_SQUARE, -WIPEOUT_EVAL},
  };
  for (const auto &c : cases) {
    // disks_played is derived from the counts so that piece_count is read at the same index.
    disks_played = c.black + c.white - 4;
    piece_count[BLACK_SQUARE][disks_played] = c.black;
    piece_count[WHITE_SQUARE][disks_played] = c.white;
    EXPECT_EQ(pattern_evaluation(c.side), c.expected) << c.black << "-" << c.white;
  }
  // 29064 is 29000 + 64. The terminal cases below follow the same base.
  EXPECT_EQ(WIPEOUT_EVAL, 29064);
}

TEST_F(EvaluationTest, TerminalScoresGiveEmptySquaresToTheWinner) {
  const struct {
    int black;
    int white;
    int side;
    int expected;
  } cases[] = {
      {40, 24, BLACK_SQUARE, 29016},  {40, 24, WHITE_SQUARE, -29016}, {30, 20, BLACK_SQUARE, 29024},
      {30, 20, WHITE_SQUARE, -29024}, {30, 30, BLACK_SQUARE, 0},      {30, 30, WHITE_SQUARE, 0},
      {0, 12, WHITE_SQUARE, 29064},   {0, 12, BLACK_SQUARE, -29064},
  };
  reset_counter(&evaluations);
  for (const auto &c : cases) {
    disks_played = c.black + c.white - 4;
    piece_count[BLACK_SQUARE][disks_played] = c.black;
    piece_count[WHITE_SQUARE][disks_played] = c.white;
    EXPECT_EQ(terminal_evaluation(c.side), c.expected) << c.black << "-" << c.white << " side " << c.side;
  }
  // Each terminal_evaluation adds one to the counter: 8 cases, 8 evaluations.
  EXPECT_EQ(counter_value(&evaluations), static_cast<double>(std::size(cases)));
}

TEST_F(EvaluationTest, ExperimentalSwitchIsStored) {
  // The switch starts at 0 and keeps each value it is toggled to.
  EXPECT_EQ(experimental_eval(), 0);
  toggle_experimental(1);
  EXPECT_EQ(experimental_eval(), 1);
  toggle_experimental(0);
  EXPECT_EQ(experimental_eval(), 0);
}

}  // namespace
