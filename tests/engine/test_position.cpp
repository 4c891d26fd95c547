// Test helpers that put positions on the engine board.
#include "test_position.h"

#include <stdexcept>

#include "engine/constants.h"
#include "engine/doflip.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/myrandom.h"

// The seed is set before setup_hash so that position keys come from the same fixed sequence in
// every test.
void prepare_engine_tables() {
  init_moves();
  setup_search();
  my_srandom(1);
  setup_hash(0);
}

void place_position(const std::string &cells, int side) {
  // The length is checked before the board is touched, so a bad string leaves the old position in
  // place.
  if (cells.size() != 64)
    throw std::invalid_argument("a position has 64 squares");
  // The 100-cell board has a border; every cell is reset so nothing is left from an earlier
  // position.
  for (int cell = 0; cell < 100; cell++)
    board[cell] = is_playable_square(cell) ? EMPTY_SQUARE : OUTSIDE_SQUARE;
  int discs[3] = {0, 0, 0};
  for (int i = 0; i < 64; i++) {
    // Index i maps to row i / 8 + 1 and column i % 8 + 1; i = 27 is row 4, column 4 (d4).
    const int square = square_of(i / 8 + 1, i % 8 + 1);
    const char c = cells[i];
    if (c == 'X' || c == '*')
      board[square] = BLACK_SQUARE;
    else if (c == 'O')
      board[square] = WHITE_SQUARE;
    else if (c != '-')
      throw std::invalid_argument("unknown square character");
    discs[board[square]]++;
  }
  // Counts discs beyond the starting four: 0 for the start position and 36 for a board with 40
  // discs.
  disks_played = discs[BLACK_SQUARE] + discs[WHITE_SQUARE] - 4;
  piece_count[BLACK_SQUARE][disks_played] = discs[BLACK_SQUARE];
  piece_count[WHITE_SQUARE][disks_played] = discs[WHITE_SQUARE];
  // The keys are computed only once the whole board is placed and the side to move is known.
  determine_hash_values(side, board);
  init_flip_stack();
}

void place_start_position() {
  place_position("---------------------------OX------XO---------------------------", BLACK_SQUARE);
}

std::string board_text() {
  std::string text;
  for (int row = 1; row <= 8; row++) {
    for (int column = 1; column <= 8; column++) {
      const int cell = board[square_of(row, column)];
      // Any cell that is neither black nor white, including an outside square, prints as '-'.
      text += cell == BLACK_SQUARE ? 'X' : (cell == WHITE_SQUARE ? 'O' : '-');
    }
  }
  return text;
}
