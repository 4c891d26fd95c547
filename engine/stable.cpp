// Stable discs: edge tables, the widening rule on whole bitboards, and the bounded search.
#include "stable.h"

#include <algorithm>
#include <cstdint>

#include "bitboard_flips.h"
#include "bitboard_rays.h"
#include "endlist.h"
#include "move_order.h"
#include "patterns.h"

namespace {

constexpr int empty_edge = 3280;
// Cap on the probe_flippable calls of one StabilitySearch. Once it is passed, refine adds no more
// discs.
constexpr int stability_search_budget = 10000;

constexpr std::uint64_t file_a = 0x0101010101010101ull;
constexpr std::uint64_t file_h = file_a << 7;
constexpr std::uint64_t rank_1 = 0xFFull;
constexpr std::uint64_t rank_8 = rank_1 << 56;
// Bits are 8 * row + column, counted from 0. Every line through a border square, in any direction,
// ends at that square, so border discs are safe in all four directions.
constexpr std::uint64_t border = file_a | file_h | rank_1 | rank_8;

// The bit set of file a holding bit j of an 8-bit edge set in row j + 1.
constexpr std::array<std::uint64_t, 256> make_file_spread() {
  std::array<std::uint64_t, 256> spread{};
  for (int bits = 0; bits < 256; bits++)
    for (int j = 0; j < 8; j++)
      if (bits & (1 << j))
        spread[bits] |= std::uint64_t{1} << (8 * j);
  return spread;
}
constexpr auto file_spread = make_file_spread();

// The 8-bit edge set of a file (file a when shift is 0, file h when 7): row j in bit j.
int file_bits(std::uint64_t discs, int shift) {
  // After masking to file a, the multiply gathers bit 8j into bit 56 + j, and the shift keeps that
  // top byte.
  return static_cast<int>((((discs >> shift) & file_a) * 0x0102040810204080ull) >> 56);
}

// Diagonals of at least three squares: (squares with equal row - column, equal row + column).
struct DiagonalMasks {
  std::array<std::uint64_t, 11> rising{};
  std::array<std::uint64_t, 11> falling{};
};
constexpr DiagonalMasks make_diagonals() {
  DiagonalMasks masks;
  for (int bit = 0; bit < 64; bit++) {
    const int row = bit / 8;
    const int column = bit % 8;
    const int rising = row - column + 5;
    const int falling = row + column - 2;
    if (rising >= 0 && rising < 11)
      masks.rising[rising] |= std::uint64_t{1} << bit;
    if (falling >= 0 && falling < 11)
      masks.falling[falling] |= std::uint64_t{1} << bit;
  }
  return masks;
}
constexpr DiagonalMasks diagonals = make_diagonals();
static_assert(diagonals.rising[5] == 0x8040201008040201ull && diagonals.falling[5] == 0x0102040810204080ull);

// Digits are 0 for black, 1 for empty and 2 for white, with square j weighted 3^j. From the
// all-empty value 3280 (all digits 1), each white bit adds 3^j and each black bit subtracts it.
// Example: black on bit 0 and white on bit 1 give 3280 - 1 + 3 = 3282.
int edge_index(int black_bits, int white_bits) {
  return empty_edge + ternary_of_bits[white_bits] - ternary_of_bits[black_bits];
}

// Places colour at edge square k of the digits and flips along the edge; returns the flipped set.
int play_on_edge(int *digits, int k, int colour) {
  digits[k] = colour;
  int flipped = 0;
  for (int step : {-1, 1}) {
    int run = 0;
    int j = k + step;
    for (; j >= 0 && j < 8 && digits[j] == 2 - colour; j += step)
      run |= 1 << j;
    if (run != 0 && j >= 0 && j < 8 && digits[j] == colour)
      flipped |= run;
  }
  for (int j = 0; j < 8; j++)
    if (flipped & (1 << j))
      digits[j] = colour;
  return flipped;
}

int encode_edge(const int *digits) {
  int index = 0;
  for (int j = 7; j >= 0; j--)
    index = 3 * index + digits[j];
  return index;
}

// The squares of the configuration that keep their colour under every sequence of placements
// of either colour on the edge's empty squares; memoised in edge_stability_mask.
int edge_config_stability(int index) {
  if (edge_stability_mask[index] != -1)
    return edge_stability_mask[index];
  int digits[8];
  for (int j = 0, rest = index; j < 8; j++, rest /= 3)
    digits[j] = rest % 3;
  int result = 255;
  for (int k = 0; k < 8; k++) {
    if (digits[k] != 1)
      continue;
    result &= ~(1 << k);
    for (int colour : {0, 2}) {
      int next[8];
      std::copy(digits, digits + 8, next);
      result &= ~play_on_edge(next, k, colour);
      result &= edge_config_stability(encode_edge(next));
    }
  }
  edge_stability_mask[index] = result;
  return result;
}

// A corner lies on two edges and is counted by both, so it weighs 1, while other squares weigh 2.
// Halving the sum then counts each disc once: a lone stable black corner gives 1 + 1 = 2, halved
// to 1.
void fill_edge_weights() {
  for (int index = 0; index < 6561; index++) {
    edge_black_weight[index] = 0;
    edge_white_weight[index] = 0;
    for (int j = 0, rest = index; j < 8; j++, rest /= 3) {
      if ((edge_stability_mask[index] & (1 << j)) == 0)
        continue;
      const int weight = (j == 0 || j == 7) ? 1 : 2;
      if (rest % 3 == 0)
        edge_black_weight[index] += weight;
      else if (rest % 3 == 2)
        edge_white_weight[index] += weight;
    }
  }
}

// Widens the stable set S of own: a disc joins when each of its four lines is full, at the
// border, or continues into a stable disc next to it.
std::uint64_t expand_stable_set(std::uint64_t own, std::uint64_t other, std::uint64_t stable) {
  const std::uint64_t occupied = own | other;
  // After the three shift-and-and steps, column 0 of a row keeps its bit only when all eight
  // squares of that row are occupied. The file_a mask drops bits that mix rows, and multiplying by
  // 0xFF spreads the bit over the row. Columns work the same way with steps of 8.
  std::uint64_t full_rows = occupied & (occupied >> 1);
  full_rows &= full_rows >> 2;
  full_rows &= full_rows >> 4;
  full_rows = (full_rows & file_a) * 0xFF;
  std::uint64_t full_columns = occupied & (occupied >> 8);
  full_columns &= full_columns >> 16;
  full_columns &= full_columns >> 32;
  full_columns = (full_columns & rank_1) * file_a;
  // A disc is safe in a direction when it lies on the border there or its line in that direction
  // is full. Discs safe in all four directions are stable without any neighbour.
  std::uint64_t safe_rising = border;
  std::uint64_t safe_falling = border;
  for (std::uint64_t diagonal : diagonals.rising)
    if ((occupied & diagonal) == diagonal)
      safe_rising |= diagonal;
  for (std::uint64_t diagonal : diagonals.falling)
    if ((occupied & diagonal) == diagonal)
      safe_falling |= diagonal;
  const std::uint64_t safe_horizontal = file_a | file_h | full_rows;
  const std::uint64_t safe_vertical = rank_1 | rank_8 | full_columns;

  stable |= own & safe_horizontal & safe_vertical & safe_rising & safe_falling;
  // With no seed, widening could add nothing beyond the step above.
  if (stable == 0)
    return 0;
  for (;;) {
    // These are the neighbours of stable discs in each direction. The file masks drop shifts that
    // wrap from one row's edge onto the next row. The set only grows, so the loop ends within 64
    // rounds.
    const std::uint64_t horizontal = ((stable << 1) & ~file_a) | ((stable >> 1) & ~file_h);
    const std::uint64_t vertical = (stable << 8) | (stable >> 8);
    const std::uint64_t rising = ((stable << 9) & ~file_a) | ((stable >> 9) & ~file_h);
    const std::uint64_t falling = ((stable << 7) & ~file_h) | ((stable >> 7) & ~file_a);
    const std::uint64_t widened = stable | (own & (safe_horizontal | horizontal) & (safe_vertical | vertical) &
                                            (safe_rising | rising) & (safe_falling | falling));
    if (widened == stable)
      break;
    stable = widened;
  }
  return stable & own;
}

// Squares in the order the stability search tries them: the move generator's initial order,
// then the centre.
constexpr std::array<int, 64> search_order = [] {
  std::array<int, 64> order{};
  std::copy(position_list.begin(), position_list.end(), order.begin());
  order[60] = 44;
  order[61] = 45;
  order[62] = 54;
  order[63] = 55;
  return order;
}();

// The bounded search that proves further discs stable by trying continuations.
class StabilitySearch {
 public:
  // Links the board's empty squares in search_order behind the head_ sentinel, so probe_flippable
  // can unlink and relink squares while it recurses.
  explicit StabilitySearch(const int *board) {
    EmptySquareNode *last = &head_;
    for (int square : search_order) {
      if (board[square] != EMPTY_SQUARE)
        continue;
      EmptySquareNode *node = &nodes_[empties_++];
      node->square = square;
      node->previous = last;
      last->next = node;
      last = node;
    }
    last->next = nullptr;
  }

