// Flips of a move at any square with the same arithmetic for every square: the four lines through
// the square are each gathered into one byte, answered by small tables and spread back. No call
// through a per-square table, whose target the processor cannot foresee in the endgame searches.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "bitboard.h"
#include "bitboard_rays.h"

namespace bitboard_lines {

// Tables for one line of eight squares and one place (0 to 7) of the moving square on it. The
// row and both diagonals of a square use the tables of its column, its file those of its row.
struct PlaceTables {
  // [the mover's discs ending runs]: the squares flipped (bits 0-7) plus their number times 1024,
  // so that the four lines' entries add up without the bytes carrying into the count.
  std::array<std::uint16_t, 256> flipped;
  // [opponent discs]: the squares next to an opponent run starting beside the place, on either
  // side, whose own disc would end the run.
  std::array<std::uint8_t, 256> run_ends;
  // [the mover's discs]: the discs flipped along the line when every other square is the
  // opponent's.
  std::array<std::uint8_t, 256> last_flips;
};

inline constexpr int flip_count_shift = 10;

constexpr PlaceTables make_place_tables(int place) {
  PlaceTables tables{};
  for (int discs = 0; discs < 256; discs++) {
    const int opponent = discs & ~(1 << place);
    int ends = 0;
    int up = place + 1;
    while (up < 8 && ((opponent >> up) & 1))
      up++;
    if (up < 8 && up > place + 1)
      ends |= 1 << up;
    int down = place - 1;
    while (down >= 0 && ((opponent >> down) & 1))
      down--;
    if (down >= 0 && down < place - 1)
      ends |= 1 << down;
    tables.run_ends[discs] = static_cast<std::uint8_t>(ends);
  }
  for (int discs = 0; discs < 256; discs++) {
    const int mover = discs & ~(1 << place);
    int flipped = 0;
    int last = 0;
    for (int up = place + 1; up < 8; up++) {
      if ((mover >> up) & 1) {
        for (int k = place + 1; k < up; k++)
          flipped |= 1 << k;
        last += up - place - 1;
        break;
      }
    }
    for (int down = place - 1; down >= 0; down--) {
      if ((mover >> down) & 1) {
        for (int k = down + 1; k < place; k++)
          flipped |= 1 << k;
        last += place - down - 1;
        break;
      }
    }
    tables.flipped[discs] =
        static_cast<std::uint16_t>(flipped | std::popcount(static_cast<unsigned int>(flipped)) << flip_count_shift);
    tables.last_flips[discs] = static_cast<std::uint8_t>(last);
  }
  return tables;
}

inline constexpr std::array<PlaceTables, 8> line_tables = {
    make_place_tables(0), make_place_tables(1), make_place_tables(2), make_place_tables(3),
    make_place_tables(4), make_place_tables(5), make_place_tables(6), make_place_tables(7)};

// The two diagonals through each bit, the bit included.
struct Diagonals {
  std::uint64_t rising;   // towards h8 and a1
  std::uint64_t falling;  // towards a8 and h1
};

inline constexpr std::array<Diagonals, 64> diagonals_through = [] {
  std::array<Diagonals, 64> diagonals{};
  for (int bit = 0; bit < 64; bit++) {
    const std::uint64_t own = std::uint64_t{1} << bit;
    diagonals[bit] = {own | bitboard_rays::ray(bit, 6) | bitboard_rays::ray(bit, 7),
                      own | bitboard_rays::ray(bit, 2) | bitboard_rays::ray(bit, 3)};
  }
  return diagonals;
}();

inline constexpr std::uint64_t file_a = 0x0101010101010101ull;

// A line's squares as one byte. A row: column c in bit c. A file (shifted to file a first): row r
// in bit r. A diagonal: column c in bit c, since a diagonal meets every column at most once.
constexpr int row_byte(std::uint64_t discs, int row) {
  return static_cast<int>((discs >> (8 * row)) & 0xFF);
}
constexpr int file_byte(std::uint64_t discs, int column) {
  return static_cast<int>((((discs >> column) & file_a) * 0x0102040810204080ull) >> 56);
}
constexpr int diagonal_byte(std::uint64_t discs, std::uint64_t diagonal) {
  return static_cast<int>(((discs & diagonal) * file_a) >> 56);
}

// The byte of a file spread back to file a (only bits 1-6 can be flipped, so no two bits of the
// product meet), and the byte of a diagonal spread back onto the diagonal.
constexpr std::uint64_t file_of_byte(unsigned int byte) {
  return ((byte * 0x0102040810204080ull) >> 7) & file_a;
}
constexpr std::uint64_t diagonal_of_byte(unsigned int byte, std::uint64_t diagonal) {
  return (byte * file_a) & diagonal;
}

// The table entry of one line: run ends from the opponent's byte, kept where the mover holds them.
constexpr unsigned int line_flips(const PlaceTables &place, int mover, int opponent) {
  return place.flipped[place.run_ends[opponent] & mover];
}

// The discs a move of the mover at bit (an empty square) flips.
struct Flips {
  std::uint64_t discs;
  int count;
};

constexpr Flips flips_at(int bit, std::uint64_t mover, std::uint64_t opponent) {
  const int row = bit >> 3;
  const int column = bit & 7;
  const Diagonals &diagonals = diagonals_through[bit];
  const PlaceTables &by_column = line_tables[column];
  const unsigned int along_row = line_flips(by_column, row_byte(mover, row), row_byte(opponent, row));
  const unsigned int along_file = line_flips(line_tables[row], file_byte(mover, column), file_byte(opponent, column));
  const unsigned int along_rising =
      line_flips(by_column, diagonal_byte(mover, diagonals.rising), diagonal_byte(opponent, diagonals.rising));
  const unsigned int along_falling =
      line_flips(by_column, diagonal_byte(mover, diagonals.falling), diagonal_byte(opponent, diagonals.falling));
  const std::uint64_t discs = (std::uint64_t{along_row & 0xFF} << (8 * row)) |
                              (file_of_byte(along_file & 0xFF) << column) |
                              diagonal_of_byte(along_rising & 0xFF, diagonals.rising) |
                              diagonal_of_byte(along_falling & 0xFF, diagonals.falling);
  return {discs, static_cast<int>((along_row + along_file + along_rising + along_falling) >> flip_count_shift)};
}

// The number of discs a move of the mover at bit flips when it is the last empty square, every
// square the mover does not hold being the opponent's.
constexpr int last_flips_at(int bit, std::uint64_t mover) {
  const int row = bit >> 3;
  const int column = bit & 7;
  const Diagonals &diagonals = diagonals_through[bit];
  const PlaceTables &by_column = line_tables[column];
  return by_column.last_flips[row_byte(mover, row)] + line_tables[row].last_flips[file_byte(mover, column)] +
         by_column.last_flips[diagonal_byte(mover, diagonals.rising)] +
         by_column.last_flips[diagonal_byte(mover, diagonals.falling)];
}

// a1 with the opponent on b1 and b2 and the mover on c1 and c3; a1 as the last square with the
// mover on c1 alone, and on h8 alone (b2 to g7 flip).
static_assert(flips_at(0, 0x40004ull, 0x202ull).discs == 0x202ull && flips_at(0, 0x40004ull, 0x202ull).count == 2);
static_assert(last_flips_at(0, 0x4ull) == 1 && last_flips_at(0, std::uint64_t{1} << 63) == 6);

}  // namespace bitboard_lines
