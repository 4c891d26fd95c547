// The endgame solver's list of empty squares.
#include "endlist.h"

namespace {

// Solving order of the 60 squares; the list is built from the last entry to the first.
constexpr int endgame_square_order[60] = {
    22, 27, 72, 77, 12, 17, 21, 28, 71, 78, 82, 87, 23, 26, 32, 37, 62, 67, 73, 76,
    24, 25, 42, 47, 52, 57, 74, 75, 34, 35, 43, 46, 53, 56, 64, 65, 13, 16, 31, 38,
    61, 68, 83, 86, 14, 15, 41, 48, 51, 58, 84, 85, 33, 36, 63, 66, 11, 18, 81, 88};

EmptySquareNode empty_nodes[60];

}  // namespace

EmptySquareNode empty_list_head;
int quadrant_parity;

void build_empty_list(const int *board) {
  quadrant_parity = 0;
  EmptySquareNode *last = &empty_list_head;
  last->previous = nullptr;
  int used = 0;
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
    quadrant_parity ^= node->region;
  }
  last->next = nullptr;
}