  // Adds to stable every disc that no continuation within the budget flips.
  std::uint64_t refine(std::uint64_t mover, std::uint64_t opponent, int side, std::uint64_t stable) {
    std::uint64_t candidates = (mover | opponent) & ~stable;
    // A probe of at most four moves first strikes every candidate that can be flipped soon. Each
    // survivor then gets a full-depth probe of its own, which clears target when some line flips
    // it; the shared call budget covers both stages.
    probe_flippable(mover, opponent, side, candidates, std::min(empties_, 4), false);
    for (int bit = 0; bit < 64; bit++) {
      std::uint64_t target = std::uint64_t{1} << bit;
      if ((candidates & target) == 0)
        continue;
      probe_flippable(mover, opponent, side, target, empties_, false);
      // A target whose probe ran past the budget may have been cut short, so it is not added and
      // the search stops.
      if (calls_ > stability_search_budget)
        break;
      stable |= target;
    }
    return stable;
  }

 private:
  // Removes from target every disc that some line of at most depth moves flips.
  void probe_flippable(std::uint64_t mover, std::uint64_t opponent, int side, std::uint64_t &target, int depth,
                       bool passed) {
    if (++calls_ > stability_search_budget)
      return;
    // Prunes a subtree when the cheap rule already proves every remaining target stable; this
    // check is skipped at depth 2 and below.
    if (depth > 2 && already_stable(mover, opponent, side, target))
      return;
    const BoardBits my = split_bits(mover);
    const BoardBits opp = split_bits(opponent);
    bool moved = false;
    for (EmptySquareNode *node = head_.next; node != nullptr; node = node->next) {
      const int square = node->square;
      // A zero result skips the square. Otherwise bb_flips holds the mover's discs after the move,
      // and it must be read here, before the recursion overwrites it.
      if (TestFlips_bitboard[square](my.high, my.low, opp.high, opp.low) == 0)
        continue;
      const std::uint64_t after = join_bits(bb_flips.high, bb_flips.low);
      const std::uint64_t flipped = after & opponent;
      target &= ~flipped;
      // The played square is unlinked so deeper plies cannot reuse it; colours and side are
      // swapped for the reply.
      if (depth > 1) {
        unlink_empty(node);
        probe_flippable(opponent & ~flipped, after, 2 - side, target, depth - 1, false);
        relink_empty(node);
      }
      moved = true;
    }
    // With no move, the opponent plays at the same depth. passed stops a second pass in a row,
    // which ends the line.
    if (!moved && !passed)
      probe_flippable(opponent, mover, 2 - side, target, depth, true);
  }

