// Seeding the transposition table with the book's solved values before an endgame solve, so that
// the solver starts from what the book already proved.
#include "book.h"

#include <cstdint>

#include "book_settings.h"
#include "book_walk.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/moves.h"

namespace {

// Deepest level of book positions below the solver's root that are seeded.
constexpr int MAX_SEED_LEVEL = 4;

// The node's solved value for the side to move, in whole discs.
int seed_value(const BookNode &book_node, int side) {
  int value = side == BLACK_SQUARE ? book_node.black_value : -book_node.black_value;
  if (value > SOLVED_WIN)
    value -= SOLVED_WIN;
  else if (value < -SOLVED_WIN)
    value += SOLVED_WIN;
  else if (value == AVOIDED_DRAW || value == -AVOIDED_DRAW)
    value = 0;
  return value;
}

// A child that keeps the node's proven result.
bool holds_result(const BookNode &parent, const BookNode &child, int side) {
  if (parent.flags & NODE_EXACT_SOLVED)
    return (child.flags & NODE_EXACT_SOLVED) && child.black_value == parent.black_value;
  if (!(child.flags & NODE_SOLVED))
    return false;
  return side == BLACK_SQUARE ? child.black_value >= parent.black_value : child.black_value <= parent.black_value;
}

}  // namespace

void fill_endgame_hash(int cutoff, int level) {
  if (level > MAX_SEED_LEVEL)
    return;
  int orientation;
  const int current = find_current_node(&orientation);
  if (current == -1)
    return;
  const BookNode parent = book.node[current];
  const int side = node_side_to_move(parent);
  int best_move = -1;
  for_each_child(current, false, [&](int child, int move) {
    if (60 - disks_played > cutoff)
      fill_endgame_hash(cutoff, level + 1);
    if ((parent.flags & NODE_SOLVED) && holds_result(parent, book.node[child], side))
      best_move = move;
  });
  if (best_move == -1)
    return;
  const int value = seed_value(parent, side);
  const int flags = (parent.flags & NODE_EXACT_SOLVED) ? SCORE_EXACT + FROM_ENDGAME
                    : value >= 0                       ? SCORE_LOWER + FROM_ENDGAME
                                                       : SCORE_UPPER + FROM_ENDGAME;
  const std::uint32_t saved1 = hash1;
  const std::uint32_t saved2 = hash2;
  determine_hash_values(side, board);
  add_hash(1, value, best_move, flags, 60 - disks_played, 0);
  hash1 = saved1;
  hash2 = saved2;
}
