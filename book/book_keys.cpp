// Book position keys: row codes of the eight images of the board looked up in two key tables.
#include "book_keys.h"

#include <climits>

#include "book_nodes.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/myrandom.h"
#include "engine/patterns.h"

const int *book_symmetry[8];
const int *book_symmetry_inverse[8];
int line_keys[2][8][6561];

namespace {

// Backing store of both public pointer arrays; cells off the 8x8 board stay 0.
int symmetry_tables[8][100];

// The square that symmetry k sends (row, column) to.
int symmetry_image(int k, int row, int column) {
  // Rows and columns run 1..8, so 9 - x mirrors them: with k = 1, (1, 1) goes to (1, 8), and with
  // k = 4, (2, 5) goes to (5, 2).
  switch (k) {
    case 0: return square_of(row, column);
    case 1: return square_of(row, 9 - column);
    case 2: return square_of(9 - row, 9 - column);
    case 3: return square_of(9 - row, column);
    case 4: return square_of(column, row);
    case 5: return square_of(column, 9 - row);
    case 6: return square_of(9 - column, 9 - row);
    default: return square_of(9 - column, row);
  }
}

// The inverse of each map: the quarter turns 5 and 7 undo each other, the rest undo themselves.
constexpr int inverse_of[8] = {0, 1, 2, 3, 4, 7, 6, 5};

// INT_MIN is left as it is, since its negation does not fit in an int.
int magnitude(int key) { return key < 0 && key != INT_MIN ? -key : key; }

}  // namespace

void init_book_symmetries() {
  for (int k = 0; k < 8; k++) {
    for (int cell = 0; cell < 100; cell++)
      symmetry_tables[k][cell] = 0;
    for (int row = 1; row <= 8; row++)
      for (int column = 1; column <= 8; column++)
        symmetry_tables[k][square_of(row, column)] = symmetry_image(k, row, column);
  }
  for (int k = 0; k < 8; k++) {
    book_symmetry[k] = symmetry_tables[k];
    book_symmetry_inverse[k] = symmetry_tables[inverse_of[k]];
  }
  for (int k = 0; k < 8; k++)
    for (int row = 1; row <= 8; row++)
      for (int column = 1; column <= 8; column++) {
        const int square = square_of(row, column);
        // Mapping a square and then mapping it back must give the same square.
        const int back = book_symmetry_inverse[k][book_symmetry[k][square]];
        if (back != square)
          fatal_error("Error in map %d: inv(map(%d))=%d\n", k, square, back);
      }
}

void init_book_keys() {
  my_srandom(0);
  for (auto &table : line_keys)
    for (auto &row : table)
      for (int &key : row) {
        // Two draws go into each entry: the low bit of the first picks the sign of the second.
        const long parity = my_random();
        const int value = static_cast<int>(my_random());
        key = (parity & 1) ? value : -value;
      }
  empty_book_index();
}

void get_hash(int *hash_val1, int *hash_val2, int *orientation) {
  compute_line_patterns(board);
  int h1[8] = {};
  int h2[8] = {};
  for (int j = 0; j < 8; j++) {
    // Row j of the board under symmetry k, built from the board's own lines. For the half turn (k
    // = 2) it is row 7 - j reversed by flip8. For k >= 4 the rows of the image are columns of the
    // board.
    const int codes[8] = {row_pattern[j], flip8[row_pattern[j]], flip8[row_pattern[7 - j]], row_pattern[7 - j],
                          col_pattern[j], flip8[col_pattern[j]], flip8[col_pattern[7 - j]], col_pattern[7 - j]};
    for (int k = 0; k < 8; k++) {
      h1[k] ^= line_keys[0][j][codes[k]];
      h2[k] ^= line_keys[1][j][codes[k]];
    }
  }
  // The image with the smallest first key wins, and ties go to the smaller second key, then to the
  // lowest k. All eight images of a position therefore agree on the key pair.
  int best = 0;
  for (int k = 1; k < 8; k++)
    if (h1[k] < h1[best] || (h1[k] == h1[best] && h2[k] < h2[best]))
      best = k;
  *hash_val1 = magnitude(h1[best]);
  *hash_val2 = magnitude(h2[best]);
  *orientation = best;
}
