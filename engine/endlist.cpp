// The endgame solver's list of empty squares.
#include "endlist.h"

namespace {

EmptySquareNode empty_nodes[60];

}  // namespace

EmptySquareNode empty_list_head;
int quadrant_parity;

void build_empty_list(const int *board) {
  quadrant_parity = 0;
  EmptySquareNode *last = &empty_list_head;
  last->previous = nullptr;
  int used = 0;
  // Walking the order from its last entry down and appending at the tail leaves the list in the
  // reverse of endgame_square_order.
  for (int index = 59; index >= 0; index--) {
    const int square = endgame_square_order[index];
    if (board[square] != EMPTY_SQUARE)
      continue;
    EmptySquareNode *node = &empty_nodes[used++];
    node->square = square;
    node->region = region_of_square[square];
    node->previous = last;
    last->next = node;
    last = node;
    // Each empty square toggles its region's value, so a region's bits stay set only while it
    // holds an odd number of empty squares.
    quadrant_parity ^= node->region;
  }
  last->next = nullptr;
}

// An empty list gives 0.
std::uint64_t listed_ranks() {
  std::uint64_t ranks = 0;
  for (const EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next)
    ranks |= std::uint64_t{1} << list_rank[node->square];
  return ranks;
}
