// Score statistics of sampled book positions: midgame search scores by depth, and exact results
// with search scores along solved lines, appended to a file for tuning the search.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "book.h"
#include "book_io.h"
#include "book_keys.h"
#include "book_tools.h"
#include "book_walk.h"
#include "engine/board_picture.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/end.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/midgame.h"
#include "engine/moves.h"
#include "engine/myrandom.h"

namespace {

constexpr int MAX_STATISTICS_DEPTH = 60;
// Scores beyond 20 discs say little about the search and are left out.
constexpr int EXTREME_SCORE = 2560;
// Endgame samples are taken only at exactly 33 disks played, that is 27 empty squares.
constexpr int ENDGAME_SAMPLE_MOVES = 33;
// follow_solved_line writes no position with 48 or more disks played.
constexpr int ENDGAME_LAST_MOVES = 48;
// From 40 disks played, 20 empty, list_solved_moves lets the solver run even without exactly
// solved book moves.
constexpr int ALWAYS_SOLVE_MOVES = 40;

struct StatisticsRun {
  int max_depth;
  double probability;
  int max_diff;
  std::FILE *stream;
};

// For example probability 0.25 samples when my_random() % 1000 is below 250, about one node in
// four.
bool sampled(double probability) { return my_random() % 1000 < probability * 1000; }

int search_score(int side, int depth) {
  EvaluationType eval;
  middle_game(side, depth, 0, &eval);
  // The score comes from root_eval, which middle_game sets; the evaluation record is not read.
  return root_eval;
}

void append_keys(std::FILE *stream, const BookNode &n) {
  std::fprintf(stream, "%08x%08x %2d ", static_cast<unsigned>(n.hash_val1), static_cast<unsigned>(n.hash_val2),
               disks_played);
}

void midgame_sample(const BookNode &n, const StatisticsRun &run) {
  const int side = node_side_to_move(n);
  display_board(stdout, board, side, 0, 0, 0);
  std::vector<int> scores(static_cast<std::size_t>(run.max_depth) + 1);
  // Odd depths run first and even depths second, each after setup_hash(0); with max_depth 5 the
  // order is 1, 3, 5, then 2, 4, and every slot of scores from 1 to max_depth is filled.
  for (int parity = 1; parity >= 0; parity--) {
    setup_hash(0);
    for (int depth = 2 - parity; depth <= run.max_depth; depth += 2) {
      scores[static_cast<std::size_t>(depth)] = search_score(side, depth);
      std::printf("%2d: %-5d ", depth, scores[static_cast<std::size_t>(depth)]);
    }
  }
  std::printf("\n");
  // The board and scores are still shown, but a deepest score beyond EXTREME_SCORE writes no
  // record.
  if (std::abs(scores[static_cast<std::size_t>(run.max_depth)]) > EXTREME_SCORE)
    return;
  append_keys(run.stream, n);
  // A record is the keys, the disks played, the depth range 1 to max_depth and one score per
  // depth.
  std::fprintf(run.stream, "%2d %2d ", 1, run.max_depth);
  for (int depth = 1; depth <= run.max_depth; depth++)
    std::fprintf(run.stream, "%5d ", scores[static_cast<std::size_t>(depth)]);
  std::fprintf(run.stream, "\n");
}

// Calls visit on every node of the book once, the node's position on the board.
template <typename Visit>
void walk_nodes(int node_number, Visit &visit) {
  if (!(book.node[node_number].flags & NODE_UNVISITED))
    return;
  visit(book.node[node_number]);
  // Unlike examine_node, every book child is followed here, with no follows_forces test.
  for_each_child(node_number, false, [&](int child, int) { walk_nodes(child, visit); });
  toggle_visit_mark(node_number);
}

// Lists the exactly solved book moves of side; true when there are any (or late in the game).
bool list_solved_moves(int side) {
  fill_move_alternatives(side, NODE_EXACT_SOLVED);
  if (get_candidate_count() > 0)
    print_move_alternatives(side);
  return get_candidate_count() > 0 || disks_played >= ALWAYS_SOLVE_MOVES;
}

int exact_solve(int side) {
  generate_all(side);
  determine_hash_values(side, board);
  EvaluationType eval;
  // end_game returns the best move; its score is read from root_eval by the callers.
  return end_game(side, 0, 1, 1, 0, &eval);
}

// Follows the solved line from the position, writing search scores of every position on it; the
// line ends where the book lists no exactly solved move (early in the game).
void follow_solved_line(const StatisticsRun &run, int side, int result, int best) {
  std::vector<std::pair<int, int>> made;
  while (disks_played < ENDGAME_LAST_MOVES) {
    display_board(stdout, board, side, 0, 0, 0);
    // Each position's searches use a new random hash transformation; it is set back to 0, 0 once
    // the line ends.
    set_hash_transformation(static_cast<std::uint32_t>(my_random()), static_cast<std::uint32_t>(my_random()));
    std::vector<int> scores;
    for (int depth = 1; depth <= run.max_depth; depth++) {
      scores.push_back(search_score(side, depth));
      std::printf("%2d: %-6.2f ", depth, scores.back() / 128.0);
    }
    int h1, h2, orientation;
    get_hash(&h1, &h2, &orientation);
    std::fprintf(run.stream, "%08x%08x %2d ", static_cast<unsigned>(h1), static_cast<unsigned>(h2), disks_played);
    std::fprintf(run.stream, "%+3d ", result);
    std::fprintf(run.stream, "%2d %2d ", 1, run.max_depth);
    for (int score : scores)
      std::fprintf(run.stream, "%5d ", score);
    std::fprintf(run.stream, "\n");
    make_move(side, best, 1);
    // Each move made is recorded so the board can be restored afterwards.
    made.emplace_back(side, best);
    const int opponent = opponent_of(side);
    generate_all(opponent);
    // The line stops when the opponent has no legal move.
    if (move_count[disks_played] == 0)
      break;
    side = opponent;
    std::printf("\nSolving with %d empty...\n\n", 60 - disks_played);
    if (!list_solved_moves(side))
      break;
    best = exact_solve(side);
    result = root_eval;
  }
  set_hash_transformation(0, 0);
  // Undoing in reverse order returns the board to the sampled node's position, which walk_nodes
  // needs before it moves on to the children.
  for (auto it = made.rbegin(); it != made.rend(); ++it)
    unmake_move(it->first, it->second);
}

void endgame_sample(const BookNode &n, const StatisticsRun &run) {
  const int side = node_side_to_move(n);
  std::printf("\nSolving with %d empty...\n\n", 60 - disks_played);
  if (!list_solved_moves(side))
    return;
  const int best = exact_solve(side);
  const int result = root_eval;
  // Only positions whose exact result is at most max_diff in size have their solved line followed.
  if (std::abs(result) <= run.max_diff)
    follow_solved_line(run, side, result, best);
}

template <typename Sample>
void run_statistics(Sample sample) {
  // Seeded from the clock, so each run samples different nodes.
  my_srandom(static_cast<std::uint32_t>(std::time(nullptr)));
  reset_visit_marks();
  mark_all_nodes();
  const int root = walk_root();
  if (root != -1)
    walk_nodes(root, sample);
}

}  // namespace

