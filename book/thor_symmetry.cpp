// Position codes of the Thor search. The keys are drawn so that reversing the bits of a row key
// gives the key of the mirrored row; the codes of all eight images then follow from the row and
// column codes of the board by reordering and bit reversal.
#include "thor_symmetry.h"

#include <cstdlib>
#include <vector>

#include "engine/myrandom.h"

int thor_row_pattern[8];
int thor_col_pattern[8];

namespace {

constexpr int line_codes = 6561;  // 3^8

// Key tables: keys[k][code] for row number k = 0..7; first and second code.
std::uint32_t first_keys[8][line_codes];
std::uint32_t second_keys[8][line_codes];

std::uint32_t reverse_bits(std::uint32_t word) {
  word = ((word >> 1) & 0x55555555u) | ((word & 0x55555555u) << 1);
  word = ((word >> 2) & 0x33333333u) | ((word & 0x33333333u) << 2);
  word = ((word >> 4) & 0x0F0F0F0Fu) | ((word & 0x0F0F0F0Fu) << 4);
  word = ((word >> 8) & 0x00FF00FFu) | ((word & 0x00FF00FFu) << 8);
  return (word >> 16) | (word << 16);
}

// The code of the same line read backwards.
int mirrored_code(int code) {
  int mirrored = 0;
  for (int j = 0; j < 8; j++, code /= 3)
    mirrored = 3 * mirrored + code % 3;
  return mirrored;
}

void draw_keys(std::uint32_t keys[line_codes]) {
  std::vector<std::uint32_t> draws(line_codes);
  for (std::uint32_t &draw : draws)
    draw = static_cast<std::uint32_t>(std::labs(my_random()));
  for (int code = 0; code < line_codes; code++)
    keys[code] = (draws[code] & 0xFFFF0000u) | (reverse_bits(draws[mirrored_code(code)]) & 0x0000FFFFu);
}

void compute_variants(const std::uint32_t (&keys)[8][line_codes], std::uint32_t variants[8]) {
  variants[0] = variants[1] = variants[2] = variants[3] = 0;
  for (int k = 0; k < 8; k++) {
    variants[0] ^= keys[k][thor_row_pattern[k]];
    variants[1] ^= keys[k][thor_row_pattern[7 - k]];
    variants[2] ^= keys[k][thor_col_pattern[k]];
    variants[3] ^= keys[k][thor_col_pattern[7 - k]];
  }
  for (int i = 0; i < 4; i++)
    variants[4 + i] = reverse_bits(variants[i]);
}

int symmetry_mask(const std::uint32_t (&keys)[8][line_codes], std::uint32_t code) {
  std::uint32_t variants[8];
  compute_variants(keys, variants);
  int mask = 0;
  for (int i = 0; i < 8; i++)
    if (variants[i] == code)
      mask |= 1 << i;
  return mask;
}

}  // namespace

void init_thor_position_keys() {
  for (int k = 0; k < 8; k++) {
    draw_keys(first_keys[k]);
    draw_keys(second_keys[k]);
  }
}

void compute_thor_patterns(const int *board) {
  // Anything but a black or white disc counts as empty, so that no code leaves its table.
  const auto digit = [board](int square) { return board[square] == 0 || board[square] == 2 ? board[square] : 1; };
  for (int k = 0; k < 8; k++) {
    thor_row_pattern[k] = thor_col_pattern[k] = 0;
    for (int j = 7; j >= 0; j--) {
      thor_row_pattern[k] = 3 * thor_row_pattern[k] + digit(10 * (k + 1) + j + 1);
      thor_col_pattern[k] = 3 * thor_col_pattern[k] + digit(10 * (j + 1) + k + 1);
    }
  }
}

void compute_thor_primary_symmetries(std::uint32_t variants[8]) {
  compute_variants(first_keys, variants);
}

void compute_thor_secondary_symmetries(std::uint32_t variants[8]) {
  compute_variants(second_keys, variants);
}

int thor_primary_symmetry_mask(std::uint32_t code) {
  return symmetry_mask(first_keys, code);
}

int thor_secondary_symmetry_mask(std::uint32_t code) {
  return symmetry_mask(second_keys, code);
}
