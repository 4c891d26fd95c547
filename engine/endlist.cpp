// The endgame solver's list of empty squares.
#include "endlist.h"

#include "bitboard_rays.h"

namespace {

// Solving order of the 60 squares; the list is built from the last entry to the first.
constexpr int endgame_square_order[60] = {
    22, 27, 72, 77, 12, 17, 21, 28, 71, 78, 82, 87, 23, 26, 32, 37, 62, 67, 73, 76,
    24, 25, 42, 47, 52, 57, 74, 75, 34, 35, 43, 46, 53, 56, 64, 65, 13, 16, 31, 38,
    61, 68, 83, 86, 14, 15, 41, 48, 51, 58, 84, 85, 33, 36, 63, 66, 11, 18, 81, 88};

EmptySquareNode empty_nodes[60];

constexpr std::array<int, 100> make_region_table() {
  std::array<int, 100> regions{};
  for (int square = 0; square < 100; square++)
    if (is_playable_square(square))
      regions[square] = (square / 10 <= 4 ? 1 : 4) << (square % 10 <= 4 ? 0 : 1);
  return regions;
}

constexpr std::array<BoardBits, 100> make_contact_masks() {
  std::array<BoardBits, 100> masks{};
  for (int square = 0; square < 100; square++) {
    if (!is_playable_square(square))
      continue;
    const int bit = bit_of_square(square);
    std::uint64_t neighbours = 0;
    for (int direction = 0; direction < 8; direction++)
      if (bitboard_rays::can_flip(bit, direction))
        neighbours |= std::uint64_t{1} << (bit + bitboard_rays::bit_step(direction));
    masks[square] = split_bits(neighbours);
  }
  return masks;
}

}  // namespace

EmptySquareNode empty_list_head;
constexpr std::array<int, 100> region_of_square = make_region_table();
int quadrant_parity;
constexpr std::array<BoardBits, 100> contact_mask = make_contact_masks();

static_assert(contact_mask[11].low == 0x302 && contact_mask[11].high == 0);
static_assert(region_of_square[11] == 1 && region_of_square[18] == 2 && region_of_square[81] == 4 &&
              region_of_square[88] == 8 && region_of_square[45] == 2 && region_of_square[54] == 4);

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
