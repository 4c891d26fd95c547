// Bitboard layout, square masks and bit counts.
#include "bitboard.h"

BoardBits square_mask[100];
BoardBits bb_flips;

// Must run before square_mask is read. All 100 cells are written, so border cells hold an
// explicitly empty set.
void init_bitboard() {
  for (int square = 0; square < 100; square++)
    square_mask[square] =
        is_playable_square(square) ? split_bits(std::uint64_t{1} << bit_of_square(square)) : BoardBits{0, 0};
}

void set_bitboards(const int *board, int colour, BoardBits *own, BoardBits *other) {
  std::uint64_t own_bits = 0;
  std::uint64_t other_bits = 0;
  // Each of the 64 bits reads its square through square_of_bit, so border cells are never read. A
  // cell holding neither colour nor 2 - colour goes to neither set.
  for (int bit = 0; bit < 64; bit++) {
    const int cell = board[square_of_bit(bit)];
    if (cell == colour)
      own_bits |= std::uint64_t{1} << bit;
    else if (cell == 2 - colour)
      other_bits |= std::uint64_t{1} << bit;
  }
  *own = split_bits(own_bits);
  *other = split_bits(other_bits);
}

// Each step swaps neighbouring fields of twice the previous width (1, 2, 4, 8 bits), and the last
// swaps the halves. For example, 0x00000001 becomes 0x80000000.
unsigned int bit_reverse_32(unsigned int word) {
  word = ((word >> 1) & 0x55555555u) | ((word & 0x55555555u) << 1);
  word = ((word >> 2) & 0x33333333u) | ((word & 0x33333333u) << 2);
  word = ((word >> 4) & 0x0F0F0F0Fu) | ((word & 0x0F0F0F0Fu) << 4);
  word = ((word >> 8) & 0x00FF00FFu) | ((word & 0x00FF00FFu) << 8);
  return (word >> 16) | (word << 16);
}

int iterative_popcount(unsigned int first, unsigned int second) {
  int count = 0;
  // word & (word - 1) clears the lowest set bit, so each loop runs once per set bit: 0b1100
  // becomes 0b1000, then 0, which is two rounds.
  for (; first != 0; first &= first - 1)
    count++;
  for (; second != 0; second &= second - 1)
    count++;
  return count;
}

namespace {

unsigned int field_sum_popcount(unsigned int word) {
  // Each step adds neighbouring fields into fields twice as wide. After the first step every 2-bit
  // field holds 0 to 2, and the final 16-bit halves add up to at most 32, so no field overflows.
  word = (word & 0x55555555u) + ((word >> 1) & 0x55555555u);
  word = (word & 0x33333333u) + ((word >> 2) & 0x33333333u);
  word = (word & 0x0F0F0F0Fu) + ((word >> 4) & 0x0F0F0F0Fu);
  word = (word & 0x00FF00FFu) + ((word >> 8) & 0x00FF00FFu);
  return (word & 0x0000FFFFu) + (word >> 16);
}

}  // namespace

int non_iterative_popcount(unsigned int first, unsigned int second) {
  // The two counts add up to at most 64.
  return static_cast<int>(field_sum_popcount(first) + field_sum_popcount(second));
}
