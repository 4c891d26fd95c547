// Positions as two bitboards, one per colour: layout, masks and bit counts.
#pragma once

#include <array>
#include <cstdint>

#include "constants.h"

// The discs of one colour: rows 1-4 in low (a1 = bit 0, h1 = bit 7, a2 = bit 8, ..., h4 = bit 31),
// rows 5-8 in high (a5 = bit 0, ..., h8 = bit 31).
struct BoardBits {
  unsigned int high;
  unsigned int low;
};

// Bit index 0..63 of playable square 10 * row + column (a1 = 0, h8 = 63).
constexpr int bit_of_square(int square) {
  return 8 * (square / 10 - 1) + square % 10 - 1;
}

// Square number 10 * row + column of bit index 0..63.
constexpr int square_of_bit(int bit) {
  return 10 * (bit / 8 + 1) + bit % 8 + 1;
}

// One word holding both halves: low in bits 0-31, high in bits 32-63.
constexpr std::uint64_t join_bits(unsigned int high, unsigned int low) {
  return (std::uint64_t{high} << 32) | low;
}
constexpr BoardBits split_bits(std::uint64_t bits) {
  return BoardBits{static_cast<unsigned int>(bits >> 32), static_cast<unsigned int>(bits)};
}

// square_bit[s]: the one-bit set of playable square s as one word, 0 for border cells.
inline constexpr std::array<std::uint64_t, 100> square_bit = [] {
  std::array<std::uint64_t, 100> bits{};
  for (int square = 0; square < 100; square++)
    if (is_playable_square(square))
      bits[square] = std::uint64_t{1} << bit_of_square(square);
  return bits;
}();

// square_bit_index[s]: bit_of_square(s) as a table for squares known only at run time, 0 for
// border cells.
inline constexpr std::array<std::uint8_t, 100> square_bit_index = [] {
  std::array<std::uint8_t, 100> bits{};
  for (int square = 0; square < 100; square++)
    if (is_playable_square(square))
      bits[square] = static_cast<std::uint8_t>(bit_of_square(square));
  return bits;
}();

// square_mask[s]: the one-bit set of playable square s, empty for border cells; filled by
// init_bitboard.
extern BoardBits square_mask[100];

// The mover's disc set after the last TestFlips_bitboard call (old discs, the new disc and the
// flipped ones); each caller reads it right after its own call.
extern BoardBits bb_flips;

// Fills square_mask.
void init_bitboard();

// Splits a 100-cell board in cell codes into the discs of colour (own) and of 2 - colour (other).
void set_bitboards(const int *board, int colour, BoardBits *own, BoardBits *other);

// The word with its bit order reversed (bit 0 becomes bit 31).
unsigned int bit_reverse_32(unsigned int word);

// Number of set bits in the two words together, clearing one bit at a time.
int iterative_popcount(unsigned int first, unsigned int second);

// The same count by adding neighbouring bit fields, without a loop.
int non_iterative_popcount(unsigned int first, unsigned int second);
