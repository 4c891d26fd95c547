// Disc flipping: straight-line code per square, generated from the direction list of the
// square's class and the distance to the border in each direction.
#include "doflip.h"

#include <utility>

#include "globals.h"
#include "hash.h"

int *global_flip_stack[2048];
int **flip_stack = global_flip_stack;
std::uint32_t hash_update1;
std::uint32_t hash_update2;

namespace {

struct DirectionList {
  int count;
  std::array<int, 8> offsets;
};

// The directions of each class in the order their runs are flipped (and pushed).
constexpr std::array<DirectionList, 10> class_directions = {{
    {0, {}},
    {3, {1, 11, 10}},
    {5, {1, 11, 10, 9, -1}},
    {3, {10, 9, -1}},
    {5, {-10, -9, 1, 11, 10}},
    {8, {-11, -10, -9, 1, 11, 10, 9, -1}},
    {5, {-10, -11, -1, 9, 10}},
    {3, {-10, -9, 1}},
    {5, {-1, -11, -10, -9, 1}},
    {3, {-10, -11, -1}},
}};

// A class lists exactly the directions of dir_mask for each of its squares.
constexpr bool classes_match_dir_mask() {
  for (int cell = 0; cell < 100; cell++) {
    const DirectionList &list = class_directions[direction_class[cell]];
    int mask = 0;
    for (int i = 0; i < list.count; i++) {
      for (int k = 0; k < 8; k++) {
        if (move_offset[k] == list.offsets[i])
          mask |= 1 << k;
      }
    }
    if (mask != dir_mask[cell])
      return false;
  }
  return true;
}
static_assert(classes_match_dir_mask());

// Flips the run from Square along Offset when it ends in a disc of colour; the far end is pushed
// first. Returns the number flipped.
template <int Square, int Offset, bool Keys>
inline int flip_run(int colour, int opponent, std::uint32_t &sum1, std::uint32_t &sum2) {
  constexpr int reach = squares_to_border(Square, Offset);
  if (board[Square + Offset] != opponent)
    return 0;
  int end = 2;
  while (end < reach && board[Square + end * Offset] == opponent)
    end++;
  if (board[Square + end * Offset] != colour)
    return 0;
  for (int i = end - 1; i >= 1; i--) {
    const int cell = Square + i * Offset;
    board[cell] = colour;
    *flip_stack++ = &board[cell];
    if constexpr (Keys) {
      sum1 ^= hash_flip1[cell];
      sum2 ^= hash_flip2[cell];
    }
  }
  return end - 1;
}

template <int Square, bool Keys, std::size_t... I>
int flip_square(int colour, std::index_sequence<I...>) {
  [[maybe_unused]] constexpr DirectionList list = class_directions[direction_class[Square]];
  [[maybe_unused]] const int opponent = opponent_of(colour);
  std::uint32_t sum1 = 0;
  std::uint32_t sum2 = 0;
  int flipped = 0;
  // The comma fold runs the directions in list order, which fixes the order of the stack.
  ((flipped += flip_run<Square, list.offsets[I], Keys>(colour, opponent, sum1, sum2)), ...);
  if constexpr (Keys) {
    hash_update1 = sum1;
    hash_update2 = sum2;
  }
  return flipped;
}

template <int Square, bool Keys>
int flip_square(int colour) {
  return flip_square<Square, Keys>(colour, std::make_index_sequence<class_directions[direction_class[Square]].count>());
}

using FlipFunction = int (*)(int);

template <bool Keys, std::size_t... Square>
constexpr std::array<FlipFunction, 100> make_flip_table(std::index_sequence<Square...>) {
  return {&flip_square<static_cast<int>(Square), Keys>...};
}

constexpr auto flips_with_keys = make_flip_table<true>(std::make_index_sequence<100>());
constexpr auto flips_without_keys = make_flip_table<false>(std::make_index_sequence<100>());

}  // namespace

void init_flip_stack() {
  flip_stack = global_flip_stack;
}

int DoFlips_hash(int square, int colour, int /*opponent*/) {
  return flips_with_keys[square](colour);
}

int DoFlips_no_hash(int square, int colour) {
  return flips_without_keys[square](colour);
}

void UndoFlips(int count, int colour) {
  for (int i = 0; i < count; i++)
    **--flip_stack = colour;
}
