// Line codes of the board in base 3 (empty 0, black 1, white 2).
#include "patterns.h"

#include "constants.h"

int flip8[6561];
int row_no[100];
int row_index[100];
int col_no[100];
int col_index[100];
int color_pattern[3];
int row_pattern[8];
int col_pattern[8];

namespace {

// digit holds the base-3 digits of x, digit 0 least significant, and is advanced in step with x.
// Reversal moves digit i to weight 3^(7 - i), so x = 5 (digits 2, 1) gives 2 * 2187 + 729 = 5103.
void init_flip8() {
  int digit[8] = {};
  for (int x = 0; x < 6561; x++) {
    int reversed = 0;
    for (int i = 0; i < 8; i++)
      reversed += digit[i] * pow3[7 - i];
    flip8[x] = reversed;
    // Count on in base 3, carrying from digit 0 upwards.
    for (int i = 0; i < 8 && ++digit[i] == 3; i++)
      digit[i] = 0;
  }
}

void init_square_positions() {
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      row_no[square] = row - 1;
      row_index[square] = column - 1;
      col_no[square] = column - 1;
      col_index[square] = row - 1;
    }
}

}  // namespace

void init_patterns() {
  init_flip8();
  init_square_positions();
  color_pattern[BLACK_SQUARE] = 1;
  color_pattern[EMPTY_SQUARE] = 0;
  color_pattern[WHITE_SQUARE] = 2;
}

// Both codes are zeroed first because the loop only adds to them. Empty squares are skipped, which
// leaves their digit 0. Example: black at row 1 column 1 and white at row 1 column 3 give
// row_pattern[0] = 1 * 1 + 2 * 9 = 19.
void compute_line_patterns(const int *board) {
  for (int i = 0; i < 8; i++) {
    row_pattern[i] = 0;
    col_pattern[i] = 0;
  }
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      if (board[square] == EMPTY_SQUARE)
        continue;
      const int digit = color_pattern[board[square]];
      row_pattern[row_no[square]] += digit * pow3[row_index[square]];
      col_pattern[col_no[square]] += digit * pow3[col_index[square]];
    }
}
