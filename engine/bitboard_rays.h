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
inline constexpr Direction directions[8] = {{0, 1}, {0, -1}, {1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}};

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
constexpr bool can_flip(int bit, int direction) {
  return std::popcount(ray(bit, direction)) >= 2;
}

// The end square of the ray that is farthest from the origin.
constexpr std::uint64_t far_end(int bit, int direction) {
  const std::uint64_t mask = ray(bit, direction);
  return bit_step(direction) > 0 ? std::uint64_t{1} << (63 - std::countl_zero(mask)) : mask & (0 - mask);
}

static_assert(ray(0, 0) == 0xFEull && ray(0, 6) == 0x8040201008040200ull);
static_assert(can_flip(0, 0) && !can_flip(0, 1) && !can_flip(6, 0));

// The square next to bit along the direction.
constexpr std::uint64_t neighbour(int bit, int direction) {
  return std::uint64_t{1} << (bit + bit_step(direction));
}

// Number of set bits without a loop or a table (the processor's own count instruction is not
// assumed).
constexpr int bit_count(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ull;
  bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
}

// Index of the first ray square from bit along the direction that is in stops; the far end of
// the ray when none is (callers check what that square holds).
template <int Bit, int Direction>
inline int first_in(std::uint64_t stops) {
  const std::uint64_t found = (stops & ray(Bit, Direction)) | far_end(Bit, Direction);
  if constexpr (bit_step(Direction) > 0)
    return std::countr_zero(found);
  else
    return 63 - std::countl_zero(found);
}

// Discs the mover flips along one direction: the ray squares between bit and the mover's disc
// that ends the opponent's run. Towards higher bits, adding the neighbour's bit to the opponent's
// discs (every square off the ray set) carries through the run and stops at the first square that
// is not the opponent's; towards lower bits that square is the highest ray square not held by the
// opponent.
template <int Bit, int Direction>
inline std::uint64_t flips_along(std::uint64_t mover, std::uint64_t opponent) {
  if constexpr (!can_flip(Bit, Direction)) {
    return 0;
  } else {
    constexpr std::uint64_t mask = ray(Bit, Direction);
    if constexpr (bit_step(Direction) > 0) {
      const std::uint64_t outflank = ((opponent | ~mask) + neighbour(Bit, Direction)) & mask & mover;
      return (outflank - static_cast<std::uint64_t>(outflank != 0)) & mask;
    } else {
      const std::uint64_t outflank = (std::uint64_t{1} << first_in<Bit, Direction>(~opponent)) & mover;
      return (0 - (outflank << 1)) & mask;
    }
  }
}

// True when the mover flips at least one disc along one direction.
template <int Bit, int Direction>
inline bool flips_any_along(std::uint64_t mover, std::uint64_t opponent) {
  if constexpr (!can_flip(Bit, Direction))
    return false;
  else
    return (opponent & neighbour(Bit, Direction)) != 0 && ((mover >> first_in<Bit, Direction>(~opponent)) & 1) != 0;
}

// All discs a move at Bit flips.
template <int Bit>
inline std::uint64_t flips(std::uint64_t mover, std::uint64_t opponent) {
  return flips_along<Bit, 0>(mover, opponent) | flips_along<Bit, 1>(mover, opponent) |
         flips_along<Bit, 2>(mover, opponent) | flips_along<Bit, 3>(mover, opponent) |
         flips_along<Bit, 4>(mover, opponent) | flips_along<Bit, 5>(mover, opponent) |
         flips_along<Bit, 6>(mover, opponent) | flips_along<Bit, 7>(mover, opponent);
}

// True when a move at Bit flips anything; stops at the first direction that does.
template <int Bit>
inline bool is_legal(std::uint64_t mover, std::uint64_t opponent) {
  return flips_any_along<Bit, 0>(mover, opponent) || flips_any_along<Bit, 1>(mover, opponent) ||
         flips_any_along<Bit, 2>(mover, opponent) || flips_any_along<Bit, 3>(mover, opponent) ||
         flips_any_along<Bit, 4>(mover, opponent) || flips_any_along<Bit, 5>(mover, opponent) ||
         flips_any_along<Bit, 6>(mover, opponent) || flips_any_along<Bit, 7>(mover, opponent);
}

