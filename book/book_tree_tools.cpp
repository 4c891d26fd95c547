// Tree tools that change or export the book: evaluating alternatives, clearing marks,
// correcting late positions, exporting lines and the restricted negamax.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "book_evaluation.h"
#include "book_io.h"
#include "book_keys.h"
#include "book_settings.h"
#include "book_solve.h"
#include "book_tools.h"
#include "book_walk.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/moves.h"

namespace {

// When empty, correct_tree solves positions itself instead of writing them to a script.
std::string script_name;

bool node_within_spans(const BookNode &n) { return within_spans(n.alt_score, n.black_value); }

// An interval is printed, in discs, only when it differs from the default [0, NO_SPAN_LIMIT]; the
// batch size replaces the node count when it cuts the run short.
void print_run_header(int relevant) {
  const BookSettings &s = book_settings;
  if (s.eval_span_low > 0 || s.eval_span_high < NO_SPAN_LIMIT)
    std::printf("Eval interval is [%.2f,%.2f]. ", s.eval_span_low / 128.0, s.eval_span_high / 128.0);
  if (s.negamax_span_low > 0 || s.negamax_span_high < NO_SPAN_LIMIT)
    std::printf("Negamax interval is [%.2f,%.2f]. ", s.negamax_span_low / 128.0, s.negamax_span_high / 128.0);
  if (s.batch_limit < relevant)
    std::printf("\nMax batch size is %d.", s.batch_limit);
  else
    std::printf("\n%d relevant nodes.", relevant);
  std::printf("\nProgress: ");
}

// A solved node never needs a search. An unsolved one needs one when its alternative was never
// scored, or when its level is below book_depth and its values lie within the spans; evaluate_tree
// counts these nodes to set the run's limit.
bool needs_evaluation(int i) {
  const BookNode &n = book.node[i];
  if (n.flags & NODE_SOLVED)
    return false;
  return n.alt_score == UNSET_SCORE || (get_node_level(i) < book_settings.book_depth && node_within_spans(n));
}

void evaluate_node_walk(int node_number) {
  // The walk stops once the batch is used up and skips nodes already visited, so a position
  // reached by transposition is evaluated once per run.
  if (book_run.evaluated >= book_run.limit || !(book.node[node_number].flags & NODE_UNVISITED))
    return;
  generate_all(node_side_to_move(book.node[node_number]));
  if (!(book.node[node_number].flags & NODE_SOLVED))
    evaluate_book_node(node_number);
  show_book_progress(book_run.evaluated);
  // Children are walked after the node itself, so evaluation runs top-down; the mark is toggled
  // only once the whole subtree is done.
  for_each_child(node_number, false, [](int child, int) { evaluate_node_walk(child); });
  toggle_visit_mark(node_number);
}

void clear_node_walk(int node_number, int low, int high, int what) {
  BookNode &n = book.node[node_number];
  if (!(n.flags & NODE_UNVISITED))
    return;
  // low and high are inclusive counts of moves played.
  if (disks_played >= low && disks_played <= high) {
    // Bits combine: for example what = 6 clears both solved marks and keeps the search depth.
    if (what & 1)
      clear_node_level(node_number);
    if (what & 2)
      n.flags &= static_cast<std::uint16_t>(~NODE_WLD_SOLVED);
    if (what & 4)
      n.flags &= static_cast<std::uint16_t>(~NODE_EXACT_SOLVED);
  }
  // Descent stops past high, since deeper nodes can no longer lie in the range.
  if (disks_played <= high)
    for_each_child(node_number, false, [&](int child, int) { clear_node_walk(child, low, high, what); });
  toggle_visit_mark(node_number);
}

// One script entry: a "%" line with the move path, one with the two hash values, the 64 squares
// row by row as X, O or '-', the side to move, and a closing "%".
void write_script_entry(std::FILE *script, const std::string &path, const BookNode &n, int side) {
  std::fprintf(script, "%% %s\n", path.c_str());
  std::fprintf(script, "%% %d %d\n", n.hash_val1, n.hash_val2);
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const int cell = board[square_of(row, column)];
      std::fputc(cell == BLACK_SQUARE ? 'X' : (cell == WHITE_SQUARE ? 'O' : '-'), script);
    }
  std::fprintf(script, side == BLACK_SQUARE ? " X\n" : " O\n");
  std::fprintf(script, "%%\n");
}

void solve_node(int node_number, int side, int full) {
  // A side without legal moves is not solved here, so the node stays unsolved.
  if (move_count[disks_played] == 0)
    return;
  // A WLD solve is asked for unless full is set. A stopped or unproven solve yields nothing, and
  // the node is left as it was.
  if (const std::optional<int> result = solve_book_position(side, full ? 0 : 1))
    store_solved_result(book.node[node_number], *result, full ? NODE_EXACT_SOLVED : NODE_WLD_SOLVED);
}

