// Helpers shared by the files of the endgame bitboard searches.
#pragma once

#include <array>
#include <cstdint>

#include "bitboard.h"
#include "bitboard_flips.h"
#include "bitboard_rays.h"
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
inline Position passed(Position position) { return Position{position.opponent, position.mover}; }

inline void count_node() { nodes.lo++; }

// Final score of a game that has ended with empties squares left: they go to the winner.
inline int game_over_score(int diff, int empties) {
  if (diff > 0)
    return diff + empties;
  if (diff < 0)
    return diff - empties;
  return 0;
}

// Discs flipped by the mover at square, 0 when illegal; the position after the move goes to
// child (seen from the opponent). Moves without an opponent disc next to them are rejected
// before the per-square routine is called.
inline int try_move(Position position, int square, Position &child) {
  const BoardBits &contact = contact_mask[square];
  if ((position.opponent & join_bits(contact.high, contact.low)) == 0)
    return 0;
  const std::uint64_t flipped = square_flips[square](position.mover, position.opponent);
  if (flipped == 0)
    return 0;
  child = Position{position.opponent & ~flipped, position.mover | flipped | square_bit[square]};
  return bitboard_rays::bit_count(flipped);
}

// The stability cut: true (with the score to return in *score) when the opponent's stable discs
// prove the node cannot beat alpha; may lower beta.
bool stability_cut(Position position, int colour, int empties, int alpha, int &beta, int *score);

// parity_ordered_search on a Position: the form its recursion and callers inside the solver use.
int parity_search(Position position, int alpha, int beta, int colour, int empties, int diff, int pass_legal);

// Plays the move at node (flipping `flipped` discs, leading to child), searches the rest with the
// parity search (the four-square solver at five empty squares) and takes it back; returns the
// score for the mover.
int search_parity_child(EmptySquareNode *node, Position child, int flipped, int alpha, int beta, int colour,
                        int empties, int diff);

}  // namespace endsolve_detail
