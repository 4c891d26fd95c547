// Disc flipping on the engine board with the flip stack and the incremental key update.
#pragma once

#include <array>
#include <cstdint>

#include "constants.h"

// The eight directions on the 10 x 10 grid: +1 towards column h, +10 towards row 8, +11 towards
// h8, +9 towards a8, each followed by its reverse.
inline constexpr std::array<int, 8> move_offset = {1, -1, 9, -9, 10, -10, 11, -11};

// Number of playable squares from cell along offset before the border.
constexpr int squares_to_border(int cell, int offset) {
  int count = 0;
  for (int next = cell + offset; is_playable_square(next); next += offset)
    count++;
  return count;
}

// [cell]: bit k set when move_offset[k] has at least two squares before the border from that
// square (the least a flip needs); 0 for border cells.
inline constexpr std::array<int, 100> dir_mask = [] {
  std::array<int, 100> mask{};
  for (int cell = 0; cell < 100; cell++) {
    if (!is_playable_square(cell))
      continue;
    for (int k = 0; k < 8; k++) {
      if (squares_to_border(cell, move_offset[k]) >= 2)
        mask[cell] |= 1 << k;
    }
  }
  return mask;
}();

static_assert(dir_mask[11] == 81 && dir_mask[13] == 87 && dir_mask[16] == 87 && dir_mask[33] == 255);

// [cell]: 0 for the border, else 1..9 by the square's band of rows (1-2, 3-6, 7-8) and band of
// columns (the same), row band first. The squares of one class share their flip directions.
inline constexpr std::array<int, 100> direction_class = [] {
  std::array<int, 100> classes{};
  constexpr auto band = [](int line) { return line <= 2 ? 0 : (line <= 6 ? 1 : 2); };
  for (int cell = 0; cell < 100; cell++) {
    if (is_playable_square(cell))
      classes[cell] = 1 + 3 * band(cell / 10) + band(cell % 10);
  }
  return classes;
}();

// The flip stack: every flipped cell is pushed, and taking a move back pops them.
extern int *global_flip_stack[2048];
extern int **flip_stack;

// XOR of hash_flip1 (resp. hash_flip2) over the discs flipped by the last DoFlips_hash.
extern std::uint32_t hash_update1;
extern std::uint32_t hash_update2;

// Resets the flip stack to empty.
void init_flip_stack();

// Flips the discs a move of colour at square flips (the moving disc itself is not placed), pushes
// their cells, sets hash_update1/2 and returns the number flipped. The opponent is 2 - colour.
int DoFlips_hash(int square, int colour, int opponent);

// The same without the key update.
int DoFlips_no_hash(int square, int colour);

// Pops count cells off the flip stack, writing colour into each.
void UndoFlips(int count, int colour);