// Parameters of one correct_tree run; script is null when positions are solved in place.
struct CorrectRun {
  int max_empty;
  int full;
  std::FILE *script;
};

void correct_node_walk(int node_number, std::string &path, const CorrectRun &run) {
  if (book_run.processed >= book_run.limit || !(book.node[node_number].flags & NODE_UNVISITED))
    return;
  // Children come first (post-order), so deeper positions are handled before their parents. Only
  // children that the forces allow are followed. The path gains two characters per move and drops
  // them on return, for example "f5d6" two plies down.
  for_each_child(node_number, true, [&](int child, int move) {
    path += column_letter(move);
    path += row_digit(move);
    correct_node_walk(child, path, run);
    path.resize(path.size() - 2);
  });
  const BookNode &n = book.node[node_number];
  // For a full solve only the exact mark counts as solved; for a WLD solve either mark does.
  const bool unsolved = run.full ? !(n.flags & NODE_EXACT_SOLVED) : !(n.flags & NODE_SOLVED);
  // 60 - disks_played is the number of empty squares: with max_empty 20, nodes from 40 moves
  // played on qualify.
  if (60 - disks_played <= run.max_empty && unsolved && node_within_spans(n)) {
    const int side = node_side_to_move(n);
    // solve_node's legal-move check and the solver read this ply's move list, so it is generated
    // here.
    generate_all(side);
    if (run.script != nullptr)
      write_script_entry(run.script, path, n, side);
    else
      solve_node(node_number, side, run.full);
    // A node is counted whether it was written or solved, and whether or not the solve succeeded,
    // so the batch limit bounds attempts.
    book_run.processed++;
  }
  show_book_progress(book_run.processed);
  toggle_visit_mark(node_number);
}

// line holds the moves from the root, one per ply.
bool export_node_walk(int node_number, int *line, int ply, std::FILE *stream) {
  // Below a node met before, one line is enough.
  const bool visited = !(book.node[node_number].flags & NODE_UNVISITED);
  // Only a node with no book child prints its line, so each printed line ends at a leaf.
  bool has_children = false;
  for_each_child(node_number, false, [&](int child, int move) {
    // At a node seen before, only its first child is followed and the rest are skipped.
    if (visited && has_children)
      return;
    has_children = true;
    line[ply] = move;
    export_node_walk(child, line, ply + 1, stream);
  });
  if (!has_children) {
    for (int i = 0; i < ply; i++)
      std::fprintf(stream, "%c%c", column_letter(line[i]), row_digit(line[i]));
    std::fputc('\n', stream);
  }
  // The mark is cleared rather than toggled, so a second arrival also leaves the node marked as
  // seen.
  book.node[node_number].flags &= static_cast<std::uint16_t>(~NODE_UNVISITED);
  return true;
}

struct RestrictedRun {
  int low;
  int high;
  std::FILE *stream;
  // Indexed by node number and read only for nodes whose mark is cleared.
  std::vector<int> value;  // per node, once visited
};

// Each row becomes four printable characters: the high and low nibbles of black's 8 bits, then of
// white's, each plus 32. For example, a row with only column 1 black gives black_bits 1, written
// as ' ' and '!'. The side, moves played and signed value follow.
void write_restricted_line(const RestrictedRun &run, int side, int value) {
  for (int row = 1; row <= 8; row++) {
    int black_bits = 0;
    int white_bits = 0;
    for (int column = 1; column <= 8; column++) {
      const int cell = board[square_of(row, column)];
      black_bits |= (cell == BLACK_SQUARE) << (column - 1);
      white_bits |= (cell == WHITE_SQUARE) << (column - 1);
    }
    std::fprintf(run.stream, "%c%c%c%c", black_bits / 16 + 32, black_bits % 16 + 32, white_bits / 16 + 32,
                 white_bits % 16 + 32);
  }
  std::fprintf(run.stream, " %c %2d %+d\n", side == BLACK_SQUARE ? '*' : 'O', disks_played, value);
}

int restricted_value(int node_number, RestrictedRun &run) {
  // A node met before returns its stored value, so a transposed subtree is computed once.
  if (!(book.node[node_number].flags & NODE_UNVISITED))
    return run.value[static_cast<std::size_t>(node_number)];
  const BookNode n = book.node[node_number];
  const int side = node_side_to_move(n);
  // The starting value lies beyond any score, so the first child replaces it; black takes the
  // largest child value and white the smallest.
  int best = side == BLACK_SQUARE ? -32000 : 32000;
  int children = 0;
  for_each_child(node_number, false, [&](int child, int) {
    const int v = restricted_value(child, run);
    best = side == BLACK_SQUARE ? std::max(best, v) : std::min(best, v);
    children++;
  });
  // An exact mark overrides the children's value, while a WLD mark is used only at a leaf; a leaf
  // with neither mark ends the program with a failure status.
  if ((n.flags & NODE_EXACT_SOLVED) || ((n.flags & NODE_WLD_SOLVED) && children == 0)) {
    best = n.black_value;
  } else if (children == 0) {
    std::printf("%d disks played\n", disks_played);
    std::printf("Node #%d has no children and lacks WLD status\n", node_number);
    std::exit(EXIT_FAILURE);
  }
  best = strip_solved(best);
  // Every node's value is computed, but only positions with moves played in [low, high] are
  // written.
  if (disks_played >= run.low && disks_played <= run.high)
    write_restricted_line(run, side, best);
  run.value[static_cast<std::size_t>(node_number)] = best;
  toggle_visit_mark(node_number);
  return best;
}

