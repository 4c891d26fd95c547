// The endgame bitboard searches near the end: 2, 3 and 4 empty squares and the parity search.
// Below the hashed parity search the empty squares travel as bit sets and small arrays of bit
// numbers, so that the innermost searches walk no list and call through no per-square table.
#include "endsolve.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "endsolve_detail.h"
#include "stable.h"

// Stability cuts pay off from five empty squares on; 65 keeps the test off. The test is cheap
// beside the subtrees it saves, so it starts at moderate scores (measured on the endgame
// benchmark: 13% fewer nodes than with 46, 38, 30 and 24 from five squares on).
constexpr std::array<int, 13> stability_cut_threshold = {65, 65, 65, 65, 65, 40, 32, 26, 22, 22, 22, 22, 22};

int solver_best_move;

namespace endsolve_detail {

bool stability_cut(Position position, int colour, int empties, int alpha, int &beta, int *score) {
  if (alpha < stability_cut_threshold[empties])
    return false;
  const int opponent = 2 - colour;
  const BoardBits own = split_bits(position.mover);
  const BoardBits other = split_bits(position.opponent);
  const int edge_stable = count_edge_stable(opponent, other.high, other.low, own.high, own.low);
  if (alpha >= 64 - 2 * edge_stable) {
    *score = alpha;
    return true;
  }
  const int stable = count_stable(opponent, other.high, other.low, own.high, own.low);
  const int bound = 64 - 2 * stable;
  if (bound < beta)
    beta = bound + 1;
  if (bound <= alpha) {
    *score = alpha;
    return true;
  }
  return false;
}

}  // namespace endsolve_detail

namespace {

using bitboard_lines::last_flips_at;
using endsolve_detail::count_node;
using endsolve_detail::game_over_score;
using endsolve_detail::passed;
using endsolve_detail::play_at;
using endsolve_detail::Position;

// The most empty squares a parity search is entered with (the bitboard searches start at 12).
constexpr int max_parity_empties = 12;

// The bit numbers of up to four squares, one byte each, the first square in the lowest byte: the
// squares of the small solvers in the order they are tried, held in one register.
class Squares {
 public:
  constexpr Squares(int first, int second, int third = 0, int fourth = 0)
      : bytes_(static_cast<std::uint32_t>(first | second << 8 | third << 16 | fourth << 24)) {}

  constexpr int operator[](int i) const { return static_cast<int>((bytes_ >> (8 * i)) & 0xFF); }

  // The squares without the one at place i, the others in their order.
  constexpr Squares without(int i) const {
    const std::uint32_t below = (std::uint32_t{1} << (8 * i)) - 1;
    return Squares((bytes_ & below) | ((bytes_ >> 8) & ~below));
  }

