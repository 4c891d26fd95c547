// Base-3 line codes of the board and the digit-reversal table.
#include "engine/patterns.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/globals.h"
#include "test_position.h"

namespace {

class LinePatternsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prepare_engine_tables();
    init_patterns();
  }
};

TEST_F(LinePatternsTest, ReversalTableValuesAndInvolution) {
  EXPECT_EQ(flip8[1], 2187);
  EXPECT_EQ(flip8[2187], 1);
  EXPECT_EQ(flip8[6560], 6560);
  EXPECT_EQ(flip8[5], 2 * 2187 + 1 * 729) << "digits 0 and 1 (2 and 1) become digits 7 and 6";
  for (int x = 0; x < 6561; x++)
    ASSERT_EQ(flip8[flip8[x]], x) << x;
}

TEST_F(LinePatternsTest, StartPositionHasCodesOnlyInTheMiddleRowsAndColumns) {
  place_start_position();
  compute_line_patterns(board);
  for (int i = 0; i < 8; i++) {
    const int expected_row = i == 3 ? 2 * 27 + 1 * 81 : (i == 4 ? 1 * 27 + 2 * 81 : 0);
    EXPECT_EQ(row_pattern[i], expected_row) << "row " << i + 1;
    // Column d holds d4 white and d5 black, column e the reverse.
    const int expected_column = i == 3 ? 2 * 27 + 1 * 81 : (i == 4 ? 1 * 27 + 2 * 81 : 0);
    EXPECT_EQ(col_pattern[i], expected_column) << "column " << i + 1;
  }
}

TEST_F(LinePatternsTest, FullBoardsOfOneColourAndSingleDiscs) {
  struct Case {
    std::string cells;
    int row;  // row code checked (0-based)
    int row_code;
    int column;  // column code checked (0-based)
    int column_code;
  };
  const std::string all_white(64, 'O');
  const std::string all_black(64, 'X');
  // h2 black, and three white discs on row 8 that neither row 2 nor column h sees.
  std::string h2_black = std::string(56, '-') + "OOO-----";
  h2_black[8 + 7] = 'X';
  const Case cases[] = {
      {all_white, 5, 6560, 2, 6560},
      {all_black, 0, 3280, 7, 3280},
      {h2_black, 1, 2187, 7, 3},  // h2: digit 7 of row 2, digit 1 of column h
  };
  for (const Case &c : cases) {
    place_position(c.cells, 0);
    compute_line_patterns(board);
    EXPECT_EQ(row_pattern[c.row], c.row_code) << c.cells;
    EXPECT_EQ(col_pattern[c.column], c.column_code) << c.cells;
  }
}

TEST_F(LinePatternsTest, SquarePositionsAreZeroOffTheBoard) {
  EXPECT_EQ(row_no[38], 2);
  EXPECT_EQ(row_index[38], 7);
  EXPECT_EQ(col_no[38], 7);
  EXPECT_EQ(col_index[38], 2);
  for (int cell : {0, 9, 19, 20, 89, 99})
    EXPECT_EQ(row_no[cell] + row_index[cell] + col_no[cell] + col_index[cell], 0) << cell;
}

}  // namespace
