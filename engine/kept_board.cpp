// The pattern indices and disc sets kept per move: the instances and digit weights of every cell.
#include "kept_board.h"

#include "bitboard.h"
#include "bitboard_rays.h"
#include "callbacks.h"
#include "globals.h"

std::array<int, PATTERN_INSTANCE_COUNT + 1> pattern_index;
std::array<std::uint64_t, 3> disc_bits;

namespace {

// One instance holding a cell, and the weight 3^k of the cell's digit k in it.
struct DigitPlace {
  int instance;
  int weight;
};

// The most instances that share one cell (an X-square lies in eight).
constexpr int max_places = 8;

struct CellPlaces {
  int count;
  std::array<DigitPlace, max_places> places;
};

// [cell]: every instance holding the cell, with its digit weight, then places of weight 0 on the
// spare slot; derived from pattern_instances.
constexpr std::array<CellPlaces, 100> cell_places = [] {
  std::array<CellPlaces, 100> cells{};
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++) {
    const PatternInstance &instance = pattern_instances[i];
    for (int k = 0; k < pattern_length[instance.table]; k++) {
      CellPlaces &cell = cells[instance.squares[k]];
      cell.places[cell.count++] = DigitPlace{i, pow3[k]};
    }
  }
  for (CellPlaces &cell : cells)
    for (int k = cell.count; k < max_places; k++)
      cell.places[k] = DigitPlace{PATTERN_INSTANCE_COUNT, 0};
  return cells;
}();

static_assert([] {
  for (int cell = 0; cell < 100; cell++)
    if (cell_places[cell].count != instances_per_square[cell])
      return false;
  return true;
}());

// Adds delta to the digit of cell in every instance that holds it; always all places, the unused
// ones adding 0 to the spare slot, so that no branch is mispredicted.
inline void shift_digits(int cell, int delta) {
  const CellPlaces &entry = cell_places[cell];
#pragma GCC unroll 8
  for (int i = 0; i < max_places; i++)
    pattern_index[entry.places[i].instance] += delta * entry.places[i].weight;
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
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++)
    pattern_index[i] = board_pattern_index(i);
  disc_bits[BLACK_SQUARE] = board_discs(BLACK_SQUARE);
  disc_bits[WHITE_SQUARE] = board_discs(WHITE_SQUARE);
}

void keep_move(int side, int square, int *const *flipped_cells, int flipped, int sign) {
  // A new disc of side turns an empty digit (1) into side's; a flip turns the opponent's into side's.
  shift_digits(square, sign * (side - EMPTY_SQUARE));
  const int flip_delta = sign * (side - opponent_of(side));
  std::uint64_t changed = 0;
  for (int i = 0; i < flipped; i++) {
    const int cell = static_cast<int>(flipped_cells[i] - board);
    shift_digits(cell, flip_delta);
    changed |= square_bit[cell];
  }
  disc_bits[side] ^= changed | square_bit[square];
  disc_bits[opponent_of(side)] ^= changed;
}

std::uint64_t kept_legal_moves(int side) {
#ifdef GVORNA_CHECK_KEPT_BOARD
  check_kept_board();
#endif
  return bitboard_rays::legal_moves(disc_bits[side], disc_bits[opponent_of(side)]);
}

void check_kept_board() {
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++)
    if (pattern_index[i] != board_pattern_index(i))
      fatal_error("Pattern index %d is %d where the board gives %d\n", i, pattern_index[i], board_pattern_index(i));
  if (disc_bits[BLACK_SQUARE] != board_discs(BLACK_SQUARE) || disc_bits[WHITE_SQUARE] != board_discs(WHITE_SQUARE))
    fatal_error("The kept disc sets disagree with the board\n");
}
