// What the moves keep up to date beside the engine board: the pattern indices and the discs of
// each colour as bit sets, so that the searches evaluate and find moves without reading every
// square.
#pragma once

#include <array>
#include <cstdint>

#include "eval_patterns.h"

// [instance]: the index of pattern instance i on the engine board with the cell codes as digits
// (black 0, empty 1, white 2), digit k weighing 3^k: the index for black to move. The last entry
// is a spare slot that the updates may write and nothing reads.
extern std::array<int, PATTERN_INSTANCE_COUNT + 1> pattern_index;

// [colour]: the discs of black (0) and white (2) on the engine board, one bit per square
// (bit_of_square); entry 1 is unused.
extern std::array<std::uint64_t, 3> disc_bits;

// make_move and unmake_move keep both; sync_kept_board sets them from the board, as needed after
// the board was written other than by moves.
void sync_kept_board();

// The searches may be entered with a board that was written directly: their top two plies take
// what is kept from the board.
inline void sync_kept_board_at_top(int level) {
  if (level <= 1)
    sync_kept_board();
}

// The index of instance i computed from the board itself.
int board_pattern_index(int instance);

// Follows a move of side at square that flipped the `flipped` cells (sign 1), or its taking back
// (sign -1, the same cells).
void keep_move(int side, int square, int *const *flipped_cells, int flipped, int sign);

// The legal moves of side on the engine board as a bit set.
std::uint64_t kept_legal_moves(int side);

// Checked builds end the program when what is kept disagrees with the board.
void check_kept_board();
