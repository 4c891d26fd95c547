// What the moves keep up to date beside the engine board: the pattern indices and the discs of
// each colour as bit sets, so that the searches evaluate and find moves without reading every
// square.
#pragma once

#include <cstdint>

#include "eval_patterns.h"

// Eight pattern indices side by side (16 bits each, enough for 3^10), so that a move changes all
// the indices a square takes part in with a few vector additions.
using IndexLanes = std::uint16_t __attribute__((vector_size(16)));
inline constexpr int INDEX_LANE_GROUPS = (PATTERN_INSTANCE_COUNT + 7) / 8;

struct KeptBoard {
  // Lane i % 8 of group i / 8: the index of pattern instance i on the engine board with the cell
  // codes as digits (black 0, empty 1, white 2), digit k weighing 3^k: the index for black to
  // move. Lanes past the last instance stay 0.
  IndexLanes index[INDEX_LANE_GROUPS];
  // [colour]: the discs of black (0) and white (2), one bit per square (bit_of_square); entry 1
  // is unused.
  std::uint64_t discs[3];
};

// The engine board's; make_move keeps it and unmake_move puts back what it was before the move.
// sync_kept_board sets it from the board, as needed after the board was written other than by
// moves.
extern KeptBoard kept_board;

inline int pattern_index(int instance) {
  return kept_board.index[instance / 8][instance % 8];
}

void sync_kept_board();

// The searches may be entered with a board that was written directly: their top two plies take
// what is kept from the board.
inline void sync_kept_board_at_top(int level) {
  if (level <= 1)
    sync_kept_board();
}

// The index of instance i computed from the board itself.
int board_pattern_index(int instance);

// Follows a move of side at square that flipped the `flipped` cells, played at ply (the
// disks_played before the move), remembering what was kept before it.
void keep_move(int side, int square, int *const *flipped_cells, int flipped, int ply);

// Puts back what was kept before the move played at ply.
void unkeep_move(int ply);

// The legal moves of side on the engine board as a bit set.
std::uint64_t kept_legal_moves(int side);

// True while a move is played off the board (OffBoardMove below): what is kept is then ahead of
// the board.
bool playing_off_board();

// Checked builds end the program when what is kept disagrees with the board (moves played off
// the board excepted).
void check_kept_board();

// Side's legal move at square played, while the object lives, on what the moves keep and on the
// disc counts and disks_played only, the engine board left as it is: enough for searches that
// evaluate from what is kept and read nothing else of the board.
class OffBoardMove {
 public:
  OffBoardMove(int side, int square);
  ~OffBoardMove();
  OffBoardMove(const OffBoardMove &) = delete;
  OffBoardMove &operator=(const OffBoardMove &) = delete;

 private:
  KeptBoard before_;
  int ply_;
};
