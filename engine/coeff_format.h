// The coefficient file "coeffs2.bin": its check words, which table entries it stores, and the
// arithmetic of its 16-bit values. Shared by the engine's reader and the tools that write the file.
#pragma once

#include <array>
#include <cstdint>

#include "eval_patterns.h"

inline constexpr const char *COEFF_FILE_NAME = "coeffs2.bin";
inline constexpr const char *COEFF_ADJUST_FILE_NAME = "adjust.txt";

// The first two words of every coefficient file.
inline constexpr int COEFF_CHECK_WORD1 = 5358;
inline constexpr int COEFF_CHECK_WORD2 = 9793;

// The stage of a full board; its tables are built from the disc count, never stored.
inline constexpr int FINAL_STAGE = 60;

// A stored value is its file word divided by this, truncated toward zero.
inline constexpr int COEFF_WORD_SCALE = 4;

// The range of values a file word can carry (1/128 disc).
inline constexpr int MIN_COEFF_VALUE = INT16_MIN / COEFF_WORD_SCALE;
inline constexpr int MAX_COEFF_VALUE = INT16_MAX / COEFF_WORD_SCALE;

// For each table, the digit that the mirror mapping the pattern onto itself brings to each place:
// mirrored configurations share one value. Table 0 reverses its edge and swaps its X-squares,
// tables 1 to 8 reverse their line, table 9 transposes its 3 x 3 block, table 10 has no mirror.
inline constexpr std::array<std::array<int, 10>, PATTERN_TABLE_COUNT> coeff_mirror_digit = [] {
  std::array<std::array<int, 10>, PATTERN_TABLE_COUNT> source{};
  source[0] = {7, 6, 5, 4, 3, 2, 1, 0, 9, 8};
  for (int table = 1; table <= 8; table++)
    for (int k = 0; k < pattern_length[table]; k++)
      source[table][k] = pattern_length[table] - 1 - k;
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      source[9][3 * r + c] = 3 * c + r;
  for (int k = 0; k < 10; k++)
    source[10][k] = k;
  return source;
}();

// The index of the mirrored configuration.
constexpr int coeff_mirror_index(int table, int index) {
  const int length = pattern_length[table];
  std::array<int, 10> digit{};
  for (int k = 0; k < length; k++, index /= 3)
    digit[k] = index % 3;
  int mirrored = 0;
  for (int k = length - 1; k >= 0; k--)
    mirrored = 3 * mirrored + digit[coeff_mirror_digit[table][k]];
  return mirrored;
}

// True for the indices whose entry the file stores: those not greater than their mirror.
constexpr bool coeff_entry_is_stored(int table, int index) {
  return index <= coeff_mirror_index(table, index);
}

// Words each table takes in the file: half of the indices plus half of those the mirror keeps,
// which are 3 to the number of digit cycles of the mirror.
inline constexpr std::array<int, PATTERN_TABLE_COUNT> coeff_stored_entries = [] {
  std::array<int, PATTERN_TABLE_COUNT> stored{};
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++) {
    int cycles = 0;
    for (int k = 0; k < pattern_length[table]; k++)
      cycles += coeff_mirror_digit[table][k] >= k;
    stored[table] = (pattern_table_size[table] + power_of_three(cycles)) / 2;
  }
  return stored;
}();
static_assert(coeff_stored_entries ==
              std::array<int, PATTERN_TABLE_COUNT>{29646, 3321, 3321, 3321, 3321, 1134, 378, 135, 45, 10206, 59049});

// Words of one stage block: four times the constant and the parity term, then the tables.
inline constexpr int COEFF_STAGE_BLOCK_WORDS = [] {
  int words = 2;
  for (int stored : coeff_stored_entries)
    words += stored;
  return words;
}();
static_assert(COEFF_STAGE_BLOCK_WORDS == 113879);

// The value of a file word (1/128 disc).
constexpr int coeff_value_of_word(int word) {
  return word / COEFF_WORD_SCALE;
}

// The two's-complement 16-bit value with the low 16 bits of value: the wrap of 16-bit sums.
constexpr std::int16_t wrap_to_short(long long value) {
  const int low = static_cast<int>(static_cast<unsigned long long>(value) & 0xFFFFu);
  return static_cast<std::int16_t>(low >= 0x8000 ? low - 0x10000 : low);
}

// value truncated toward zero and wrapped to 16 bits; not-a-number and infinities give 0.
std::int16_t truncate_to_short(double value);