// At the last empty square every square the mover does not hold is the opponent's, so a
// direction flips the squares before the mover's nearest disc on it.
template <int Bit, int Direction>
inline int last_flips_along(std::uint64_t mover) {
  if constexpr (!can_flip(Bit, Direction)) {
    return 0;
  } else {
    constexpr int step = bit_step(Direction);
    const int end = first_in<Bit, Direction>(mover);
    const int between = static_cast<int>(static_cast<unsigned int>(step > 0 ? end - Bit : Bit - end) /
                                         static_cast<unsigned int>(step > 0 ? step : -step)) -
                        1;
    return static_cast<int>((mover >> end) & 1) * between;
  }
}

template <int Bit>
inline int last_flip_count(std::uint64_t mover) {
  return last_flips_along<Bit, 0>(mover) + last_flips_along<Bit, 1>(mover) + last_flips_along<Bit, 2>(mover) +
         last_flips_along<Bit, 3>(mover) + last_flips_along<Bit, 4>(mover) + last_flips_along<Bit, 5>(mover) +
         last_flips_along<Bit, 6>(mover) + last_flips_along<Bit, 7>(mover);
}

// At the last empty square a direction allows the move when its neighbour is not the mover's
// and a farther square is.
template <int Bit, int Direction>
constexpr bool last_move_along(std::uint64_t mover) {
  if constexpr (!can_flip(Bit, Direction))
    return false;
  else
    return (mover & neighbour(Bit, Direction)) == 0 && (mover & ray(Bit, Direction) & ~neighbour(Bit, Direction)) != 0;
}

template <int Bit>
constexpr bool last_move_legal(std::uint64_t mover) {
  return last_move_along<Bit, 0>(mover) || last_move_along<Bit, 1>(mover) || last_move_along<Bit, 2>(mover) ||
         last_move_along<Bit, 3>(mover) || last_move_along<Bit, 4>(mover) || last_move_along<Bit, 5>(mover) ||
         last_move_along<Bit, 6>(mover) || last_move_along<Bit, 7>(mover);
}

// The squares a run of opponent discs in `runs` leads to from the mover's discs along one line
// direction, both ways (Shift bits per step); the run may be six discs long.
template <int Shift>
inline std::uint64_t moves_along(std::uint64_t mover, std::uint64_t runs) {
  std::uint64_t up = runs & (mover << Shift);
  std::uint64_t down = runs & (mover >> Shift);
  up |= runs & (up << Shift);
  down |= runs & (down >> Shift);
  const std::uint64_t pairs_up = runs & (runs << Shift);
  const std::uint64_t pairs_down = pairs_up >> Shift;
  up |= pairs_up & (up << 2 * Shift);
  down |= pairs_down & (down >> 2 * Shift);
  up |= pairs_up & (up << 2 * Shift);
  down |= pairs_down & (down >> 2 * Shift);
  return (up << Shift) | (down >> Shift);
}

// Every legal move of the mover at once: the empty squares that close a run of opponent discs in
// some direction. Runs along rows and diagonals may not wrap from column h to column a.
inline std::uint64_t legal_moves(std::uint64_t mover, std::uint64_t opponent) {
  const std::uint64_t inner = opponent & 0x7E7E7E7E7E7E7E7Eull;
  const std::uint64_t moves = moves_along<1>(mover, inner) | moves_along<8>(mover, opponent) |
                              moves_along<7>(mover, inner) | moves_along<9>(mover, inner);
  return moves & ~(mover | opponent);
}

// A table of 89 entries indexed by square: Family::entry<square>() holds the member of a playable
// square and null for a border cell.
template <typename Family, std::size_t... Squares>
constexpr auto square_table(std::index_sequence<Squares...>) {
  return std::array<typename Family::Function, sizeof...(Squares)>{
      Family::template entry<static_cast<int>(Squares)>()...};
}

}  // namespace bitboard_rays
