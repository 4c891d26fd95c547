// The endgame bitboard searches near the end: 2, 3 and 4 empty squares and the parity search.
#include "endsolve.h"

#include <algorithm>

#include "bitboard_flips.h"
#include "endsolve_detail.h"
#include "stable.h"

// Stability cuts pay off from five empty squares on; 65 keeps the test off.
constexpr std::array<int, 13> stability_cut_threshold = {65, 65, 65, 65, 65, 46, 38, 30, 24, 24, 24, 24, 24};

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

using endsolve_detail::count_node;
using endsolve_detail::game_over_score;
using endsolve_detail::passed;
using endsolve_detail::Position;
using endsolve_detail::try_move;

// The last-square routines of the mover's set.
int last_square_flips(int square, std::uint64_t mover) {
  return CountFlips_bitboard[square](static_cast<unsigned int>(mover >> 32), static_cast<unsigned int>(mover));
}
bool last_square_legal(int square, std::uint64_t mover) {
  return ValidOneEmpty_bitboard[square](static_cast<unsigned int>(mover >> 32), static_cast<unsigned int>(mover)) == 1;
}

// Score of the move that leaves only `other` empty, where v = diff + 2 * flips (the final
// difference would be v + 1 if nobody moved again).
int score_before_last_square(Position after, int other, int v, int alpha, int beta) {
  // after is seen from the opponent: after.mover holds the opponent's discs.
  if (alpha < v - 2) {
    const int reply_flips = last_square_flips(other, after.mover);
    if (reply_flips > 0)
      return v - 2 * reply_flips;
  } else if (last_square_legal(other, after.mover)) {
    return alpha;  // the opponent's reply cannot lift the result above alpha
  }
  // The opponent cannot take the last square.
  if (v < 0) {
    if (v < beta) {
      const int own_flips = last_square_flips(other, after.opponent);
      if (own_flips > 0)
        return v + 2 + 2 * own_flips;
    }
    return v;
  }
  if (v + 2 < beta)
    return v + 2 + 2 * last_square_flips(other, after.opponent);
  return v + 2;
}

int solve_two_after_pass(Position position, int square1, int square2, int alpha, int beta, int diff);

// Inlined into the three-square solver, the caller of nearly every two-square position.
[[gnu::always_inline]] inline int solve_two(Position position, int square1, int square2, int alpha, int beta,
                                            int diff, int pass_legal) {
  count_node();
  Position after;
  int best = NO_SCORE_YET;
  if (const int flipped = try_move(position, square1, after)) {
    count_node();
    best = score_before_last_square(after, square2, diff + 2 * flipped, alpha, beta);
    if (best > alpha) {
      alpha = best;
      if (best >= beta)
        return best;
    }
  }
  if (const int flipped = try_move(position, square2, after)) {
    count_node();
    return std::max(best, score_before_last_square(after, square1, diff + 2 * flipped, alpha, beta));
  }
  if (best != NO_SCORE_YET)
    return best;
  if (pass_legal)
    return solve_two_after_pass(position, square1, square2, alpha, beta, diff);
  return game_over_score(diff, 2);
}

// The two-square position when the mover has to pass.
int solve_two_after_pass(Position position, int square1, int square2, int alpha, int beta, int diff) {
  return -solve_two(passed(position), square1, square2, -beta, -alpha, -diff, 0);
}

// The squares of a small solver in their given order, passed by value so they stay in registers.
template <int Count>
using Squares = std::array<int, Count>;

// The squares without entry i, the others in their order.
template <int Count>
Squares<Count - 1> without(const Squares<Count> &squares, int i) {
  Squares<Count - 1> others{};
#pragma GCC unroll 4
  for (int j = 0; j < Count - 1; j++)
    others[j] = squares[j < i ? j : j + 1];
  return others;
}

