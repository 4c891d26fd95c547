// Position codes of the Thor search. The keys are drawn so that reversing the bits of a row key
// gives the key of the mirrored row; the codes of all eight images then follow from the row and
// column codes of the board by reordering and bit reversal.
#include "thor_symmetry.h"

#include <cstdlib>
#include <vector>

#include "engine/bitboard.h"
#include "engine/constants.h"
#include "engine/myrandom.h"

int thor_row_pattern[8];
int thor_col_pattern[8];

namespace {

constexpr int line_codes = 6561;  // 3^8

// Key tables: keys[k][code] for row number k = 0..7; first and second code.
std::uint32_t first_keys[8][line_codes];
std::uint32_t second_keys[8][line_codes];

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
    keys[code] = (draws[code] & 0xFFFF0000u) | (bit_reverse_32(draws[mirrored_code(code)]) & 0x0000FFFFu);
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
    variants[4 + i] = bit_reverse_32(variants[i]);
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
  const auto digit = [board](int square) {
    return board[square] == BLACK_SQUARE || board[square] == WHITE_SQUARE ? board[square] : 1;
  };
  for (int k = 0; k < 8; k++) {
    thor_row_pattern[k] = thor_col_pattern[k] = 0;
    for (int j = 7; j >= 0; j--) {
      thor_row_pattern[k] = 3 * thor_row_pattern[k] + digit(10 * (k + 1) + j + 1);
      thor_col_pattern[k] = 3 * thor_col_pattern[k] + digit(10 * (j + 1) + k + 1);
    }
  }
}

void compute_thor_primary_symmetries(std::uint32_t variants[8]) { compute_variants(first_keys, variants); }

void compute_thor_secondary_symmetries(std::uint32_t variants[8]) { compute_variants(second_keys, variants); }

int thor_primary_symmetry_mask(std::uint32_t code) { return symmetry_mask(first_keys, code); }

int thor_secondary_symmetry_mask(std::uint32_t code) { return symmetry_mask(second_keys, code); }
