// The endgame bitboard searches that use the transposition table: the hashed parity search with
// its move memory, and the mobility-ordered search above it.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "bitboard_rays.h"
#include "constants.h"
#include "endsolve.h"
#include "endsolve_detail.h"
#include "hash.h"
#include "square_symmetry.h"

namespace {

using endsolve_detail::count_node;
using endsolve_detail::game_over_score;
using endsolve_detail::passed;
using endsolve_detail::play_at;
using endsolve_detail::Position;
using endsolve_detail::try_move;

// From this many empty squares on, the mobility-ordered search looks up every move's position
// before searching any (enhanced transposition cut-off): the keys are at hand and the buckets on
// their way to the cache, and a stored refutation saves a whole subtree. Measured on the endgame
// benchmark: 2% fewer nodes from ten squares on in as much time; from eight on as many nodes are
// saved but the look-ups cost 5% more time.
constexpr int table_refutation_empties = 10;

// The mobility-ordered search hands over to the hashed parity search at this many empty squares.
// Ordering by the replies pays down to seven squares (measured on the endgame benchmark: 15%
// fewer nodes than handing over at eight, in as many instructions).
constexpr int hashed_parity_empties = 6;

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

// Counts the node and looks it up: true, with the stored move as the solver's best and the
// stored score in score, when the entry settles it. The entry goes to entry either way.
bool probe_table(Position position, int empties, int alpha, int beta, HashRecord &entry, int &score) {
  count_node();
  entry = find_hash(1);
  if (!settles(entry, position, empties, alpha, beta))
    return false;
  solver_best_move = entry.move[0];
  score = entry.score;
  return true;
}

// Stores a node's result with its best move, which becomes the solver's: a lower bound after a
// cutoff, else exact when it rose above the original alpha.
void store_result(int best, int best_square, int flags, int empties) {
  solver_best_move = best_square;
  add_hash(1, best, best_square, flags, empties, 0);
}

int flags_after_all_moves(int best, int original_alpha) {
  return best > original_alpha ? exact_flags : upper_bound_flags;
}

// The empty squares of a search: their set of list ranks and its quadrant parity.
struct EmptySquares {
  std::uint64_t ranks;
  int parity;