void generate_midgame_statistics(int max_depth, double probability, int max_diff, const char *file_name) {
  std::printf("Generating statistics...\n");
  const long long start = time_now();
  // The depth is held between 1 and 60; the file is opened for appending, so earlier runs' records
  // are kept.
  const StatisticsRun run{std::clamp(max_depth, 1, MAX_STATISTICS_DEPTH), probability, max_diff,
                          open_or_fail(file_name, "a")};
  auto sample = [&](const BookNode &n) {
    // The midgame filter compares the size of black_value with max_diff as it stands.
    if (sampled(run.probability) && std::abs(n.black_value) < run.max_diff)
      midgame_sample(n, run);
  };
  run_statistics(sample);
  std::fclose(run.stream);
  std::printf("\nDone (took %d s)\n", seconds_since(start));
  std::printf("\n");
}

void generate_endgame_statistics(int max_depth, double probability, int max_diff, const char *file_name) {
  std::printf("Generating endgame statistics...");
  const long long start = time_now();
  const StatisticsRun run{std::clamp(max_depth, 1, MAX_STATISTICS_DEPTH), probability, max_diff,
                          open_or_fail(file_name, "a")};
  auto sample = [&](const BookNode &n) {
    // Only positions at exactly ENDGAME_SAMPLE_MOVES disks played are candidates, and of these a
    // random share by probability.
    if (disks_played == ENDGAME_SAMPLE_MOVES && sampled(run.probability))
      endgame_sample(n, run);
  };
  run_statistics(sample);
  std::fclose(run.stream);
  std::printf("\nDone (took %d s)\n", seconds_since(start));
  std::printf("\n");
}
