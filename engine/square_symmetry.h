// Square tables that share the eight symmetries of the board, built from one quarter.
#pragma once

#include <array>

// Values for rows 1-4 and columns a-d; quarter[row - 1][column - 1].
using QuarterValues = int[4][4];

// A table indexed by square 0 to 127 that mirrors the quarter into the other three; the border
// and cells 100 to 127 hold 0.
constexpr std::array<int, 128> mirror_quarter(const QuarterValues &quarter) {
  std::array<int, 128> table{};
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      table[10 * row + column] = quarter[row <= 4 ? row - 1 : 8 - row][column <= 4 ? column - 1 : 8 - column];
  return table;
}
