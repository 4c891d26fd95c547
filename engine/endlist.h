// The endgame solver's list of empty squares with their quadrant bits and parity.
#pragma once

#include <array>

#include "bitboard.h"

// One empty square of the list: square 10 * row + column, its quadrant bit, and the links.
struct EmptySquareNode {
  int square;
  int region;
  EmptySquareNode *previous;
  EmptySquareNode *next;
};

// The list head; head.next is the first empty square, the last node's next is null. Its nodes
// come from a fixed array of 60, so rebuilding allocates nothing.
extern EmptySquareNode empty_list_head;

// region_of_square[s]: 1 for rows 1-4 and columns a-d, 2 for rows 1-4 and e-h, 4 for rows 5-8
// and a-d, 8 for rows 5-8 and e-h, 0 on the border.
extern const std::array<int, 100> region_of_square;

// Exclusive or of the region bits of the listed squares: bit b set when region b holds an odd
// number of empty squares.
extern int quadrant_parity;

// contact_mask[s]: the neighbours of s in every direction a capture from s can take; a move at s
// needs an opponent disc there.
extern const std::array<BoardBits, 100> contact_mask;

// Rebuilds the list (corners first, X-squares last) and quadrant_parity from a 100-cell board.
void build_empty_list(const int *board);

// Takes the node out of the list and puts it back in its place (the list around it unchanged).
inline void unlink_empty(EmptySquareNode *node) {
  node->previous->next = node->next;
  if (node->next != nullptr)
    node->next->previous = node->previous;
}
inline void relink_empty(EmptySquareNode *node) {
  node->previous->next = node;
  if (node->next != nullptr)
    node->next->previous = node;
}
