// Book negamax: black's and white's values differ only in how proven draws below count.
#include "book_negamax.h"

#include <algorithm>

#include "book.h"
#include "book_evaluation.h"
#include "book_io.h"
#include "book_keys.h"
#include "book_settings.h"
#include "book_walk.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine/standard_output.h"

namespace {

// The start values of the best child's search: worse than any result.
constexpr int NO_CHILD_VALUE = 32000;
// The start values of the extremes seen among the children.
constexpr int NO_EXTREME = 99999;

struct Extremes {
  int max_black, max_white, min_black, min_white;
};

// The pair a proven draw passes to its parent under the draw mode.
void adjusted_draw(const BookNode &book_node, int *black_score, int *white_score) {
  if (book_settings.private_exemption != 0 && (book_node.flags & NODE_PRIVATE))
    return;
  switch (book_settings.draw_avoidance) {
    case DRAWS_FOR_BLACK: *black_score = *white_score = AVOIDED_DRAW; break;
    case DRAWS_FOR_WHITE: *black_score = *white_score = -AVOIDED_DRAW; break;
    case DRAWS_LOST:
      *black_score = -AVOIDED_DRAW;
      *white_score = AVOIDED_DRAW;
      break;
    default: break;
  }
}

void store_values(BookNode &book_node, int black_value, int white_value) {
  book_node.black_value = static_cast<std::int16_t>(black_value);
  book_node.white_value = static_cast<std::int16_t>(white_value);
}

// A result proven by the children (and the alternative through the start values): a win needs
// one winning move, a loss needs every move known (every_move_known) and lost.
void prove_result(BookNode &book_node, int side, const Extremes &e, bool every_move_known) {
  int value;
  if (side == BLACK_SQUARE) {
    if (e.max_black >= SOLVED_WIN && e.max_white >= SOLVED_WIN)
      value = std::min(e.max_black, e.max_white);
    else if (every_move_known && e.max_black <= -SOLVED_WIN && e.max_white <= -SOLVED_WIN)
      value = std::max(e.max_black, e.max_white);
    else
      return;
  } else {
    if (e.min_black <= -SOLVED_WIN && e.min_white <= -SOLVED_WIN)
      value = std::max(e.min_black, e.min_white);
    else if (every_move_known && e.min_black >= SOLVED_WIN && e.min_white >= SOLVED_WIN)
      value = std::min(e.min_black, e.min_white);
    else
      return;
  }
  store_values(book_node, value, value);
  book_node.flags |= NODE_WLD_SOLVED;
}

}  // namespace

void negamax_node(int node_number, int *black_score, int *white_score) {
  BookNode &current = book.node[node_number];
  if (!(current.flags & (NODE_UNVISITED | NODE_SOLVED))) {
    *black_score = current.black_value;
    *white_score = current.white_value;
    return;
  }
  if ((current.flags & NODE_WLD_SOLVED) && current.black_value == 0 && current.white_value == 0)
    current.flags |= NODE_EXACT_SOLVED;
  if ((current.flags & NODE_EXACT_SOLVED) && !(current.flags & NODE_WLD_SOLVED))
    current.flags |= NODE_WLD_SOLVED;
  const int side = node_side_to_move(current);
  int best_black;
  int best_white;
  Extremes e{-NO_EXTREME, -NO_EXTREME, NO_EXTREME, NO_EXTREME};
  int alternative = -1;
  const bool has_alternative = current.alt_score != UNSET_SCORE;
  bool alternative_seen = false;
  if (!has_alternative) {
    best_black = best_white = side == BLACK_SQUARE ? -NO_CHILD_VALUE : NO_CHILD_VALUE;
  } else {
    const int a = bounded_score(deviation_adjusted_score(current.alt_score, side));
    best_black = best_white = a;
    e = Extremes{a, a, a, a};
    int h1, h2, orientation;
    get_hash(&h1, &h2, &orientation);
    alternative = alternative_on_board(current, orientation);
  }
  int children = 0;
  int unvalued_children = 0;
  for_each_move_into_book(side, [&](int child, int move) {
    if (child == -1) {
      alternative_seen = alternative_seen || move == alternative;
    } else {
      int child_black;
      int child_white;
      negamax_node(child, &child_black, &child_white);
      // A child that has no value yet tells nothing about this node, and keeps it from a proof.
      if (child_black == UNSET_SCORE || child_white == UNSET_SCORE) {
        unvalued_children++;
        return;
      }
      children++;
      e.max_black = std::max(e.max_black, child_black);
      e.max_white = std::max(e.max_white, child_white);
      e.min_black = std::min(e.min_black, child_black);
      e.min_white = std::min(e.min_white, child_white);
      if (side == BLACK_SQUARE) {
        best_black = std::max(best_black, child_black);
        best_white = std::max(best_white, child_white);
      } else {
        best_black = std::min(best_black, child_black);
        best_white = std::min(best_white, child_white);
      }
    }
  });
  if (has_alternative && !alternative_seen) {
    current.alt_score = UNSET_SCORE;
    current.alt_move = NO_ALTERNATIVE;
  }
  // Every move is known when the moves out of the book are searched (or there are none) and every
  // child has a value.
  const bool every_move_known = unvalued_children == 0 && !lacks_alternative(current);
  if (!(current.flags & NODE_SOLVED) && children > 0)
    prove_result(current, side, e, every_move_known);
  const int sign = side == BLACK_SQUARE ? 1 : -1;
  const bool lost_so_far = sign * best_black <= -SOLVED_WIN || sign * best_white <= -SOLVED_WIN;
  if (current.flags & NODE_SOLVED) {
    *black_score = current.black_value;
    *white_score = current.white_value;
    if (current.black_value == 0 && current.white_value == 0)
      adjusted_draw(current, black_score, white_score);
  } else if ((children == 0 && !has_alternative) || (lost_so_far && !every_move_known)) {
    // Nothing known, or only lost moves while others are not known yet: the node has no value
    // until they are searched, for a lost value would read as a proof.
    store_values(current, UNSET_SCORE, UNSET_SCORE);
    *black_score = *white_score = UNSET_SCORE;
  } else {
    store_values(current, best_black, best_white);
    *black_score = best_black;
    *white_score = best_white;
  }
  toggle_visit_mark(node_number);
}

void minimax_tree() {
  print_output("Calculating minimax value... ");
  reset_visit_marks();
  const long long start = time_now();
  mark_all_nodes();
  const int root = walk_root();
  if (root != -1) {
    int black_score;
    int white_score;
    negamax_node(root, &black_score, &white_score);
  }
  print_output("done (took %d s)\n\n", seconds_since(start));
}
