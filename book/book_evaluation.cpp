// Book alternatives: a small iterative-deepening search over the moves that leave the book.
#include "book_evaluation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "book_keys.h"
#include "book_settings.h"
#include "book_walk.h"
#include "engine/constants.h"
#include "engine/counter.h"
#include "engine/getcoeff.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/moves.h"
#include "engine/timer.h"

namespace {

// Depth from which the alternatives are searched selectively.
constexpr int SELECTIVE_FROM_DEPTH = 8;

// The book's value of a midgame search's score: a finished game's score becomes its disc
// difference, an estimate beyond the board the board's bound.
int book_value_of(int score) {
  // For example, a score of MIDGAME_WIN + 10 becomes 1280 before bounded_score is applied.
  if (score > MIDGAME_WIN)
    return bounded_score(128 * (score - MIDGAME_WIN));
  if (score <= -MIDGAME_WIN)
    return bounded_score(-128 * (-score - MIDGAME_WIN));
  return bounded_score(score);
}

// The value of move for side at depth d, with a null window around alpha unless it is the first.
int searched_value(int side, int move, int depth, int selective, bool full_window, int alpha) {
  const int opponent = opponent_of(side);
  make_move(side, move, 1);
  set_ply_disc_counts();
  last_panic_check = 0.0;
  int value;
  // The first move gets an exact value. Later moves are first probed with a window one point above
  // alpha.
  if (full_window) {
    value = -tree_search(1, depth, opponent, -INFINITE_EVAL, INFINITE_EVAL, 1, selective, 1);
  } else {
    value = -tree_search(1, depth, opponent, -alpha - 1, -alpha, 1, selective, 1);
    // A probe at or below alpha only shows the move is no better, and that is enough. A higher
    // probe gets a full-window search for its exact value.
    if (value > alpha)
      value = -tree_search(1, depth, opponent, -INFINITE_EVAL, INFINITE_EVAL, 1, selective, 1);
  }
  unmake_move(side, move);
  return value;
}

// The walk of validate_tree.
void validate_node(int node_number) {
  // The walk stops once the batch limit is reached and skips nodes already walked.
  if (book_run.evaluated >= book_run.limit || !(book.node[node_number].flags & NODE_UNVISITED))
    return;
  const int side = node_side_to_move(book.node[node_number]);
  generate_all(side);
  if (lacks_alternative(book.node[node_number]))
    evaluate_book_node(node_number);
  // Children are walked before this node's mark is toggled.
  for_each_child(node_number, false, [](int child, int) { validate_node(child); });
  toggle_visit_mark(node_number);
}

}  // namespace

bool lacks_alternative(const BookNode &book_node) {
  // Solved nodes, nodes with a searched score and nodes marked BOOK_EXHAUSTED are left out.
  return !(book_node.flags & NODE_SOLVED) && book_node.alt_score == UNSET_SCORE && book_node.alt_move != BOOK_EXHAUSTED;
}

bool book_search_stopped() { return is_panic_abort() || force_return; }

std::optional<int> book_midgame_search(int depth, int selective, int side, int *list, int count) {
  depth = std::max(depth, 1);
  reset_counter(&nodes);
  clear_hash_drafts();
  determine_hash_values(side, board);
  int best = -INFINITE_EVAL;
  // The first pass matches depth's parity. Depth 5 searches at 1, 3 and 5, and depth 4 at 2 and 4.
  for (int d = 2 - depth % 2; d <= depth; d += 2) {
    best = -INFINITE_EVAL;
    int alpha = -INFINITE_EVAL;
    int best_index = 0;
    for (int j = 0; j < count; j++) {
      if (j > 0)
        alpha = std::max(alpha, best);
      const int value = searched_value(side, list[j], d, selective, j == 0, alpha);
      // A stopped search unwinds with a value that says nothing about the move.
      if (book_search_stopped())
        return std::nullopt;
      if (j == 0 || value > best) {
        best = value;
        best_index = j;
      }
    }
    // Moves the best move to the front and keeps the others in order, so the next pass searches it
    // first with the full window.
    std::rotate(list, list + best_index, list + best_index + 1);
  }
  // The best move is searched again one ply deeper. The result is the mean of this and the last
  // pass's best value, each converted by book_value_of.
  const int deeper = searched_value(side, list[0], depth + 1, selective, true, 0);
  if (book_search_stopped())
    return std::nullopt;
  return (book_value_of(best) + book_value_of(deeper)) / 2;
}

bool evaluate_book_node(int node_number) {
  BookNode &current = book.node[node_number];
  const BookSettings &s = book_settings;
  // Nodes already searched to the book depth keep their alternative.
  if (get_node_level(node_number) >= s.book_depth && current.alt_score != UNSET_SCORE)
    return true;
  if (current.alt_score != UNSET_SCORE && !within_spans(current.alt_score, current.black_value))
    return true;
  const int side = node_side_to_move(current);
  remove_coeffs(disks_played - 8);
  clear_panic_abort();
  set_ply_disc_counts();
  const int ply = disks_played;
  int leaving[64];
  int count = 0;
  // Only moves without a child node in the book leave it, and only these are searched.
  for (int i = 0; i < move_count[ply]; i++)
    if (find_child_node(side, move_list[ply][i]) == -1)
      leaving[count++] = move_list[ply][i];
  // With no move leaving the book, the node is marked BOOK_EXHAUSTED, so lacks_alternative skips
  // it from then on.
  if (count == 0) {
    book_run.exhausted++;
    current.alt_move = BOOK_EXHAUSTED;
    current.alt_score = UNSET_SCORE;
  } else {
    const std::optional<int> score =
        book_midgame_search(s.book_depth, s.book_depth > SELECTIVE_FROM_DEPTH, side, leaving, count);
    if (!score)
      return false;
    book_run.evaluated++;
    int h1, h2, orientation;
    get_hash(&h1, &h2, &orientation);
    // The score is stored from Black's side, so it is negated when White is to move.
    current.alt_score = static_cast<std::int16_t>(side == BLACK_SQUARE ? *score : -*score);
    // The best move is translated through book_symmetry for the orientation that get_hash reports
    // for the board.
    current.alt_move = static_cast<std::int16_t>(book_symmetry[orientation][leaving[0]]);
  }
  clear_node_level(node_number);
  set_node_level(node_number, s.book_depth);
  return true;
}

int validate_tree() {
  reset_visit_marks();
  clear_book_run(0);
  int relevant = 0;
  for (int i = 0; i < book.book_size; i++)
    relevant += lacks_alternative(book.node[i]);
  if (relevant == 0)
    return 0;
  // A batch searches at most batch_limit nodes, and fewer when fewer nodes lack an alternative.
  book_run.limit = std::min(relevant, book_settings.batch_limit);
  mark_all_nodes();
  const int root = walk_root();
  if (root != -1)
    validate_node(root);
  return book_run.evaluated;
}
