// A board square as (row, column), or the pass.
#pragma once

// Rows are numbered 1 to 8 from the top, columns 1 to 8 from the left; (0, 0) is a pass.
// A square made from out-of-range numbers is reported on the standard error stream and becomes
// the pass, so callers can go on with it.
struct SquareType {
  int row = 0;
  int column = 0;

  SquareType() = default;
  // Row and column must lie in 0 to 9.
  SquareType(int row_, int column_);
  // A cell index 10 * row + column, 0 to 99.
  explicit SquareType(int cell);

  // The cell index 10 * row + column.
  int GetIndex() const { return 10 * row + column; }
  bool IsPass() const { return row == 0 && column == 0; }
  // One of the 64 squares of the board (rows and columns 1 to 8).
  bool IsOnBoard() const { return row >= 1 && row <= 8 && column >= 1 && column <= 8; }

  friend bool operator==(const SquareType &, const SquareType &) = default;
};

// True when a move code read from a file names a playable square (11 to 88, column 1 to 8).
constexpr bool IsBoardCell(int cell) {
  return cell >= 11 && cell <= 88 && cell % 10 >= 1 && cell % 10 <= 8;
}