  // True when the cheap rule already proves every target disc stable.
  static bool already_stable(std::uint64_t mover, std::uint64_t opponent, int side, std::uint64_t target) {
    // count_edge_stable must run first, because count_stable reads the edge indices it stores.
    // Each colour is counted only when target holds discs of that colour.
    const BoardBits black = split_bits(side == 0 ? mover : opponent);
    const BoardBits white = split_bits(side == 0 ? opponent : mover);
    count_edge_stable(0, black.high, black.low, white.high, white.low);
    std::uint64_t proven = 0;
    if (target & join_bits(black.high, black.low)) {
      count_stable(0, black.high, black.low, white.high, white.low);
      proven |= join_bits(last_black_stable.high, last_black_stable.low);
    }
    if (target & join_bits(white.high, white.low)) {
      count_stable(2, white.high, white.low, black.high, black.low);
      proven |= join_bits(last_white_stable.high, last_white_stable.low);
    }
    return (target & ~proven) == 0;
  }

  EmptySquareNode head_{};
  EmptySquareNode nodes_[64];
  int empties_ = 0;
  int calls_ = 0;
};

}  // namespace

// Each set bit j gives digit 1 at weight 3^j, so 0b11 gives 1 + 3 = 4.
constexpr std::array<int, 256> ternary_of_bits = [] {
  std::array<int, 256> table{};
  for (int bits = 0; bits < 256; bits++)
    for (int j = 0; j < 8; j++)
      if (bits & (1 << j))
        table[bits] += pow3[j];
  return table;
}();

