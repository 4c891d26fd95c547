// Shared steps of the book's tree walks.
#include "book_walk.h"

#include <vector>

#include "book_nodes.h"
#include "book_settings.h"
#include "engine/constants.h"
#include "engine/eval.h"
#include "engine/globals.h"
#include "engine/midgame.h"
#include "engine/move_order.h"
#include "engine/moves.h"
#include "engine/setup.h"
#include "engine/standard_output.h"
#include "engine/timer.h"

// Counters of the current run; clear_book_run replaces them at the start of each tool run, and
// show_book_progress reads limit and ticks.
BookRun book_run;

namespace {

// The bar has 25 marks, each 4% of the run's limit.
constexpr int PROGRESS_TICKS = 25;

}  // namespace

// game_init puts the board at the start position, which walk_root then looks up; start_walk calls
// this before marking the nodes.
void reset_visit_marks() {
  toggle_experimental(0);
  int side_to_move;
  game_init(nullptr, &side_to_move);
  toggle_midgame_hash_usage(1, 1);
  toggle_abort_check(0);
  toggle_midgame_abort_check(0);
}

void mark_all_nodes() {
  for (int i = 0; i < book.book_size; i++)
    book.node[i].flags |= NODE_UNVISITED;
}

// XOR: a mark set by mark_all_nodes is cleared at the end of a visit, and toggling a node already
// visited would set it again.
void toggle_visit_mark(int node_number) { book.node[node_number].flags ^= NODE_UNVISITED; }

// orientation is discarded; only the node number is returned.
int walk_root() {
  int orientation;
  return book.book_size > 0 ? find_current_node(&orientation) : -1;
}

void set_ply_disc_counts() {
  piece_count[BLACK_SQUARE][disks_played] = disc_count(BLACK_SQUARE);
  piece_count[WHITE_SQUARE][disks_played] = disc_count(WHITE_SQUARE);
}

void for_each_move_into_book(int side, const BookStep &visit) {
  generate_all(side);
  // This ply's moves are copied out first, so a visit's own move generation and searches cannot
  // disturb the loop.
  const std::vector<int> moves(move_list[disks_played], move_list[disks_played] + move_count[disks_played]);
  for (int move : moves) {
    // Set again before each move, since the previous visit may have changed this ply's counts.
    set_ply_disc_counts();
    make_move(side, move, 1);
    int orientation;
    visit(find_current_node(&orientation), move);
    unmake_move(side, move);
  }
}

void for_each_child(int node_number, bool honour_forces, const BookStep &visit) {
  // A copy, so follows_forces compares against the parent's values as they were when the loop
  // began, even if a visit changes the node.
  const BookNode parent = book.node[node_number];
  for_each_move_into_book(node_side_to_move(parent), [&](int child, int move) {
    // Moves that leave the book (child -1) are skipped, and with honour_forces so are those that
    // follows_forces rejects.
    if (child != -1 && (!honour_forces || follows_forces(parent, book.node[child])))
      visit(child, move);
  });
}

void clear_book_run(int limit) {
  book_run = BookRun{};
  book_run.limit = limit;
}

void show_book_progress(int count) {
  // Example: with limit 200 and ticks 0 the next mark is due at 200 * 1 / 25 = 8. The product is
  // computed in long long, and at most one mark is printed per call.
  const long long next_tick = static_cast<long long>(book_run.limit) * (book_run.ticks + 1) / PROGRESS_TICKS;
  if (count >= next_tick) {
    book_run.ticks++;
    print_output("|");
    // Every fifth mark, that is every 20%, also prints the percentage: ticks 5 prints " 20% ".
    if (book_run.ticks % 5 == 0)
      print_output(" %d%% ", book_run.ticks * 4);
  }
}

bool follows_forces(const BookNode &parent, const BookNode &child) {
  // With black to move, a forced walk follows only children that keep the parent's black value,
  // that is black's best book moves; white's case compares white values.
  if (parent.flags & NODE_BLACK_MOVES)
    return !book_settings.black_line_only || child.black_value == parent.black_value;
  return !book_settings.white_line_only || child.white_value == parent.white_value;
}
