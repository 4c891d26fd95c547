// Base-3 codes of the board's lines: powers of three, digit reversal and the row and column codes
// of a board, as used by the opening book's position keys and the coefficient loader.
#pragma once

// 3^n, for tables built at compile time.
constexpr int power_of_three(int n) {
  return n == 0 ? 1 : 3 * power_of_three(n - 1);
}

// 3^0 .. 3^9, shared by every module that builds base-3 numbers.
inline constexpr int pow3[10] = {1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683};
static_assert(pow3[9] == power_of_three(9));

// flip8[x]: the 8-digit base-3 number x with its digits reversed (digit i becomes digit 7 - i).
// Filled by init_patterns.
extern int flip8[6561];

// Per cell 0..99, filled by init_patterns for the 64 playable squares (0 elsewhere):
// row_no / col_no: which row / column code the square belongs to (row or column - 1);
// row_index / col_index: the square's digit within that code (column - 1 / row - 1).
extern int row_no[100];
extern int row_index[100];
extern int col_no[100];
extern int col_index[100];

// Digit of a cell value in the line codes: black (0) -> 1, white (2) -> 2; the empty value (1)
// stands for digit 0 and is handled by the caller, so its entry is 0. Filled by init_patterns.
extern int color_pattern[3];

// Codes of the eight rows (row_pattern[r - 1], column c weighted 3^(c - 1)) and eight columns
// (col_pattern[c - 1], row r weighted 3^(r - 1)) of the board last passed to compute_line_patterns.
extern int row_pattern[8];
extern int col_pattern[8];

// Fills flip8, the per-square tables and color_pattern; run once at engine set-up.
void init_patterns();

// Sets row_pattern and col_pattern from a 100-cell board of cell codes.
void compute_line_patterns(const int *board);
