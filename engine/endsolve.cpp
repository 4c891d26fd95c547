// The endgame bitboard searches near the end: 2, 3 and 4 empty squares and the parity search.
#include "endsolve.h"

#include "bitboard_flips.h"
#include "endsolve_detail.h"
#include "stable.h"

// Stability cuts pay off from five empty squares on; 65 keeps the test off.
constexpr std::array<int, 13> stability_cut_threshold = {65, 65, 65, 65, 65, 46, 38, 30, 24, 24, 24, 24, 24};

int solver_best_move;

namespace endsolve_detail {

int try_move(const Position &position, int square, Position &child) {
  const BoardBits &contact = contact_mask[square];
  if (((position.opp_high & contact.high) | (position.opp_low & contact.low)) == 0)
    return 0;
  const int flipped =
      TestFlips_bitboard[square](position.my_high, position.my_low, position.opp_high, position.opp_low);
  if (flipped == 0)
    return 0;
  child = Position{position.opp_high & ~bb_flips.high, position.opp_low & ~bb_flips.low, bb_flips.high,
                   bb_flips.low};
  return flipped;
}

bool stability_cut(const Position &position, int colour, int empties, int alpha, int &beta, int *score) {
  if (alpha < stability_cut_threshold[empties])
    return false;
  const int opponent = 2 - colour;
  const int edge_stable =
      count_edge_stable(opponent, position.opp_high, position.opp_low, position.my_high, position.my_low);
  if (alpha >= 64 - 2 * edge_stable) {
    *score = alpha;
    return true;
  }
  const int stable = count_stable(opponent, position.opp_high, position.opp_low, position.my_high, position.my_low);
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
using endsolve_detail::Position;
using endsolve_detail::try_move;

// Score of the move that leaves only `other` empty, where v = diff + 2 * flips (the final
// difference would be v + 1 if nobody moved again).
int score_before_last_square(const Position &after, int other, int v, int alpha, int beta) {
  // after is seen from the opponent: my_* are the opponent's discs, opp_* the mover's.
  if (alpha < v - 2) {
    const int reply_flips = CountFlips_bitboard[other](after.my_high, after.my_low);
    if (reply_flips > 0)
      return v - 2 * reply_flips;
  } else if (ValidOneEmpty_bitboard[other](after.my_high, after.my_low) == 1) {
    return alpha;  // the opponent's reply cannot lift the result above alpha
  }
  // The opponent cannot take the last square.
  if (v < 0) {
    if (v < beta) {
      const int own_flips = CountFlips_bitboard[other](after.opp_high, after.opp_low);
      if (own_flips > 0)
        return v + 2 + 2 * own_flips;
    }
    return v;
  }
  if (v + 2 < beta)
    return v + 2 + 2 * CountFlips_bitboard[other](after.opp_high, after.opp_low);
  return v + 2;
}

int solve_two(const Position &position, int square1, int square2, int alpha, int beta, int diff, int pass_legal) {
  count_node();
  int best = NO_SCORE_YET;
  const int squares[2] = {square1, square2};
  for (int i = 0; i < 2; i++) {
    Position after;
    const int flipped = try_move(position, squares[i], after);
    if (flipped == 0)
      continue;
    count_node();
    const int score = score_before_last_square(after, squares[1 - i], diff + 2 * flipped, alpha, beta);
    if (score > best) {
      best = score;
      if (score > alpha) {
        alpha = score;
        if (score >= beta)
          return score;
      }
    }
  }
  if (best != NO_SCORE_YET)
    return best;
  if (pass_legal)
    return -solve_two(Position{position.opp_high, position.opp_low, position.my_high, position.my_low}, square1,
                      square2, -beta, -alpha, -diff, 0);
  return game_over_score(diff, 2);
}

// The three- and four-square solvers: every move in the given order, the rest solved by the
// next smaller solver on the other squares in their given order.
template <int Count>
int solve_small(const Position &position, const int *squares, int alpha, int beta, int diff, int pass_legal) {
  if constexpr (Count == 2) {
    return solve_two(position, squares[0], squares[1], alpha, beta, diff, pass_legal);
  } else {
    count_node();
    int best = NO_SCORE_YET;
    for (int i = 0; i < Count; i++) {
      Position after;
      const int flipped = try_move(position, squares[i], after);
      if (flipped == 0)
        continue;
      int others[Count - 1];
      for (int j = 0, k = 0; j < Count; j++)
        if (j != i)
          others[k++] = squares[j];
      const int score = -solve_small<Count - 1>(after, others, -beta, -alpha, -(diff + 2 * flipped + 1), 1);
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
      return -solve_small<Count>(Position{position.opp_high, position.opp_low, position.my_high, position.my_low},
                                 squares, -beta, -alpha, -diff, 0);
    return game_over_score(diff, Count);
  }
}

// Searches the child after the move at node, which the caller has unlinked: the four-square
// solver at five empty squares, else the parity search with the node's region toggled.
int parity_child(const Position &child, const EmptySquareNode *node, int alpha, int beta, int colour, int empties,
                 int child_diff) {
  if (empties == 5) {
    int squares[4];
    const EmptySquareNode *square_node = empty_list_head.next;
    for (int &square : squares) {
      square = square_node->square;
      square_node = square_node->next;
    }
    return -solve_small<4>(child, squares, -beta, -alpha, child_diff, 1);
  }
  quadrant_parity ^= node->region;
  const int score = -parity_ordered_search(child.my_high, child.my_low, child.opp_high, child.opp_low, -beta,
                                           -alpha, 2 - colour, empties - 1, child_diff, 1);
  quadrant_parity ^= node->region;
  return score;
}

}  // namespace

namespace endsolve_detail {

int search_parity_child(EmptySquareNode *node, const Position &child, int flipped, int alpha, int beta, int colour,
                        int empties, int diff) {
  unlink_empty(node);
  const int score = parity_child(child, node, alpha, beta, colour, empties, -(diff + 2 * flipped + 1));
  relink_empty(node);
  return score;
}

}  // namespace endsolve_detail

int solve_last_two(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                   int square1, int square2, int alpha, int beta, int diff, int pass_legal) {
  return solve_two(Position{my_high, my_low, opp_high, opp_low}, square1, square2, alpha, beta, diff, pass_legal);
}

int solve_last_three(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                     int square1, int square2, int square3, int alpha, int beta, int diff, int pass_legal) {
  const int squares[3] = {square1, square2, square3};
  return solve_small<3>(Position{my_high, my_low, opp_high, opp_low}, squares, alpha, beta, diff, pass_legal);
}

int solve_last_four(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                    int square1, int square2, int square3, int square4, int alpha, int beta, int diff,
                    int pass_legal) {
  const int squares[4] = {square1, square2, square3, square4};
  return solve_small<4>(Position{my_high, my_low, opp_high, opp_low}, squares, alpha, beta, diff, pass_legal);
}

int parity_ordered_search(unsigned int my_high, unsigned int my_low, unsigned int opp_high, unsigned int opp_low,
                          int alpha, int beta, int colour, int empties, int diff, int pass_legal) {
  const Position position{my_high, my_low, opp_high, opp_low};
  count_node();
  int score;
  if (endsolve_detail::stability_cut(position, colour, empties, alpha, beta, &score))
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
      score = endsolve_detail::search_parity_child(node, child, flipped, alpha, beta, colour, empties, diff);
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
      return -parity_ordered_search(opp_high, opp_low, my_high, my_low, -beta, -alpha, 2 - colour, empties, -diff, 0);
    return game_over_score(diff, empties);
  }
  solver_best_move = best_square;
  return best;
}