  // The set after a move at the square of rank.
  EmptySquares without(int rank) const {
    return EmptySquares{ranks ^ (std::uint64_t{1} << rank), parity ^ rank_tables.region[rank]};
  }
  // The ranks of the squares of regions with an odd number of them.
  std::uint64_t odd() const { return ranks & rank_tables.in_regions[parity]; }
};

// The position with the side to move changed, keys included, searched by search and changed back.
template <typename Search>
int search_after_pass(Position position, EmptySquares empties, int alpha, int beta, int colour, int count, int diff,
                      Search search) {
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  const int score = -search(passed(position), empties, -beta, -alpha, 2 - colour, count, -diff, 0);
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  return score;
}

// One candidate of the mobility-ordered search: the move, its goodness, the position after it
// with the number of discs it flipped, and that position's keys.
struct OrderedMove {
  int rank;
  int goodness;
  int flipped;
  Position child;
  std::uint32_t key1;
  std::uint32_t key2;
};

int mobility_search(Position position, EmptySquares empties, int alpha, int beta, int colour, int count, int diff,
                    int pass_legal);

// Plays the move (keys and empty squares; the engine board is left alone), searches the rest with
// the mobility-ordered search and takes it back.
int play_and_search(const OrderedMove &move, EmptySquares empties, int alpha, int beta, int colour, int count,
                    int diff) {
  const std::uint32_t saved_hash1 = hash1;
  const std::uint32_t saved_hash2 = hash2;
  hash1 = move.key1;
  hash2 = move.key2;
  const int score = -mobility_search(move.child, empties.without(move.rank), -beta, -alpha, 2 - colour, count - 1,
                                     -(diff + 2 * move.flipped + 1), 1);
  hash1 = saved_hash1;
  hash2 = saved_hash2;
  return score;
}

// The keys after the mover of colour played at square, leading from position to child; the
// child's table bucket starts loading meanwhile.
void set_child_keys(OrderedMove &move, int colour, int square, Position position) {
  const std::uint64_t flipped = move.child.opponent & position.opponent;
  std::uint64_t changes = 0;
  for (int byte = 0; byte < 8; byte++)
    changes ^= hash_flip_bytes[byte][(flipped >> (8 * byte)) & 0xFF];
  const std::uint32_t key1 = hash1 ^ hash_put_value1[colour][square] ^ static_cast<std::uint32_t>(changes);
  const std::uint32_t key2 = hash2 ^ hash_put_value2[colour][square] ^ static_cast<std::uint32_t>(changes >> 32);
  move.key1 = key1;
  move.key2 = key2;
  prefetch_hash(key1, key2, 1);
}

// The opponent's replies after a move, 128 each and a corner nearly twice that: counted on the
// whole board at once, which costs less than weighing each square and orders as well.
int reply_weight(Position child) {
  constexpr std::uint64_t corners = 0x8100000000000081;
  const std::uint64_t replies = bitboard_rays::legal_moves(child.mover, child.opponent);
  return 128 * bitboard_rays::bit_count(replies) + 124 * bitboard_rays::bit_count(replies & corners);
}

// Lists the legal moves with their goodness: the square's weight, 128 for the table's move, less
// the weight of the opponent's replies.
int order_by_mobility(Position position, EmptySquares empties, int colour, int hash_move, OrderedMove *moves,
                      int *best_index) {
  int count = 0;
  const std::uint64_t odd = empties.odd();
  for (std::uint64_t rest = empties.ranks; rest != 0; rest &= rest - 1) {
    const int rank = std::countr_zero(rest);
    OrderedMove &move = moves[count];
    move.flipped = play_at(position, rank_tables.bit[rank], move.child);
    if (move.flipped == 0)
      continue;
    count_node();
    const int square = rank_tables.square[rank];
    set_child_keys(move, colour, square, position);
    int goodness = mobility_order_weight[(odd >> rank) & 1][square];
    if (square == hash_move)
      goodness += 128;
    goodness -= reply_weight(move.child);
    if (count == 0 || goodness > moves[*best_index].goodness)
      *best_index = count;
    move.rank = rank;
    move.goodness = goodness;
    count++;
  }
  return count;
}

// The move remembered for the occupied squares: its table slot and key.
struct MemorySlot {
  int index;
  std::uint32_t key;
};

MemorySlot memory_slot(Position position) {
  const std::uint64_t occupied = position.mover | position.opponent;
  const auto h = static_cast<std::uint32_t>(occupied >> 32);
  const auto l = static_cast<std::uint32_t>(occupied);
  const std::uint32_t m = h ^ (h << 3) ^ (h >> 6) ^ (h >> 11) ^ (h >> 13) ^ (h >> 16) ^ (l << 4) ^ l ^ (l >> 3) ^
                          (l >> 5) ^ (l >> 11) ^ (l >> 16);
  return MemorySlot{static_cast<int>(m & (move_memory_size - 1)), m ^ h};
}

// The rank of the remembered move when it is an empty square of the position, else -1.
int remembered_rank(const RememberedMove &memory, Position position) {
  const int square = memory.move;
  if (square < 0 || square >= static_cast<int>(square_bit.size()) || square_bit[square] == 0 ||
      ((position.mover | position.opponent) & square_bit[square]) != 0)
    return -1;
  return list_rank[square];
}

int hashed_search(Position position, EmptySquares empties, int alpha, int beta, int colour, int count, int diff,
                  int pass_legal) {
  const int original_alpha = alpha;
  // 1. The transposition table.
  HashRecord entry;
  int score;
  if (probe_table(position, count, alpha, beta, entry, score))
    return score;
  // 2. Stable discs.
  if (endsolve_detail::stability_cut(position, colour, count, alpha, beta, &score))
    return score;
  // 3. The remembered move first, when it is still an empty square and legal.
  const MemorySlot slot = memory_slot(position);
  int best = NO_SCORE_YET;
  int best_square = 0;
  int memory_rank = -1;
  if (occupancy_move_table[slot.index].key == slot.key) {
    const int rank = remembered_rank(occupancy_move_table[slot.index], position);
    Position child;
    const int flipped = rank >= 0 ? play_at(position, rank_tables.bit[rank], child) : 0;
    if (flipped > 0) {
      memory_rank = rank;
      best = endsolve_detail::search_parity_child(empties.ranks, empties.parity, rank, child, flipped, alpha, beta,
                                                  colour, count, diff);
      best_square = rank_tables.square[rank];
      if (best > alpha) {
        alpha = best;
        if (best >= beta) {
          store_result(best, best_square, lower_bound_flags, count);
          return best;
        }
      }
    }
  }
  // 4. Odd regions first, then the others.
  const std::uint64_t others = memory_rank >= 0 ? empties.ranks ^ (std::uint64_t{1} << memory_rank) : empties.ranks;
  const std::uint64_t odd = others & rank_tables.in_regions[empties.parity];
  bool moved = memory_rank >= 0;
  for (std::uint64_t group : {odd, others ^ odd}) {
    for (; group != 0; group &= group - 1) {
      const int rank = std::countr_zero(group);
      Position child;
      const int flipped = play_at(position, rank_tables.bit[rank], child);
      if (flipped == 0)
        continue;
      moved = true;
      score = endsolve_detail::search_parity_child(empties.ranks, empties.parity, rank, child, flipped, alpha, beta,
                                                   colour, count, diff);
      if (score > best) {
        best = score;
        best_square = rank_tables.square[rank];
        if (score > alpha) {
          alpha = score;
          if (score >= beta) {
            store_result(score, best_square, lower_bound_flags, count);
            occupancy_move_table[slot.index] = RememberedMove{best_square, slot.key};
            return score;
          }
        }
      }
    }
  }
  // 5. No move: pass, or the game is over.
  if (!moved) {
    if (pass_legal)
      return search_after_pass(position, empties, alpha, beta, colour, count, diff, hashed_search);
    return game_over_score(diff, count);
  }
  // 6. Store the result.
  store_result(best, best_square, flags_after_all_moves(best, original_alpha), count);
  return best;
}

// The first move whose position the table proves to be worth at least beta to the mover, or null.
const OrderedMove *table_refutation(const OrderedMove *moves, int move_count, int count, int beta, int &score) {
  for (const OrderedMove *move = moves; move != moves + move_count; move++) {
    const HashRecord child = find_hash_of(move->key1, move->key2, 1);
    if (child.draft == count - 1 && child.selectivity == 0 && (child.flags & FROM_ENDGAME) &&
        (child.flags & (SCORE_UPPER | SCORE_EXACT)) && -child.score >= beta && legal_here(move->child, child.move[0])) {
      score = -child.score;
      return move;
    }
  }
  return nullptr;
}

int mobility_search(Position position, EmptySquares empties, int alpha, int beta, int colour, int count, int diff,
                    int pass_legal) {
  // 1. Few empty squares: the hashed parity search.
  if (count <= hashed_parity_empties)
    return hashed_search(position, empties, alpha, beta, colour, count, diff, pass_legal);
  const int original_alpha = alpha;
  // 2. The transposition table.
  HashRecord entry;
  int score;
  if (probe_table(position, count, alpha, beta, entry, score))
    return score;
  const int hash_move = entry.draft == count ? entry.move[0] : 0;
  // 3. Stable discs.
  if (endsolve_detail::stability_cut(position, colour, count, alpha, beta, &score))
    return score;
  // 4. Order the moves.
  OrderedMove moves[32];
  int best_index = 0;
  const int move_count = order_by_mobility(position, empties, colour, hash_move, moves, &best_index);
  // 5. No move: pass, or the game is over.
  if (move_count == 0) {
    if (pass_legal)
      return search_after_pass(position, empties, alpha, beta, colour, count, diff, mobility_search);
    return game_over_score(diff, count);
  }
  // 6. A move the table proves to refute the node ends it.
  if (count >= table_refutation_empties) {
    if (const OrderedMove *refutation = table_refutation(moves, move_count, count, beta, score)) {
      store_result(score, rank_tables.square[refutation->rank], lower_bound_flags, count);
      return score;
    }
  }
  // 7. The best-ordered move first, then the others by decreasing goodness.
  std::swap(moves[0], moves[best_index]);
  int best = NO_SCORE_YET;
  int best_square = 0;
  for (int k = 0; k < move_count; k++) {
    if (k > 0) {
      const auto chosen =
          std::max_element(moves + k, moves + move_count,
                           [](const OrderedMove &a, const OrderedMove &b) { return a.goodness < b.goodness; });
      std::swap(moves[k], *chosen);
    }
    score = play_and_search(moves[k], empties, alpha, beta, colour, count, diff);
    if (score > best) {
      best = score;
      best_square = rank_tables.square[moves[k].rank];
      if (score > alpha) {
        alpha = score;
        if (score >= beta) {
          store_result(score, best_square, lower_bound_flags, count);
          return score;
        }
      }
    }
  }
  // 8. Store the result.
  store_result(best, best_square, flags_after_all_moves(best, original_alpha), count);
  return best;
}

}  // namespace

void reset_move_memory() {
  for (RememberedMove &entry : occupancy_move_table)
    entry.key = 0;
}

int hashed_parity_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                         int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  return hashed_search(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low),
                       EmptySquares{listed_ranks(), quadrant_parity}, alpha, beta, colour, empties, diff, pass_legal);
}

int mobility_ordered_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                            int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  return mobility_search(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low),
                         EmptySquares{listed_ranks(), quadrant_parity}, alpha, beta, colour, empties, diff, pass_legal);
}
