// The eight symmetries of the board as the Thor position search numbers them, and the position
// codes that identify a position under all of them at once: the code of a board's image under
// symmetry i is computed from the board's own row and column codes, without building the image.
#pragma once

#include <array>
#include <cstdint>

namespace thor_detail {

// Symmetry s carries square (row, column) to this square; 0 for cells that are no square.
constexpr int symmetric_square(int symmetry, int square) {
  const int r = square / 10, c = square % 10;
  if (r < 1 || r > 8 || c < 1 || c > 8)
    return 0;
  switch (symmetry) {
    case 0: return 10 * r + c;
    case 1: return 10 * (9 - r) + c;
    case 2: return 10 * c + r;
    case 3: return 10 * (9 - c) + r;
    case 4: return 10 * r + 9 - c;
    case 5: return 10 * (9 - r) + 9 - c;
    case 6: return 10 * c + 9 - r;
    default: return 10 * (9 - c) + 9 - r;
  }
}

using SquareMaps = std::array<std::array<int, 100>, 8>;

constexpr SquareMaps build_symmetry_maps() {
  SquareMaps maps{};
  for (int s = 0; s < 8; s++)
    for (int q = 0; q < 100; q++)
      maps[s][q] = symmetric_square(s, q);
  return maps;
}

constexpr SquareMaps invert_maps(const SquareMaps &maps) {
  SquareMaps inverses{};
  for (int s = 0; s < 8; s++)
    for (int q = 0; q < 100; q++)
      if (maps[s][q] != 0)
        inverses[s][maps[s][q]] = q;
  return inverses;
}

}  // namespace thor_detail

// thor_symmetry_map[s][q]: the square symmetry s carries square q to (0 for non-squares).
inline constexpr thor_detail::SquareMaps thor_symmetry_map = thor_detail::build_symmetry_maps();

// thor_inverse_map[s][q]: the square symmetry s carries to q.
inline constexpr thor_detail::SquareMaps thor_inverse_map = thor_detail::invert_maps(thor_symmetry_map);

// The symmetry that undoes symmetry s.
inline constexpr std::array<int, 8> thor_inverse_symmetry = {0, 1, 2, 6, 4, 5, 3, 7};

static_assert([] {
  for (int s = 0; s < 8; s++)
    if (thor_inverse_map[s] != thor_symmetry_map[thor_inverse_symmetry[s]])
      return false;
  return true;
}());

// Row codes (row k: sum of cell(k+1, j+1) * 3^j) and column codes of the board last passed to
// compute_thor_patterns, in the engine's cell codes (0 black, 1 empty, 2 white).
extern int thor_row_pattern[8];
extern int thor_col_pattern[8];

// Draws the two key tables from the engine's random-number generator; once, at module set-up.
void init_thor_position_keys();

// Computes the row and column codes of a 100-cell board (squares 11..88 read).
void compute_thor_patterns(const int *board);

// The first and second position codes of the eight images of that board: entry i is the code of
// its image under symmetry i.
void compute_thor_primary_symmetries(std::uint32_t variants[8]);
void compute_thor_secondary_symmetries(std::uint32_t variants[8]);

// The symmetries i (bit i) whose image of that board has the given first (second) code.
int thor_primary_symmetry_mask(std::uint32_t code);
int thor_secondary_symmetry_mask(std::uint32_t code);
