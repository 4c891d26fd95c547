// Tools that report on the book: node counts per move, overall statistics and the preferred
// line from the start.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "book.h"
#include "book_io.h"
#include "book_keys.h"
#include "book_tools.h"
#include "book_walk.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"

namespace {

// Indexed by disks_played, which runs from 0 to 60.
constexpr int MOVE_NUMBERS = 61;
constexpr int DEPTH_LEVELS = 60;

// What examine_tree found, for book_statistics.
struct TreeCounts {
  int exact[MOVE_NUMBERS] = {};
  int wld[MOVE_NUMBERS] = {};
  int exhausted[MOVE_NUMBERS] = {};
  int other[MOVE_NUMBERS] = {};
  int leaves = 0;
  int leaves_without_exact = 0;
  int leaves_without_wld = 0;
  int unreachable = 0;
};

// Kept at file level so the recursion in examine_node can add to it; examine_tree resets it before
// each walk.
TreeCounts tree_counts;

void examine_node(int node_number) {
  BookNode &n = book.node[node_number];
  // A node without NODE_UNVISITED is skipped; examine_tree counts the nodes still marked after the
  // walk as unreachable.
  if (!(n.flags & NODE_UNVISITED))
    return;
  const int ply = disks_played;
  if (n.flags & NODE_EXACT_SOLVED)
    tree_counts.exact[ply]++;
  else if (n.flags & NODE_WLD_SOLVED)
    tree_counts.wld[ply]++;
  else if (n.alt_move == BOOK_EXHAUSTED)
    tree_counts.exhausted[ply]++;
  else
    tree_counts.other[ply]++;
  const BookNode parent = n;
  int children = 0;
  // Every book child counts toward the leaf test, but the walk descends only into children
  // follows_forces accepts for this parent, so a leaf is a node with no book child at all.
  for_each_child(node_number, false, [&](int child, int) {
    children++;
    if (follows_forces(parent, book.node[child]))
      examine_node(child);
  });
  if (children == 0) {
    tree_counts.leaves++;
    tree_counts.leaves_without_exact += !(parent.flags & NODE_EXACT_SOLVED);
    // Only nodes with neither solved flag count here, since an exact solve also settles win, loss
    // or draw.
    tree_counts.leaves_without_wld += !(parent.flags & NODE_SOLVED);
  }
  toggle_visit_mark(node_number);
}

void print_column(int count, const char *format, const char *blank) {
  if (count > 0)
    std::printf(format, count);
  else
    std::printf("%s", blank);
}

void print_move_counts() {
  // first starts past the end and last before it, so when no move number has nodes the printing
  // loop runs zero times.
  int first = MOVE_NUMBERS;
  int last = -1;
  for (int i = 0; i < MOVE_NUMBERS; i++)
    if (tree_counts.exact[i] + tree_counts.wld[i] + tree_counts.exhausted[i] + tree_counts.other[i] > 0) {
      first = std::min(first, i);
      last = i;
    }
  for (int i = first; i <= last; i++) {
    const int total = tree_counts.exact[i] + tree_counts.wld[i] + tree_counts.exhausted[i] + tree_counts.other[i];
    std::printf("%2d moves", i);
    std::printf("   ");
    std::printf("%5d node", total);
    // The trailing letter makes "node" plural for every total other than 1.
    std::printf(total == 1 ? " :  " : "s:  ");
    print_column(tree_counts.other[i], "%5d midgame", "             ");
    std::printf("  ");
    print_column(tree_counts.wld[i], "%5d WLD", "         ");
    std::printf("  ");
    print_column(tree_counts.exact[i], "%5d exact", "           ");
    std::printf("  ");
    if (tree_counts.exhausted[i] > 0)
      std::printf("%2d exhausted", tree_counts.exhausted[i]);
    std::printf("\n");
  }
  std::printf("\n");
}

// Taken by value, so sorting leaves the caller's lists as they were. The entry at floor(size *
// fraction), capped at the last one, is printed in discs; for example 200 values at 0.99 read
// index 198, 12800 prints 100.00, and an empty list prints 0.00.
void print_percentiles(std::vector<int> alternatives, std::vector<int> minimax) {
  std::sort(alternatives.begin(), alternatives.end());
  std::sort(minimax.begin(), minimax.end());
  const double fractions[] = {0.01, 0.02, 0.03, 0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99};
  for (double fraction : fractions) {
    std::printf("%2.0f%%:  ", 100 * fraction);
    for (const std::vector<int> *list : {&alternatives, &minimax}) {
      const auto index = static_cast<std::size_t>(std::floor(static_cast<double>(list->size()) * fraction));
      std::printf("%5.2f   ", list->empty() ? 0.0 : (*list)[std::min(index, list->size() - 1)] / 128.0);
    }
    std::printf("\n");
  }
  std::printf("\n");
}

// The first move of the position whose book child has the root's score for side, or -1.
int optimal_child_move(const BookNode &current, int side, int root_value) {
  // The moves are those of the node's mover, while side only chooses which child value must equal
  // root_value; the first match in generation order wins.
  const int mover = node_side_to_move(current);
  generate_all(mover);
  const int ply = disks_played;
  for (int i = 0; i < move_count[ply]; i++) {
    const int child = find_child_node(mover, move_list[ply][i]);
    if (child != -1 &&
        (side == BLACK_SQUARE ? book.node[child].black_value : book.node[child].white_value) == root_value)
      return move_list[ply][i];
  }
  return -1;
}

void print_line_move(int move, int mover, int move_number) {
  if (mover == BLACK_SQUARE)
    std::printf("%2d. ", move_number);
  std::printf("%c%c  ", column_letter(move), row_digit(move));
  if (mover == WHITE_SQUARE)
    std::printf("\n");
}

}  // namespace

