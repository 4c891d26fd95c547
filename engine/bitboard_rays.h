// Compile-time rays of the eight directions from every square, and the per-direction flip,
// count and legality tests that the per-square bitboard routines are built from.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "bitboard.h"

namespace bitboard_rays {

// The eight directions in board order: +1, -1, +9, -9, +10, -10, +11, -11 (+1 towards column h,
// +10 towards row 8).
struct Direction {
  int row_step;
  int column_step;
};
inline constexpr Direction directions[8] = {{0, 1},  {0, -1}, {1, -1}, {-1, 1},
                                            {1, 0},  {-1, 0}, {1, 1},  {-1, -1}};

// The squares from bit (exclusive) along direction to the border.
constexpr std::uint64_t ray(int bit, int direction) {
  const Direction d = directions[direction];
  std::uint64_t mask = 0;
  int row = bit / 8 + d.row_step;
  int column = bit % 8 + d.column_step;
  for (; row >= 0 && row < 8 && column >= 0 && column < 8; row += d.row_step, column += d.column_step)
    mask |= std::uint64_t{1} << (8 * row + column);
  return mask;
}

// Step between neighbouring bits along the direction (negative towards a1).
constexpr int bit_step(int direction) {
  return 8 * directions[direction].row_step + directions[direction].column_step;
}

// A direction can only flip with at least two squares before the border.
constexpr bool can_flip(int bit, int direction) { return std::popcount(ray(bit, direction)) >= 2; }

// The end square of the ray that is farthest from the origin.
constexpr std::uint64_t far_end(int bit, int direction) {
  const std::uint64_t mask = ray(bit, direction);
  return bit_step(direction) > 0 ? std::uint64_t{1} << (63 - std::countl_zero(mask)) : mask & (0 - mask);
}

static_assert(ray(0, 0) == 0xFEull && ray(0, 6) == 0x8040201008040200ull);
static_assert(can_flip(0, 0) && !can_flip(0, 1) && !can_flip(6, 0));

// The first square along the ray that does not hold an opponent disc, as a bit index; the far end
// stands in when the whole ray is the opponent's (the mover cannot hold it then).
template <int Bit, int Direction>
inline int run_end(std::uint64_t opponent) {
  constexpr std::uint64_t mask = ray(Bit, Direction);
  const std::uint64_t stop = (mask & ~opponent) | far_end(Bit, Direction);
  if constexpr (bit_step(Direction) > 0)
    return std::countr_zero(stop);
  else
    return 63 - std::countl_zero(stop);
}

// Discs the mover flips along one direction; adds their number to count.
template <int Bit, int Direction>
inline std::uint64_t flips_along(std::uint64_t mover, std::uint64_t opponent, int &count) {
  if constexpr (!can_flip(Bit, Direction)) {
    return 0;
  } else {
    constexpr int step = bit_step(Direction);
    const int end = run_end<Bit, Direction>(opponent);
    if (((mover >> end) & 1) == 0)
      return 0;
    count += (end - Bit) / step - 1;
    const std::uint64_t between = step > 0 ? (std::uint64_t{1} << end) - 1 : ~((std::uint64_t{2} << end) - 1);
    return between & ray(Bit, Direction);
  }
}

// Number of discs the mover flips along one direction.
template <int Bit, int Direction>
inline int count_along(std::uint64_t mover, std::uint64_t opponent) {
  if constexpr (!can_flip(Bit, Direction)) {
    return 0;
  } else {
    const int end = run_end<Bit, Direction>(opponent);
    return ((mover >> end) & 1) ? (end - Bit) / bit_step(Direction) - 1 : 0;
  }
}

// True when the mover flips at least one disc along one direction.
template <int Bit, int Direction>
inline bool flips_any_along(std::uint64_t mover, std::uint64_t opponent) {
  if constexpr (!can_flip(Bit, Direction)) {
    return false;
  } else {
    constexpr std::uint64_t neighbour = std::uint64_t{1} << (Bit + bit_step(Direction));
    if ((opponent & neighbour) == 0)
      return false;
    return (mover >> run_end<Bit, Direction>(opponent)) & 1;
  }
}

// All discs a move at Bit flips; count receives their number.
template <int Bit>
inline std::uint64_t flips(std::uint64_t mover, std::uint64_t opponent, int &count) {
  return flips_along<Bit, 0>(mover, opponent, count) | flips_along<Bit, 1>(mover, opponent, count) |
         flips_along<Bit, 2>(mover, opponent, count) | flips_along<Bit, 3>(mover, opponent, count) |
         flips_along<Bit, 4>(mover, opponent, count) | flips_along<Bit, 5>(mover, opponent, count) |
         flips_along<Bit, 6>(mover, opponent, count) | flips_along<Bit, 7>(mover, opponent, count);
}

template <int Bit>
inline int flip_count(std::uint64_t mover, std::uint64_t opponent) {
  return count_along<Bit, 0>(mover, opponent) + count_along<Bit, 1>(mover, opponent) +
         count_along<Bit, 2>(mover, opponent) + count_along<Bit, 3>(mover, opponent) +
         count_along<Bit, 4>(mover, opponent) + count_along<Bit, 5>(mover, opponent) +
         count_along<Bit, 6>(mover, opponent) + count_along<Bit, 7>(mover, opponent);
}

// True when a move at Bit flips anything; stops at the first direction that does.
template <int Bit>
inline bool is_legal(std::uint64_t mover, std::uint64_t opponent) {
  return flips_any_along<Bit, 0>(mover, opponent) || flips_any_along<Bit, 1>(mover, opponent) ||
         flips_any_along<Bit, 2>(mover, opponent) || flips_any_along<Bit, 3>(mover, opponent) ||
         flips_any_along<Bit, 4>(mover, opponent) || flips_any_along<Bit, 5>(mover, opponent) ||
         flips_any_along<Bit, 6>(mover, opponent) || flips_any_along<Bit, 7>(mover, opponent);
}

// With one empty square left, everything the mover does not hold (but that square) is the
// opponent's.
template <int Bit>
constexpr std::uint64_t last_square_opponent(std::uint64_t mover) {
  return ~mover & ~(std::uint64_t{1} << Bit);
}

// A table of 89 entries indexed by square: Family::entry<square>() holds the member of a playable
// square and null for a border cell.
template <typename Family, std::size_t... Squares>
constexpr auto square_table(std::index_sequence<Squares...>) {
  return std::array<typename Family::Function, sizeof...(Squares)>{
      Family::template entry<static_cast<int>(Squares)>()...};
}

}  // namespace bitboard_rays
