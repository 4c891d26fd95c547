// Helpers shared by the files of the endgame bitboard searches.
#pragma once

#include "bitboard.h"
#include "counter.h"
#include "endlist.h"

namespace endsolve_detail {

// The position as the searches pass it around.
struct Position {
  unsigned int my_high;
  unsigned int my_low;
  unsigned int opp_high;
  unsigned int opp_low;
};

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
int try_move(const Position &position, int square, Position &child);

// The stability cut: true (with the score to return in *score) when the opponent's stable discs
// prove the node cannot beat alpha; may lower beta.
bool stability_cut(const Position &position, int colour, int empties, int alpha, int &beta, int *score);

// Plays the move at node (flipping `flipped` discs, leading to child), searches the rest with the
// parity search (the four-square solver at five empty squares) and takes it back; returns the
// score for the mover.
int search_parity_child(EmptySquareNode *node, const Position &child, int flipped, int alpha, int beta, int colour,
                        int empties, int diff);

}  // namespace endsolve_detail