 private:
  explicit constexpr Squares(std::uint32_t bytes) : bytes_(bytes) {}
  std::uint32_t bytes_;
};

// Score of the move that leaves only `other` empty, where v = diff + 2 * flips (the final
// difference would be v + 1 if nobody moved again).
[[gnu::always_inline]] inline int score_before_last_square(Position after, int other, int v, int alpha, int beta) {
  // after is seen from the opponent: after.mover holds the opponent's discs.
  if (const int reply_flips = last_flips_at(other, after.mover); reply_flips > 0)
    return alpha < v - 2 ? v - 2 * reply_flips : alpha;  // alpha: the reply cannot lift the result above it
  // The opponent cannot take the last square.
  if (v < 0) {
    if (v < beta) {
      const int own_flips = last_flips_at(other, after.opponent);
      if (own_flips > 0)
        return v + 2 + 2 * own_flips;
    }
    return v;
  }
  if (v + 2 < beta)
    return v + 2 + 2 * last_flips_at(other, after.opponent);
  return v + 2;
}

int solve_two_after_pass(Position position, int bit1, int bit2, int alpha, int beta, int diff);

// Inlined into the three-square solver, the caller of nearly every two-square position.
[[gnu::always_inline]] inline int solve_two(Position position, int bit1, int bit2, int alpha, int beta, int diff,
                                            int pass_legal) {
  count_node();
  Position after;
  int best = NO_SCORE_YET;
  if (const int flipped = play_at(position, bit1, after)) {
    count_node();
    best = score_before_last_square(after, bit2, diff + 2 * flipped, alpha, beta);
    if (best > alpha) {
      alpha = best;
      if (best >= beta)
        return best;
    }
  }
  if (const int flipped = play_at(position, bit2, after)) {
    count_node();
    return std::max(best, score_before_last_square(after, bit1, diff + 2 * flipped, alpha, beta));
  }
  if (best != NO_SCORE_YET)
    return best;
  if (pass_legal)
    return solve_two_after_pass(position, bit1, bit2, alpha, beta, diff);
  return game_over_score(diff, 2);
}

// The two-square position when the mover has to pass.
int solve_two_after_pass(Position position, int bit1, int bit2, int alpha, int beta, int diff) {
  return -solve_two(passed(position), bit1, bit2, -beta, -alpha, -diff, 0);
}

// The three- and four-square solvers: every move in the given order, the rest solved by the
// next smaller solver on the other squares in their given order.
template <int Count>
int solve_small(Position position, Squares squares, int alpha, int beta, int diff, int pass_legal) {
  if constexpr (Count == 2) {
    return solve_two(position, squares[0], squares[1], alpha, beta, diff, pass_legal);
  } else {
    count_node();
    int best = NO_SCORE_YET;
#pragma GCC unroll 4
    for (int i = 0; i < Count; i++) {
      Position after;
      const int flipped = play_at(position, squares[i], after);
      if (flipped == 0)
        continue;
      const int score = -solve_small<Count - 1>(after, squares.without(i), -beta, -alpha, -(diff + 2 * flipped + 1), 1);
      if (score >= beta)
        return score;
      if (score > best) {
        best = score;
        if (score > alpha)
          alpha = score;
      }
    }
    if (best != NO_SCORE_YET)
      return best;
    if (pass_legal)
      return -solve_small<Count>(passed(position), squares, -beta, -alpha, -diff, 0);
    return game_over_score(diff, Count);
  }
}

// The four squares for the four-square solver: those of regions with an odd number of them
// (parity) first, then the others, each group in list order.
Squares four_in_parity_order(std::uint64_t ranks, int parity) {
  const std::uint64_t odd = ranks & rank_tables.in_regions[parity];
  int bits[4];
  int count = 0;
  for (std::uint64_t group : {odd, ranks ^ odd})
    for (; group != 0; group &= group - 1)
      bits[count++] = rank_tables.bit[std::countr_zero(group)];
  return Squares(bits[0], bits[1], bits[2], bits[3]);
}

// The parity search over the empty squares of the rank set, with parity the quadrant parity of
// their regions: squares of odd regions first, each group in list order; the four-square solver
// after a move at five empty squares.
template <int Empties>
int parity_search(Position position, std::uint64_t ranks, int parity, int alpha, int beta, int colour, int diff,
                  int pass_legal) {
  count_node();
  int score;
  if (endsolve_detail::stability_cut(position, colour, Empties, alpha, beta, &score))
    return score;
  int best = NO_SCORE_YET;
  int best_bit = 0;
  if constexpr (Empties > 0) {
    const std::uint64_t odd = ranks & rank_tables.in_regions[parity];
    for (std::uint64_t group : {odd, ranks ^ odd}) {
      for (; group != 0; group &= group - 1) {
        const int rank = std::countr_zero(group);
        const int bit = rank_tables.bit[rank];
        Position child;
        const int flipped = play_at(position, bit, child);
        if (flipped == 0)
          continue;
        const int child_diff = -(diff + 2 * flipped + 1);
        const std::uint64_t child_ranks = ranks ^ (std::uint64_t{1} << rank);
        const int child_parity = parity ^ rank_tables.region[rank];
        if constexpr (Empties == 5)
          score = -solve_small<4>(child, four_in_parity_order(child_ranks, child_parity), -beta, -alpha, child_diff, 1);
        else
          score =
              -parity_search<Empties - 1>(child, child_ranks, child_parity, -beta, -alpha, 2 - colour, child_diff, 1);
        if (score > best) {
          best = score;
          best_bit = bit;
          if (score > alpha) {
            alpha = score;
            if (score >= beta) {
              solver_best_move = square_of_bit(best_bit);
              return score;
            }
          }
        }
      }
    }
  }
  if (best == NO_SCORE_YET) {
    if (pass_legal)
      return -parity_search<Empties>(passed(position), ranks, parity, -beta, -alpha, 2 - colour, -diff, 0);
    return game_over_score(diff, Empties);
  }
  solver_best_move = square_of_bit(best_bit);
  return best;
}

// parity_search for a number of empty squares known at run time.
using ParitySearch = int (*)(Position, std::uint64_t, int, int, int, int, int, int);

template <std::size_t... Empties>
constexpr std::array<ParitySearch, sizeof...(Empties)> parity_searches(std::index_sequence<Empties...>) {
  return {&parity_search<static_cast<int>(Empties)>...};
}
constexpr auto parity_search_by_empties = parity_searches(std::make_index_sequence<max_parity_empties + 1>());

}  // namespace

namespace endsolve_detail {

int search_parity_child(std::uint64_t ranks, int parity, int rank, Position child, int flipped, int alpha, int beta,
                        int colour, int empties, int diff) {
  const std::uint64_t child_ranks = ranks ^ (std::uint64_t{1} << rank);
  const int child_parity = parity ^ rank_tables.region[rank];
  const int child_diff = -(diff + 2 * flipped + 1);
  if (empties == 5)
    return -solve_small<4>(child, four_in_parity_order(child_ranks, child_parity), -beta, -alpha, child_diff, 1);
  return -parity_search_by_empties[empties - 1](child, child_ranks, child_parity, -beta, -alpha, 2 - colour, child_diff,
                                                1);
}

}  // namespace endsolve_detail

int solve_last_two(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low, int square1,
                   int square2, int alpha, int beta, int diff, int pass_legal) {
  return solve_two(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low), square_bit_index[square1],
                   square_bit_index[square2], alpha, beta, diff, pass_legal);
}

int solve_last_three(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                     int square1, int square2, int square3, int alpha, int beta, int diff, int pass_legal) {
  return solve_small<3>(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low),
                        Squares(square_bit_index[square1], square_bit_index[square2], square_bit_index[square3]), alpha,
                        beta, diff, pass_legal);
}

int solve_last_four(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low, int square1,
                    int square2, int square3, int square4, int alpha, int beta, int diff, int pass_legal) {
  return solve_small<4>(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low),
                        Squares(square_bit_index[square1], square_bit_index[square2], square_bit_index[square3],
                                square_bit_index[square4]),
                        alpha, beta, diff, pass_legal);
}

int parity_ordered_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                          int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  return parity_search_by_empties[empties](endsolve_detail::position_of(my_high, my_low, opp_high, opp_low),
                                           listed_ranks(), quadrant_parity, alpha, beta, colour, diff, pass_legal);
}
