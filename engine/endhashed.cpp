// The endgame bitboard searches that use the transposition table: the hashed parity search with
// its move memory, and the mobility-ordered search above it.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "constants.h"
#include "endsolve.h"
#include "endsolve_detail.h"
#include "hash.h"
#include "mobility.h"
#include "square_symmetry.h"

namespace {

using endsolve_detail::count_node;
using endsolve_detail::game_over_score;
using endsolve_detail::passed;
using endsolve_detail::Position;
using endsolve_detail::try_move;

constexpr int lower_bound_flags = FROM_ENDGAME | SCORE_LOWER;
constexpr int exact_flags = FROM_ENDGAME | SCORE_EXACT;
constexpr int upper_bound_flags = FROM_ENDGAME | SCORE_UPPER;

// The move that last caused a cutoff in the hashed parity search, by a hash of the occupied squares.
struct RememberedMove {
  int move;
  std::uint32_t key;
};
constexpr int move_memory_size = 65536;
RememberedMove occupancy_move_table[move_memory_size];

// Ordering bonus of a move by square, half 1 for squares of regions with an odd number of
// empty squares.
constexpr QuarterValues even_region_quarter = {{24, 1, 0, 25}, {1, 0, 0, 0}, {0, 0, 0, 0}, {25, 0, 0, 0}};
constexpr QuarterValues odd_region_quarter = {
    {128, 86, 122, 125}, {86, 117, 128, 128}, {122, 128, 128, 128}, {125, 128, 128, 128}};
constexpr std::array<std::array<int, 128>, 2> mobility_order_weight = {mirror_quarter(even_region_quarter),
                                                                       mirror_quarter(odd_region_quarter)};

// True when the mover may play at square (any cell number) in the position.
bool legal_here(Position position, int square) {
  if (square < 0 || square >= static_cast<int>(square_bit.size()) || square_bit[square] == 0 ||
      ((position.mover | position.opponent) & square_bit[square]) != 0)
    return false;
  Position child;
  return try_move(position, square, child) != 0;
}

// A stored endgame result that settles this node: right depth, full width, a move legal now,
// and a bound that answers the window.
bool settles(const HashRecord &entry, Position position, int empties, int alpha, int beta) {
  if (entry.draft != empties || entry.selectivity != 0 || !(entry.flags & FROM_ENDGAME) ||
      !legal_here(position, entry.move[0]))
    return false;
  return (entry.flags & SCORE_EXACT) || ((entry.flags & SCORE_LOWER) && entry.score >= beta) ||
         ((entry.flags & SCORE_UPPER) && entry.score <= alpha);
}

EmptySquareNode *find_empty_node(int square) {
  for (EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next)
    if (node->square == square)
      return node;
  return nullptr;
}

// The position with the side to move changed, keys included, searched by search and changed back.
template <typename Search>
int search_after_pass(Position position, int alpha, int beta, int colour, int empties, int diff, Search search) {
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  const int score = -search(passed(position), -beta, -alpha, 2 - colour, empties, -diff, 0);
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  return score;
}

struct Cutoff {
  int move;
  int score;
};

// One candidate of the mobility-ordered search.
struct OrderedMove {
  EmptySquareNode *node;
  int goodness;
};

int mobility_search(Position position, int alpha, int beta, int colour, int empties, int diff, int pass_legal);

// Plays the move at node (keys, list and parity; the engine board is left alone), searches the
// rest with the mobility-ordered search and takes it all back.
int play_and_search(EmptySquareNode *node, Position position, Position child, int alpha, int beta, int colour,
                    int empties, int child_diff) {
  const int square = node->square;
  const std::uint32_t saved_hash1 = hash1;
  const std::uint32_t saved_hash2 = hash2;
  hash1 ^= hash_put_value1[colour][square];
  hash2 ^= hash_put_value2[colour][square];
  for (std::uint64_t flipped = child.opponent & position.opponent; flipped != 0; flipped &= flipped - 1) {
    const int cell = square_of_bit(std::countr_zero(flipped));
    hash1 ^= hash_flip1[cell];
    hash2 ^= hash_flip2[cell];
  }
  unlink_empty(node);
  quadrant_parity ^= node->region;
  const int score = -mobility_search(child, -beta, -alpha, 2 - colour, empties - 1, child_diff, 1);
  quadrant_parity ^= node->region;
  relink_empty(node);
  hash1 = saved_hash1;
  hash2 = saved_hash2;
  return score;
}

// Lists the legal moves with their goodness: the square's weight, 128 for the table's move, less
// the opponent's weighted mobility after the move (counted only as far as it can matter).
int order_by_mobility(Position position, int hash_move, OrderedMove *moves, int *best_index) {
  int count = 0;
  int reference = NO_SCORE_YET;
  for (EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next) {
    Position child;
    if (try_move(position, node->square, child) == 0)
      continue;
    count_node();
    unlink_empty(node);
    int goodness = mobility_order_weight[(node->region & quadrant_parity) != 0][node->square];
    if (node->square == hash_move)
      goodness += 128;
    const BoardBits mover = split_bits(child.mover);
    const BoardBits opponent = split_bits(child.opponent);
    goodness -= WeightedMobility(empty_list_head.next, quadrant_parity ^ node->region, mover.high, mover.low,
                                 opponent.high, opponent.low, goodness - reference);
    relink_empty(node);
    if (count == 0)
      reference = goodness;
    if (count == 0 || goodness > moves[*best_index].goodness)
      *best_index = count;
    moves[count++] = OrderedMove{node, goodness};
  }
  return count;
}

int hashed_search(Position position, int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  const int original_alpha = alpha;
  // 1. The transposition table.
  count_node();
  const HashRecord entry = find_hash(1);
  if (settles(entry, position, empties, alpha, beta)) {
    solver_best_move = entry.move[0];
    return entry.score;
  }
  // 2. Stable discs.
  int score;
  if (endsolve_detail::stability_cut(position, colour, empties, alpha, beta, &score))
    return score;
  // 3. The remembered move first, when it is still an empty square and legal.
  const std::uint64_t occupied = position.mover | position.opponent;
  const auto h = static_cast<std::uint32_t>(occupied >> 32);
  const auto l = static_cast<std::uint32_t>(occupied);
  const std::uint32_t m = h ^ (h << 3) ^ (h >> 6) ^ (h >> 11) ^ (h >> 13) ^ (h >> 16) ^ (l << 4) ^ l ^ (l >> 3) ^
                          (l >> 5) ^ (l >> 11) ^ (l >> 16);
  const int index = static_cast<int>(m & (move_memory_size - 1));
  const std::uint32_t key = m ^ h;
  int best = NO_SCORE_YET;
  int best_square = 0;
  int memory_move = 0;
  if (occupancy_move_table[index].key == key) {
    EmptySquareNode *node = find_empty_node(occupancy_move_table[index].move);
    Position child;
    const int flipped = node != nullptr ? try_move(position, node->square, child) : 0;
    if (flipped > 0) {
      memory_move = node->square;
      best = endsolve_detail::search_parity_child(node, child, flipped, alpha, beta, colour, empties, diff);
      best_square = memory_move;
      if (best > alpha) {
        alpha = best;
        if (best >= beta) {
          solver_best_move = best_square;
          add_hash(1, best, best_square, lower_bound_flags, empties, 0);
          return best;
        }
      }
    }
  }
  // 4. Odd regions first, then the others.
  const int parity = quadrant_parity;
  bool moved = memory_move != 0;
  for (int pass = parity != 0 ? 0 : 1; pass < 2; pass++) {
    for (EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next) {
      if (((node->region & parity) != 0) != (pass == 0) || node->square == memory_move)
        continue;
      Position child;
      const int flipped = try_move(position, node->square, child);
      if (flipped == 0)
        continue;
      moved = true;
      score = endsolve_detail::search_parity_child(node, child, flipped, alpha, beta, colour, empties, diff);
      if (score > best) {
        best = score;
        best_square = node->square;
        if (score > alpha) {
          alpha = score;
          if (score >= beta) {
            solver_best_move = best_square;
            add_hash(1, score, best_square, lower_bound_flags, empties, 0);
            occupancy_move_table[index] = RememberedMove{best_square, key};
            return score;
          }
        }
      }
    }
  }
  // 5. No move: pass, or the game is over.
  if (!moved) {
    if (pass_legal)
      return search_after_pass(position, alpha, beta, colour, empties, diff, hashed_search);
    return game_over_score(diff, empties);
  }
  // 6. Store the result.
  solver_best_move = best_square;
  add_hash(1, best, best_square, best > original_alpha ? exact_flags : upper_bound_flags, empties, 0);
  return best;
}

int mobility_search(Position position, int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  // 1. Few empty squares: the hashed parity search.
  if (empties <= 8)
    return hashed_search(position, alpha, beta, colour, empties, diff, pass_legal);
  const int original_alpha = alpha;
  // 2. The transposition table.
  count_node();
  const HashRecord entry = find_hash(1);
  if (settles(entry, position, empties, alpha, beta)) {
    solver_best_move = entry.move[0];
    return entry.score;
  }
  const int hash_move = entry.draft == empties ? entry.move[0] : 0;
  // 3. Stable discs.
  int score;
  if (endsolve_detail::stability_cut(position, colour, empties, alpha, beta, &score))
    return score;
  // 4. Order the moves.
  OrderedMove moves[32];
  int best_index = 0;
  const int count = order_by_mobility(position, hash_move, moves, &best_index);
  // 5. No move: pass, or the game is over.
  if (count == 0) {
    if (pass_legal)
      return search_after_pass(position, alpha, beta, colour, empties, diff, mobility_search);
    return game_over_score(diff, empties);
  }
  // 6. and 7. The best-ordered move first, then the others by decreasing goodness.
  std::swap(moves[0], moves[best_index]);
  int best = NO_SCORE_YET;
  int best_square = 0;
  for (int k = 0; k < count; k++) {
    if (k > 0) {
      const auto chosen = std::max_element(moves + k, moves + count, [](const OrderedMove &a, const OrderedMove &b) {
        return a.goodness < b.goodness;
      });
      std::swap(moves[k], *chosen);
    }
    EmptySquareNode *node = moves[k].node;
    Position child;
    const int flipped = try_move(position, node->square, child);
    score = play_and_search(node, position, child, alpha, beta, colour, empties, -(diff + 2 * flipped + 1));
    if (score > best) {
      best = score;
      best_square = node->square;
      if (score > alpha) {
        alpha = score;
        if (score >= beta) {
          solver_best_move = best_square;
          add_hash(1, score, best_square, lower_bound_flags, empties, 0);
          return score;
        }
      }
    }
  }
  // 8. Store the result.
  solver_best_move = best_square;
  add_hash(1, best, best_square, best > original_alpha ? exact_flags : upper_bound_flags, empties, 0);
  return best;
}

}  // namespace

void reset_move_memory() {
  for (RememberedMove &entry : occupancy_move_table)
    entry.key = 0;
}

int hashed_parity_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                         int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  return hashed_search(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low), alpha, beta, colour,
                       empties, diff, pass_legal);
}

int mobility_ordered_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high,
                            unsigned int opp_low, int alpha, int beta, int colour, int empties, int diff,
                            int pass_legal) {
  return mobility_search(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low), alpha, beta, colour,
                         empties, diff, pass_legal);
}
