// Principal variation: storage, completion with passes and extension from the table.
#include "pv.h"

#include <algorithm>
#include <cstdio>

#include "callbacks.h"
#include "constants.h"
#include "globals.h"
#include "hash.h"
#include "moves.h"

int pv[64][64];
int pv_depth[64];
int full_pv[120];
int full_pv_depth;

namespace {

int ponder_move = 0;

// A line of moves played on the board, taken back in reverse order with the side that played each.
struct PlayedLine {
  int sides[64];
  int squares[64];
  int count = 0;

  bool play(int side, int square) {
    if (!valid_move(square, side))
      return false;
    make_move(side, square, 1);
    sides[count] = side;
    squares[count] = square;
    count++;
    return true;
  }

  void take_back() {
    for (int i = count - 1; i >= 0; i--)
      unmake_move(sides[i], squares[i]);
  }
};

void pass_keys() {
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
}

[[noreturn]] void report_unplayable_line(int place) {
  std::printf("pv_depth[0] = %d\n", pv_depth[0]);
  for (int i = 0; i < pv_depth[0]; i++)
    std::printf("%c%c ", column_letter(pv[0][i]), row_digit(pv[0][i]));
  std::printf("\n\n");
  std::printf("i=%d\n", place);
  fatal_error("Error in PV completion");
}

// The first move of the position's table entry when it qualifies and is legal, else PASS_MOVE.
int table_move(int side, int mode, int flags, int selectivity_limit) {
  const HashRecord entry = find_hash(mode);
  if (entry.draft != 0 && (entry.flags & flags) && entry.selectivity <= selectivity_limit &&
      valid_move(entry.move[0], side))
    return entry.move[0];
  return PASS_MOVE;
}

}  // namespace

void clear_pv() {
  pv_depth[0] = 0;
}

void store_pv(int *destination, int *count) {
  std::copy(pv[0], pv[0] + pv_depth[0], destination);
  *count = pv_depth[0];
}

void restore_pv(const int *source, int count) {
  std::copy(source, source + count, pv[0]);
  pv_depth[0] = count;
}

void complete_pv(int side) {
  PlayedLine line;
  full_pv_depth = 0;
  for (int i = 0; i < pv_depth[0]; i++) {
    const int move = pv[0][i];
    if (!line.play(side, move)) {
      full_pv[full_pv_depth++] = PASS_MOVE;
      side = opponent_of(side);
      if (!line.play(side, move))
        report_unplayable_line(i);
    }
    full_pv[full_pv_depth++] = move;
    side = opponent_of(side);
  }
  line.take_back();
}

void hash_expand_pv(int side, int mode, int flags, int selectivity_limit) {
  determine_hash_values(side, board);
  PlayedLine line;
  const int first_side = side;
  for (int passes = 0; passes < 2;) {
    const int move = (line.count == 0 && pv_depth[0] > 0) ? pv[0][0] : table_move(side, mode, flags, selectivity_limit);
    if (line.play(side, move)) {
      passes = 0;
    } else {
      pass_keys();
      passes++;
    }
    side = opponent_of(side);
  }
  line.take_back();
  restore_pv(line.squares, line.count);
  // Passes left the keys turned; they describe the board with the original side again.
  determine_hash_values(first_side, board);
}

void set_ponder_move(int move) {
  ponder_move = move;
}

void clear_ponder_move() {
  ponder_move = 0;
}

int get_ponder_move() {
  return ponder_move;
}
