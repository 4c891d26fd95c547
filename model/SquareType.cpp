// Checked construction of squares.
#include "SquareType.h"

#include <cstdio>

// A range error returns before the assignments, which leaves row and column at their defaults of
// 0, so the square is the pass.
SquareType::SquareType(int row_, int column_) {
  if (row_ < 0 || row_ > 9 || column_ < 0 || column_ > 9) {
    std::fprintf(stderr, "Illegal argument to SquareType: (%d,%d)\n", row_, column_);
    return;
  }
  row = row_;
  column = column_;
}

SquareType::SquareType(int cell) {
  if (cell < 0 || cell > 99) {
    std::fprintf(stderr, "Illegal argument to SquareType: %d\n", cell);
    return;
  }
  // For example, cell 56 becomes row 5, column 6.
  row = cell / 10;
  column = cell % 10;
}