void examine_tree() {
  std::printf("Examining tree... ");
  std::fflush(stdout);
  const long long start = time_now();
  tree_counts = TreeCounts{};
  reset_visit_marks();
  mark_all_nodes();
  const int root = walk_root();
  if (root != -1)
    examine_node(root);
  // The walk leaves NODE_UNVISITED only on nodes it never reached; these are counted and unmarked,
  // so no node keeps the mark afterwards.
  for (int i = 0; i < book.book_size; i++)
    if (book.node[i].flags & NODE_UNVISITED) {
      tree_counts.unreachable++;
      book.node[i].flags &= static_cast<std::uint16_t>(~NODE_UNVISITED);
    }
  std::printf("done (took %d s)\n", seconds_since(start));
  std::printf("\n");
}

void book_statistics(int full) {
  int exact = 0, wld = 0, unevaluated = 0, private_nodes = 0;
  // Four spare entries give 64, room for every six-bit level 0 to 63; only levels below 60 are
  // printed.
  int depths[DEPTH_LEVELS + 4] = {};
  std::vector<int> alternatives;
  std::vector<int> minimax;
  for (int i = 0; i < book.book_size; i++) {
    const BookNode &n = book.node[i];
    if (n.flags & NODE_EXACT_SOLVED) {
      exact++;
    } else if (n.flags & NODE_WLD_SOLVED) {
      wld++;
    } else {
      // Unevaluated means unsolved with neither an alternative move nor its score.
      if (n.alt_move == NO_ALTERNATIVE && n.alt_score == UNSET_SCORE)
        unevaluated++;
      private_nodes += (n.flags & NODE_PRIVATE) != 0;
      depths[get_node_level(i)]++;
      if (n.alt_score != UNSET_SCORE) {
        alternatives.push_back(std::abs(n.alt_score));
        // The two lists stay the same length: only unsolved nodes with an alternative score add to
        // each, absolute values in 1/128 disc, black_value for the minimax.
        minimax.push_back(std::abs(n.black_value));
      }
    }
  }
  std::printf("\n");
  std::printf("#nodes:       %d", book.book_size);
  if (private_nodes > 0)
    std::printf("  (%d private)", private_nodes);
  std::printf("\n");
  std::printf("#full solved: %d\n", exact);
  std::printf("#WLD solved:  %d\n", wld);
  std::printf("#unevaluated: %d\n\n", unevaluated);
  for (int depth = 0; depth < DEPTH_LEVELS; depth++)
    if (depths[depth] > 0)
      std::printf("#nodes with %2d-ply deviations: %d\n", depth, depths[depth]);
  std::printf("\n");
  print_percentiles(alternatives, minimax);
  if (full) {
    examine_tree();
    std::printf("%d unreachable nodes\n\n", tree_counts.unreachable);
    std::printf("%d leaf nodes; %d lack exact score and %d lack WLD status\n", tree_counts.leaves,
                tree_counts.leaves_without_exact, tree_counts.leaves_without_wld);
    print_move_counts();
  }
}

void display_doubly_optimal_line(int side) {
  // 0 selects black and any other value white.
  side = side == 0 ? BLACK_SQUARE : WHITE_SQUARE;
  reset_visit_marks();
  const int root = walk_root();
  if (root == -1)
    return;
  const int root_value = side == BLACK_SQUARE ? book.node[root].black_value : book.node[root].white_value;
  std::printf("Root evaluation with Vorna playing %s", side == BLACK_SQUARE ? "black" : "white");
  std::printf(": %+.2f\n", root_value / 128.0);
  std::printf("Preferred line: ");
  int current = root;
  int move_number = 1;
  // The line ends at a solved node, at a position missing from the book, after a deviation, or
  // where neither a child nor the alternative keeps the root value.
  while (current != -1 && !(book.node[current].flags & NODE_SOLVED)) {
    const BookNode &n = book.node[current];
    const int mover = node_side_to_move(n);
    int move = optimal_child_move(n, side, root_value);
    bool deviation = false;
    if (move == -1) {
      int h1, h2, orientation;
      get_hash(&h1, &h2, &orientation);
      const int alternative = alternative_on_board(n, orientation);
      // The alternative continues the line only when its deviation-adjusted score for the mover
      // equals the root value.
      if (alternative == -1 || deviation_adjusted_score(n.alt_score, mover) != root_value) {
        std::printf("(failed to find continuation)");
        break;
      }
      move = alternative;
      deviation = true;
    }
    print_line_move(move, mover, move_number);
    if (mover == WHITE_SQUARE)
      move_number++;
    // The moves are never taken back, so the engine board is left at the line's last position.
    make_move(mover, move, 1);
    if (deviation) {
      std::printf("(deviation)");
      break;
    }
    int orientation;
    // The next node is looked up from the board after the move; the orientation is not used here.
    current = find_current_node(&orientation);
  }
  std::printf("\n");
}