int edge_stability_mask[6561];
int edge_black_weight[6561];
int edge_white_weight[6561];
// Written by count_edge_stable and read by count_stable, so both calls must be for the same
// position.
int row1_index;
int row8_index;
int col_a_index;
int col_h_index;
BoardBits last_black_stable;
BoardBits last_white_stable;

void init_stable() {
  // The -1 sentinel marks configurations not yet solved. The loop then solves all 6561, so
  // fill_edge_weights never reads a sentinel.
  std::fill(std::begin(edge_stability_mask), std::end(edge_stability_mask), -1);
  for (int index = 0; index < 6561; index++)
    edge_config_stability(index);
  fill_edge_weights();
}

int count_edge_stable(int colour, unsigned int own_high, unsigned int own_low, unsigned int other_high,
                      unsigned int other_low) {
  const std::uint64_t own = join_bits(own_high, own_low);
  const std::uint64_t other = join_bits(other_high, other_low);
  const std::uint64_t black = colour == 0 ? own : other;
  const std::uint64_t white = colour == 0 ? other : own;
  row1_index = edge_index(static_cast<int>(black & 0xFF), static_cast<int>(white & 0xFF));
  row8_index = edge_index(static_cast<int>(black >> 56), static_cast<int>(white >> 56));
  col_a_index = edge_index(file_bits(black, 0), file_bits(white, 0));
  col_h_index = edge_index(file_bits(black, 7), file_bits(white, 7));
  const int *weight = colour == 0 ? edge_black_weight : edge_white_weight;
  return (weight[row1_index] + weight[row8_index] + weight[col_a_index] + weight[col_h_index]) / 2;
}

int count_stable(int colour, unsigned int own_high, unsigned int own_low, unsigned int other_high,
                 unsigned int other_low) {
  const std::uint64_t own = join_bits(own_high, own_low);
  // Seeds the widening with each edge's stable squares put back in place: row 1 in the low byte,
  // row 8 at the top, and files a and h through file_spread. The masks cover both colours, so the
  // and keeps only own discs.
  const std::uint64_t seed =
      (static_cast<std::uint64_t>(edge_stability_mask[row1_index]) |
       (static_cast<std::uint64_t>(edge_stability_mask[row8_index]) << 56) |
       file_spread[edge_stability_mask[col_a_index]] | (file_spread[edge_stability_mask[col_h_index]] << 7)) &
      own;
  const std::uint64_t stable = expand_stable_set(own, join_bits(other_high, other_low), seed);
  (colour == 0 ? last_black_stable : last_white_stable) = split_bits(stable);
  return bitboard_rays::bit_count(stable);
}

void get_stable(const int *board, int side, int *marks) {
  BoardBits black;
  BoardBits white;
  set_bitboards(board, 0, &black, &white);
  std::fill(marks, marks + 100, 0);
  // When one colour has no disc, all 64 squares are marked, empty ones included.
  if ((black.high | black.low) == 0 || (white.high | white.low) == 0) {
    for (int bit = 0; bit < 64; bit++)
      marks[square_of_bit(bit)] = 1;
    return;
  }
  count_edge_stable(0, black.high, black.low, white.high, white.low);
  count_stable(0, black.high, black.low, white.high, white.low);
  count_stable(2, white.high, white.low, black.high, black.low);
  std::uint64_t stable = join_bits(last_black_stable.high, last_black_stable.low) |
                         join_bits(last_white_stable.high, last_white_stable.low);
  const std::uint64_t own = side == 0 ? join_bits(black.high, black.low) : join_bits(white.high, white.low);
  const std::uint64_t others = side == 0 ? join_bits(white.high, white.low) : join_bits(black.high, black.low);
  // The search refines from the side to move, starting with both colours' cheap-rule stable discs.
  stable = StabilitySearch(board).refine(own, others, side, stable);
  for (int bit = 0; bit < 64; bit++)
    if (stable & (std::uint64_t{1} << bit))
      marks[square_of_bit(bit)] = 1;
}
