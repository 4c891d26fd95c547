// The endgame solver's list of empty squares with their quadrant bits and parity.
#pragma once

#include <array>

#include "bitboard.h"
#include "bitboard_rays.h"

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
inline constexpr std::array<int, 100> region_of_square = [] {
  std::array<int, 100> regions{};
  for (int square = 0; square < 100; square++)
    if (is_playable_square(square))
      regions[square] = (square / 10 <= 4 ? 1 : 4) << (square % 10 <= 4 ? 0 : 1);
  return regions;
}();
static_assert(region_of_square[11] == 1 && region_of_square[18] == 2 && region_of_square[81] == 4 &&
              region_of_square[88] == 8 && region_of_square[45] == 2 && region_of_square[54] == 4);

// Exclusive or of the region bits of the listed squares: bit b set when region b holds an odd
// number of empty squares.
extern int quadrant_parity;

// contact_mask[s]: the neighbours of s in every direction a capture from s can take, as one word
// (bit_of_square); a move at s needs an opponent disc there.
inline constexpr std::array<std::uint64_t, 100> contact_mask = [] {
  std::array<std::uint64_t, 100> masks{};
  for (int square = 0; square < 100; square++) {
    if (!is_playable_square(square))
      continue;
    const int bit = bit_of_square(square);
    for (int direction = 0; direction < 8; direction++)
      if (bitboard_rays::can_flip(bit, direction))
        masks[square] |= std::uint64_t{1} << (bit + bitboard_rays::bit_step(direction));
  }
  return masks;
}();
static_assert(contact_mask[11] == 0x302);

// Solving order of the 60 squares; the list is built from the last entry to the first.
inline constexpr std::array<int, 60> endgame_square_order = {
    22, 27, 72, 77, 12, 17, 21, 28, 71, 78, 82, 87, 23, 26, 32, 37, 62, 67, 73, 76,
    24, 25, 42, 47, 52, 57, 74, 75, 34, 35, 43, 46, 53, 56, 64, 65, 13, 16, 31, 38,
    61, 68, 83, 86, 14, 15, 41, 48, 51, 58, 84, 85, 33, 36, 63, 66, 11, 18, 81, 88};

// list_rank[s]: the place of square s in the order of every list build_empty_list builds (h8 0,
// a8 1, ..., b2 59), so that a set of empty squares held as bits by rank walks in list order
// from its lowest bit; 0 for the centre and the border.
inline constexpr std::array<int, 100> list_rank = [] {
  std::array<int, 100> ranks{};
  for (int index = 0; index < 60; index++)
    ranks[endgame_square_order[index]] = 59 - index;
  return ranks;
}();
static_assert(list_rank[88] == 0 && list_rank[11] == 3 && list_rank[22] == 59);

// list_rank by bit number; 63, past every rank, for the centre squares, which are never empty.
inline constexpr std::array<int, 64> list_rank_of_bit = [] {
  std::array<int, 64> ranks{};
  for (int bit = 0; bit < 64; bit++)
    ranks[bit] = 63;
  for (int square : endgame_square_order)
    ranks[bit_of_square(square)] = list_rank[square];
  return ranks;
}();

// The searches near the end hold the empty squares as a set of list ranks, bit r for the square
// of rank r, so that walking the set from its lowest bit walks the list.
struct RankTables {
  std::array<int, 60> square;  // the square of each rank
  std::array<int, 60> bit;     // its bit number
  std::array<int, 60> region;  // its quadrant bit
  // [quadrant parity]: the ranks of the squares in the regions whose bits are set.
  std::array<std::uint64_t, 16> in_regions;
};

inline constexpr RankTables rank_tables = [] {
  RankTables tables{};
  for (int square : endgame_square_order) {
    const int rank = list_rank[square];
    tables.square[rank] = square;
    tables.bit[rank] = bit_of_square(square);
    tables.region[rank] = region_of_square[square];
    for (int parity = 0; parity < 16; parity++)
      if (region_of_square[square] & parity)
        tables.in_regions[parity] |= std::uint64_t{1} << rank;
  }
  return tables;
}();

// Rebuilds the list (corners first, X-squares last) and quadrant_parity from a 100-cell board.
void build_empty_list(const int *board);

// The ranks of the listed squares.
std::uint64_t listed_ranks();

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