// Starts a walk over the whole book: engine at the start, every node marked; the start node.
int start_walk() {
  // The engine is first put at the start position, since walk_root looks up the node of the
  // board's position.
  reset_visit_marks();
  mark_all_nodes();
  return walk_root();
}

}  // namespace

void evaluate_tree() {
  clear_book_run(0);
  int relevant = 0;
  for (int i = 0; i < book.book_size; i++)
    relevant += needs_evaluation(i);
  // This limit drives both the stopping test in evaluate_node_walk and the progress bar.
  book_run.limit = std::min(relevant, book_settings.batch_limit);
  std::printf("Evaluating to depth %d. ", book_settings.book_depth);
  print_run_header(relevant);
  std::fflush(stdout);
  const long long start = time_now();
  // With nothing to evaluate, the walk is skipped and the engine is left untouched.
  if (relevant > 0) {
    const int root = start_walk();
    if (root != -1)
      evaluate_node_walk(root);
  }
  std::printf("(took %d s)\n", seconds_since(start));
  std::printf("%d nodes evaluated ", book_run.evaluated);
  std::printf("(%d exhausted nodes ignored)\n", book_run.exhausted);
  std::printf("\n");
}

void clear_tree(int low, int high, int what) {
  std::printf("Clearing from %d moves to %d modes: ", low, high);
  if (what & 1)
    std::printf("midgame ");
  if (what & 2)
    std::printf("wld ");
  if (what & 4)
    std::printf("exact ");
  std::printf("\n");
  const long long start = time_now();
  const int root = start_walk();
  if (root != -1)
    clear_node_walk(root, low, high, what);
  std::printf("(took %d s)\n", seconds_since(start));
  std::printf("\n");
}

// A null name clears the script, so correct_tree solves positions again.
void set_output_script_name(const char *file_name) { script_name = file_name == nullptr ? "" : file_name; }

void correct_tree(int max_empty, int full) {
  clear_book_run(0);
  int relevant = 0;
  for (int i = 0; i < book.book_size; i++)
    relevant += get_node_level(i) < max_empty && node_within_spans(book.node[i]);
  book_run.limit = std::min(relevant, book_settings.batch_limit);
  std::printf("Correcting <= %d empty ", max_empty);
  std::printf(full ? "(full solve). " : "(WLD solve). ");
  print_run_header(relevant);
  std::fflush(stdout);
  const long long start = time_now();
  // The script is opened for appending, so successive runs add to one file.
  CorrectRun run{max_empty, full, script_name.empty() ? nullptr : open_or_fail(script_name.c_str(), "a")};
  const int root = start_walk();
  std::string path;
  if (root != -1)
    correct_node_walk(root, path, run);
  if (run.script != nullptr)
    std::fclose(run.script);
  std::printf("(took %d s)\n", seconds_since(start));
  if (run.script != nullptr)
    std::printf("%d nodes exported to %s\n", book_run.processed, script_name.c_str());
  else
    std::printf("%d nodes solved\n", book_run.processed);
  std::printf("\n");
}

bool export_tree(const char *file_name) {
  std::FILE *stream = std::fopen(file_name, "w");
  if (stream == nullptr) {
    std::fprintf(stderr, "Cannot open %s for writing.\n", file_name);
    return false;
  }
  const int root = start_walk();
  // 64 entries cover every ply of a game.
  int line[64];
  if (root != -1)
    export_node_walk(root, line, 0, stream);
  // True only when the close succeeds; fclose flushes the stream, so a failed write can surface
  // only here.
  return std::fclose(stream) == 0;
}

void restricted_minimax_tree(int low, int high, const char *file_name) {
  std::printf("Calculating restricted minimax value... ");
  std::fflush(stdout);
  const long long start = time_now();
  // Sized to the book so that every node number indexes it.
  RestrictedRun run{low, high, open_or_fail(file_name, "a"),
                    std::vector<int>(static_cast<std::size_t>(book.book_size))};
  const int root = start_walk();
  if (root != -1)
    restricted_value(root, run);
  std::fclose(run.stream);
  std::printf("done (took %d s)\n", seconds_since(start));
  std::printf("\n");
}
