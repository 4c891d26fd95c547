// The pattern indices and disc sets kept per move: per cell, the digit weights of every instance
// that holds it, laid out as the index lanes.
#include "kept_board.h"

#include <array>
#include <bit>
#include <cstring>

#include "bitboard.h"
#include "bitboard_flips.h"
#include "bitboard_rays.h"
#include "callbacks.h"
#include "globals.h"
#include "moves.h"

KeptBoard kept_board;

namespace {

using LaneValues = std::array<std::uint16_t, 8 * INDEX_LANE_GROUPS>;

// [cell]: in the lane of every instance holding the cell, the weight 3^k of the cell's digit k
// in it; 0 elsewhere. Derived from pattern_instances.
constexpr std::array<LaneValues, 100> cell_weights = [] {
  std::array<LaneValues, 100> weights{};
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++) {
    const PatternInstance &instance = pattern_instances[i];
    for (int k = 0; k < pattern_length[instance.table]; k++)
      weights[instance.squares[k]][i] = static_cast<std::uint16_t>(pow3[k]);
  }
  return weights;
}();

// What was kept before the move played at each ply.
KeptBoard kept_before[64];

// Moves played off the board now; while there are any, what is kept is ahead of the board.
int off_board_moves = 0;

// Adds delta times the cell's weights to the indices (16-bit lanes wrap, and every index ends in
// its range).
inline void shift_digits(int cell, std::uint16_t delta) {
  for (int g = 0; g < INDEX_LANE_GROUPS; g++) {
    IndexLanes weights;
    std::memcpy(&weights, &cell_weights[cell][8 * g], sizeof weights);
    kept_board.index[g] += weights * delta;
  }
}

std::uint64_t board_discs(int colour) {
  std::uint64_t discs = 0;
  for (int bit = 0; bit < 64; bit++)
    if (board[square_of_bit(bit)] == colour)
      discs |= std::uint64_t{1} << bit;
  return discs;
}

}  // namespace

int board_pattern_index(int instance) {
  const PatternInstance &placement = pattern_instances[instance];
  int index = 0;
  for (int k = 0; k < pattern_length[placement.table]; k++)
    index += board[placement.squares[k]] * pow3[k];
  return index;
}

void sync_kept_board() {
  kept_board = KeptBoard{};
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++)
    kept_board.index[i / 8][i % 8] = static_cast<std::uint16_t>(board_pattern_index(i));
  kept_board.discs[BLACK_SQUARE] = board_discs(BLACK_SQUARE);
  kept_board.discs[WHITE_SQUARE] = board_discs(WHITE_SQUARE);
}

void keep_move(int side, int square, int *const *flipped_cells, int flipped, int ply) {
  kept_before[ply] = kept_board;
  // A new disc of side turns an empty digit (1) into side's; a flip turns the opponent's into side's.
  shift_digits(square, static_cast<std::uint16_t>(side - EMPTY_SQUARE));
  const auto flip_delta = static_cast<std::uint16_t>(side - opponent_of(side));
  std::uint64_t changed = 0;
  for (int i = 0; i < flipped; i++) {
    const int cell = static_cast<int>(flipped_cells[i] - board);
    shift_digits(cell, flip_delta);
    changed |= square_bit[cell];
  }
  kept_board.discs[side] ^= changed | square_bit[square];
  kept_board.discs[opponent_of(side)] ^= changed;
}

OffBoardMove::OffBoardMove(int side, int square) : before_(kept_board), ply_(disks_played) {
  const int opponent = opponent_of(side);
  const std::uint64_t flipped = square_flips[square](kept_board.discs[side], kept_board.discs[opponent]);
  shift_digits(square, static_cast<std::uint16_t>(side - EMPTY_SQUARE));
  const auto flip_delta = static_cast<std::uint16_t>(side - opponent);
  for (std::uint64_t rest = flipped; rest != 0; rest &= rest - 1)
    shift_digits(square_of_bit(std::countr_zero(rest)), flip_delta);
  kept_board.discs[side] ^= flipped | square_bit[square];
  kept_board.discs[opponent] ^= flipped;
  const int count = bitboard_rays::bit_count(flipped);
  piece_count[side][ply_ + 1] = piece_count[side][ply_] + count + 1;
  piece_count[opponent][ply_ + 1] = piece_count[opponent][ply_] - count;
  disks_played = ply_ + 1;
  off_board_moves++;
}

OffBoardMove::~OffBoardMove() {
  off_board_moves--;
  disks_played = ply_;
  kept_board = before_;
}

void unkeep_move(int ply) {
  kept_board = kept_before[ply];
}

std::uint64_t kept_legal_moves(int side) {
#ifdef GVORNA_CHECK_KEPT_BOARD
  check_kept_board();
#endif
  return bitboard_rays::legal_moves(kept_board.discs[side], kept_board.discs[opponent_of(side)]);
}

bool playing_off_board() {
  return off_board_moves > 0;
}

void check_kept_board() {
  if (playing_off_board())
    return;
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++)
    if (pattern_index(i) != board_pattern_index(i))
      fatal_error("Pattern index %d is %d where the board gives %d\n", i, pattern_index(i), board_pattern_index(i));
  if (kept_board.discs[BLACK_SQUARE] != board_discs(BLACK_SQUARE) ||
      kept_board.discs[WHITE_SQUARE] != board_discs(WHITE_SQUARE))
    fatal_error("The kept disc sets disagree with the board\n");
}
