// Helpers shared by the files of the endgame bitboard searches.
#pragma once

#include <array>
#include <cstdint>

#include "bitboard.h"
#include "bitboard_lines.h"
#include "counter.h"
#include "endlist.h"

namespace endsolve_detail {

// The position as the searches pass it around: the mover's and the opponent's discs, each set
// in one 64-bit word (the two halves of its BoardBits joined) so that it travels in registers.
struct Position {
  std::uint64_t mover;
  std::uint64_t opponent;
};

inline Position position_of(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low) {
  return Position{join_bits(my_high, my_low), join_bits(opp_high, opp_low)};
}

// The same discs with the other side to move.
inline Position passed(Position position) {
  return Position{position.opponent, position.mover};
}

inline void count_node() {
  nodes.lo++;
}

// Final score of a game that has ended with empties squares left: they go to the winner.
inline int game_over_score(int diff, int empties) {
  if (diff > 0)
    return diff + empties;
  if (diff < 0)
    return diff - empties;
  return 0;
}

// contact_mask by bit number, for the searches that keep their squares as bits.
inline constexpr std::array<std::uint64_t, 64> contact_of_bit = [] {
  std::array<std::uint64_t, 64> masks{};
  for (int bit = 0; bit < 64; bit++)
    masks[bit] = contact_mask[square_of_bit(bit)];
  return masks;
}();

// Discs flipped by the mover at bit, 0 when illegal; the position after the move goes to child
// (seen from the opponent). Moves without an opponent disc next to them are rejected before any
// flip is looked for.
inline int play_at(Position position, int bit, Position &child) {
  if ((position.opponent & contact_of_bit[bit]) == 0)
    return 0;
  const bitboard_lines::Flips flips = bitboard_lines::flips_at(bit, position.mover, position.opponent);
  child = Position{position.opponent & ~flips.discs, position.mover | flips.discs | (std::uint64_t{1} << bit)};
  return flips.count;
}

// The same for a square number.
inline int try_move(Position position, int square, Position &child) {
  return play_at(position, square_bit_index[square], child);
}

// The stability cut: true (with the score to return in *score) when the opponent's stable discs
// prove the node cannot beat alpha; may lower beta.
bool stability_cut(Position position, int colour, int empties, int alpha, int &beta, int *score);

// Searches the position after the mover's move at the square of rank (flipping `flipped` discs,
// leading to child) with the parity search over the other squares of the rank set, whose quadrant
// parity is parity (the four-square solver at five empty squares); returns the score for the
// mover.
int search_parity_child(std::uint64_t ranks, int parity, int rank, Position child, int flipped, int alpha, int beta,
                        int colour, int empties, int diff);

}  // namespace endsolve_detail
