// Training positions: symmetries on 64-bit disc sets and the files of positions and labels.
#include "training_position.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "engine/bitboard.h"
#include "engine/bitboard_flips.h"
#include "engine/constants.h"
#include "record_file.h"

namespace {

// Rows 1 to 8 in reverse order.
std::uint64_t flip_vertical(std::uint64_t bits) { return __builtin_bswap64(bits); }

// Columns a to h in reverse order.
std::uint64_t mirror_horizontal(std::uint64_t bits) {
  // Reverses the bit order inside each byte: adjacent bits swap, then pairs, then nibbles. With
  // bit 0 as a1, a1 (bit 0) goes to bit 7 (h1) and the rows stay put.
  bits = ((bits >> 1) & 0x5555555555555555ULL) | ((bits & 0x5555555555555555ULL) << 1);
  bits = ((bits >> 2) & 0x3333333333333333ULL) | ((bits & 0x3333333333333333ULL) << 2);
  return ((bits >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((bits & 0x0F0F0F0F0F0F0F0FULL) << 4);
}

// Reflection in the a1-h8 diagonal: (row, column) to (column, row).
std::uint64_t transpose(std::uint64_t bits) {
  // Three swaps across the a1-h8 diagonal: 4x4 blocks first (shift 28), then 2x2 blocks (shift
  // 14), then single squares (shift 7). Each mask picks the squares above the diagonal that trade
  // places with their partners.
  std::uint64_t t = 0x0F0F0F0F00000000ULL & (bits ^ (bits << 28));
  bits ^= t ^ (t >> 28);
  t = 0x3333000033330000ULL & (bits ^ (bits << 14));
  bits ^= t ^ (t >> 14);
  t = 0x5500550055005500ULL & (bits ^ (bits << 7));
  return bits ^ t ^ (t >> 7);
}

// The three low bits of symmetry choose the steps, always applied in this order: vertical flip,
// then mirror, then transpose. The eight values give the board's eight symmetries, with 0
// returning bits unchanged. For example, symmetry 5 is a vertical flip followed by a transpose.
std::uint64_t image(std::uint64_t bits, int symmetry) {
  if (symmetry & 1)
    bits = flip_vertical(bits);
  if (symmetry & 2)
    bits = mirror_horizontal(bits);
  if (symmetry & 4)
    bits = transpose(bits);
  return bits;
}

constexpr std::uint32_t position_file_check = 0x47505331;  // "GPS1"
constexpr std::uint32_t label_file_check = 0x474C4231;     // "GLB1"

}  // namespace

// Subtracting the four start discs gives 0 for the start position; one more disc on the board
// gives 1.
int discs_played(const TrainingPosition &position) { return std::popcount(position.own | position.opp) - 4; }

TrainingPosition symmetric_image(const TrainingPosition &position, int symmetry) {
  // Both disc sets move under the same symmetry, so the side to move does not change.
  return {image(position.own, symmetry), image(position.opp, symmetry)};
}

TrainingPosition canonical_form(const TrainingPosition &position) {
  TrainingPosition best = position;
  // Symmetry 0 is covered by the starting value. Images are compared on own first and then on opp,
  // and a tie keeps the earlier one. All eight images of a position are the same set, so every
  // member of that set gets the same result.
  for (int symmetry = 1; symmetry < 8; symmetry++) {
    const TrainingPosition candidate = symmetric_image(position, symmetry);
    if (candidate.own < best.own || (candidate.own == best.own && candidate.opp < best.opp))
      best = candidate;
  }
  return best;
}

TrainingPosition start_position() {
  // Black on d5 and e4, white on d4 and e5.
  return {(std::uint64_t{1} << bit_of_square(45)) | (std::uint64_t{1} << bit_of_square(54)),
          (std::uint64_t{1} << bit_of_square(44)) | (std::uint64_t{1} << bit_of_square(55))};
}

bool play_move(const TrainingPosition &position, int square, TrainingPosition &after) {
  // Squares off the board, and squares that already hold a disc, are refused before the engine's
  // flip test is called.
  if (!is_playable_square(square) || ((position.own | position.opp) >> bit_of_square(square)) & 1)
    return false;
  const BoardBits own = split_bits(position.own);
  const BoardBits opp = split_bits(position.opp);
  // A zero result means the move flips nothing, so it is illegal, and after is left unchanged.
  if (TestFlips_bitboard[square](own.high, own.low, opp.high, opp.low) == 0)
    return false;
  // The engine's global bb_flips is read right after the test as the mover's discs once the move
  // is made. The opponent loses every disc in that set, and then the two sides swap roles.
  const std::uint64_t mover = join_bits(bb_flips.high, bb_flips.low);
  after = {position.opp & ~mover, mover};
  return true;
}

bool has_legal_move(const TrainingPosition &position) {
  // after only serves as scratch space; the loop stops at the first legal square, after at most 64
  // tries.
  TrainingPosition after;
  for (int bit = 0; bit < 64; bit++)
    if (play_move(position, square_of_bit(bit), after))
      return true;
  return false;
}

TrainingPosition position_of_board(const int *board, int side) {
  TrainingPosition position;
  for (int bit = 0; bit < 64; bit++) {
    const int cell = board[square_of_bit(bit)];
    // Cells that hold neither side, such as empty squares, stay out of both sets.
    if (cell == side)
      position.own |= std::uint64_t{1} << bit;
    else if (cell == opponent_of(side))
      position.opp |= std::uint64_t{1} << bit;
  }
  return position;
}

void put_on_board(const TrainingPosition &position, int *board) {
  for (int bit = 0; bit < 64; bit++) {
    const std::uint64_t mask = std::uint64_t{1} << bit;
    // own is always written as black, whatever colour actually moves.
    board[square_of_bit(bit)] =
        (position.own & mask) ? BLACK_SQUARE : ((position.opp & mask) ? WHITE_SQUARE : EMPTY_SQUARE);
  }
}

bool write_positions(const std::string &path, const std::vector<TrainingPosition> &positions, std::string &error) {
  // Each file kind has its own check word, so a label file is refused when it is read as
  // positions.
  return write_record_file(path, position_file_check, positions, error);
}

bool read_positions(const std::string &path, std::vector<TrainingPosition> &positions, std::string &error) {
  return read_record_file(path, position_file_check, positions, error);
}

bool write_labels(const std::string &path, const std::vector<std::int16_t> &labels, std::string &error) {
  return write_record_file(path, label_file_check, labels, error);
}

bool read_labels(const std::string &path, std::vector<std::int16_t> &labels, std::string &error) {
  return read_record_file(path, label_file_check, labels, error);
}