// The three- and four-square solvers: every move in the given order, the rest solved by the
// next smaller solver on the other squares in their given order.
template <int Count>
int solve_small(Position position, Squares<Count> squares, int alpha, int beta, int diff, int pass_legal) {
  if constexpr (Count == 2) {
    return solve_two(position, squares[0], squares[1], alpha, beta, diff, pass_legal);
  } else {
    count_node();
    int best = NO_SCORE_YET;
#pragma GCC unroll 4
    for (int i = 0; i < Count; i++) {
      Position after;
      const int flipped = try_move(position, squares[i], after);
      if (flipped == 0)
        continue;
      const int score =
          -solve_small<Count - 1>(after, without<Count>(squares, i), -beta, -alpha, -(diff + 2 * flipped + 1), 1);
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

// The last four empty squares for the four-square solver: those of regions with an odd number
// of them first, then the others, each group in list order.
Squares<4> last_four_squares() {
  int parity = 0;
  for (const EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next)
    parity ^= node->region;
  Squares<4> squares;
  int count = 0;
  for (const bool odd : {true, false})
    for (const EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next)
      if (((node->region & parity) != 0) == odd)
        squares[count++] = node->square;
  return squares;
}

// Searches the child after the move at node, which the caller has unlinked: the four-square
// solver at five empty squares, else the parity search with the node's region toggled.
int parity_child(Position child, const EmptySquareNode *node, int alpha, int beta, int colour, int empties,
                 int child_diff) {
  if (empties == 5)
    return -solve_small<4>(child, last_four_squares(), -beta, -alpha, child_diff, 1);
  quadrant_parity ^= node->region;
  const int score = -endsolve_detail::parity_search(child, -beta, -alpha, 2 - colour, empties - 1, child_diff, 1);
  quadrant_parity ^= node->region;
  return score;
}

// The body of search_parity_child, inlined into the parity search's own loop.
[[gnu::always_inline]] inline int play_parity_move(EmptySquareNode *node, Position child, int flipped, int alpha,
                                                   int beta, int colour, int empties, int diff) {
  unlink_empty(node);
  const int score = parity_child(child, node, alpha, beta, colour, empties, -(diff + 2 * flipped + 1));
  relink_empty(node);
  return score;
}

}  // namespace

namespace endsolve_detail {

int search_parity_child(EmptySquareNode *node, Position child, int flipped, int alpha, int beta, int colour,
                        int empties, int diff) {
  return play_parity_move(node, child, flipped, alpha, beta, colour, empties, diff);
}

}  // namespace endsolve_detail

int solve_last_two(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                   int square1, int square2, int alpha, int beta, int diff, int pass_legal) {
  return solve_two(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low), square1, square2, alpha, beta,
                   diff, pass_legal);
}

int solve_last_three(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                     int square1, int square2, int square3, int alpha, int beta, int diff, int pass_legal) {
  return solve_small<3>(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low),
                        Squares<3>{square1, square2, square3}, alpha, beta, diff, pass_legal);
}

int solve_last_four(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                    int square1, int square2, int square3, int square4, int alpha, int beta, int diff,
                    int pass_legal) {
  return solve_small<4>(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low),
                        Squares<4>{square1, square2, square3, square4}, alpha, beta, diff, pass_legal);
}

int parity_ordered_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                          int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  return endsolve_detail::parity_search(endsolve_detail::position_of(my_high, my_low, opp_high, opp_low), alpha, beta,
                                        colour, empties, diff, pass_legal);
}

namespace endsolve_detail {

int parity_search(Position position, int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  count_node();
  int score;
  if (stability_cut(position, colour, empties, alpha, beta, &score))
    return score;
  int best = NO_SCORE_YET;
  int best_square = 0;
  const int parity = quadrant_parity;
  // Squares of regions with an odd number of empty squares first, then the others.
  for (int pass = parity != 0 ? 0 : 1; pass < 2; pass++) {
    for (EmptySquareNode *node = empty_list_head.next; node != nullptr; node = node->next) {
      if (((node->region & parity) != 0) != (pass == 0))
        continue;
      Position child;
      const int flipped = try_move(position, node->square, child);
      if (flipped == 0)
        continue;
      score = play_parity_move(node, child, flipped, alpha, beta, colour, empties, diff);
      if (score > best) {
        best = score;
        best_square = node->square;
        if (score > alpha) {
          alpha = score;
          if (score >= beta) {
            solver_best_move = best_square;
            return score;
          }
        }
      }
    }
  }
  if (best == NO_SCORE_YET) {
    if (pass_legal)
      return -parity_search(passed(position), -beta, -alpha, 2 - colour, empties, -diff, 0);
    return game_over_score(diff, empties);
  }
  solver_best_move = best_square;
  return best;
}

}  // namespace endsolve_detail
