// The game driver: forced opening, Thor games, Thor opening tree and book, then iterative
// deepening and the hand-over to the endgame solver, all recorded in the engine log.
#include "game.h"

#include <algorithm>
#include <cstdio>

#include "board_picture.h"
#include "constants.h"
#include "counter.h"
#include "display.h"
#include "end.h"
#include "eval_text.h"
#include "getcoeff.h"
#include "globals.h"
#include "hash.h"
#include "midgame.h"
#include "move_order.h"
#include "moves.h"
#include "myrandom.h"
#include "opening_source.h"
#include "pv.h"
#include "setup.h"
#include "storage/RegularFile.h"
#include "timer.h"

namespace {

// Where the chosen move came from.
enum class Source { none, opening, midgame, endgame };

struct DriverState {
  int reported_depth = 0;
  int prefix_move = 0;
  int endgame_used[3] = {0, 0, 0};  // [side]: the endgame solver has taken over this side's moves
};

DriverState driver;

// Depth limits of the midgame search before the endgame solver takes over.
constexpr int timed_depth_cap = 64;
constexpr int endgame_lead_in = 12;
constexpr int min_endgame_lead_depth = 2;
constexpr int max_endgame_lead_depth = 18;

void write_move(std::FILE *stream, int move) {
  std::fprintf(stream, "%c%c", column_letter(move), row_digit(move));
}

void log_generated_moves(std::FILE *log) {
  const int count = move_count[disks_played];
  std::fprintf(log, "%d %s: ", count, "moves generated");
  for (int i = 0; i < count; i++) {
    write_move(log, move_list[disks_played][i]);
    std::fprintf(log, " ");
  }
  std::fprintf(log, "\n");
}

// The status line of a move from an opening source, shown only with echo.
void announce_opening_move(const char *source_text, int move) {
  if (!echo)
    return;
  clear_status();
  send_status("%s", source_text);
  if (get_ponder_move() != 0)
    send_status("{%c%c} ", column_letter(get_ponder_move()), row_digit(get_ponder_move()));
  send_status("%c%c", column_letter(move), row_digit(move));
  display_status(stdout, 0);
}

struct Choice {
  int move = PASS_MOVE;
  Source source = Source::none;
  EvaluationType record = create_eval_info(EVAL_INCOMPLETE, RESULT_UNKNOWN, 0, 0.0, 0, 0);
};

Choice opening_choice(int move, const char *source_text) {
  Choice choice;
  choice.move = move;
  choice.source = Source::opening;
  choice.record = create_eval_info(EVAL_NONE, RESULT_UNKNOWN, 0, 0.0, 0, 1);
  pv[0][0] = move;
  pv_depth[0] = 1;
  announce_opening_move(source_text, move);
  return choice;
}

// The first opening source that offers a move wins: the forced opening, a random matching Thor game,
// then the Thor opening tree.
Choice choose_opening_move(int side, int use_book, std::FILE *log) {
  const DriverSwitches &switches = driver_switches();
  const OpeningSource &sources = opening_source();
  // The opening's moves are never checked for legality, so its next move is followed only where
  // it is legal here.
  if (switches.forced_opening_set) {
    const int move = sources.forced_opening_move(side, switches.forced_opening.c_str());
    if (move != PASS_MOVE && valid_move(move, side))
      return opening_choice(move, "-->   Forced opening move        ");
  }
  if (switches.thor_match_openings) {
    const int matches = sources.thor_match_count(board, side);
    // One matching game is not enough to follow.
    if (matches >= 2) {
      const int index = static_cast<int>((my_random() >> 8) % matches);
      const int move = sources.thor_game_move(index, disks_played);
      if (move != PASS_MOVE && valid_move(move, side))
        return opening_choice(move, "-->   Thor database        ");
      // A damaged database game must not end the program: its move is logged and passed over.
      if (move != PASS_MOVE && log != nullptr)
        std::fprintf(log, "Thor book move %d is invalid!\n", move);
    }
  }
  if (switches.human_openings && use_book) {
    const int move = sources.thor_opening_tree_move(board, side);
    if (move != PASS_MOVE)
      return opening_choice(move, "-->   Thor database        ");
  }
  return Choice{};
}

// A move from the opening book; within the solver's reach, only moves the book has solved as deeply
// as the solver would.
Choice choose_book_move(int side, int update, int exact, int wld) {
  const int empties = 60 - disks_played;
  int flags = 0;
  if (empties <= 30)
    flags = exact >= empties ? 16 : (wld >= empties ? 4 : 0);
  opening_source().list_book_moves(side, flags);
  Choice choice;
  choice.move = opening_source().choose_book_move(side, update, &choice.record);
  if (choice.move != PASS_MOVE) {
    choice.source = Source::opening;
    set_current_eval(choice.record);
    if (echo)
      display_status(stdout, 0);
  }
  return choice;
}

int midgame_depth_cap(int timed, int mid, int exact, int wld) {
  const int empties = 60 - disks_played;
  if (timed)
    return timed_depth_cap;
  if (empties <= std::max(exact, wld))
    return std::clamp(std::min(mid, empties - endgame_lead_in), min_endgame_lead_depth, max_endgame_lead_depth);
  return mid;
}

bool search_stopped() {
  return is_panic_abort() || force_return;
}

// Deepens the midgame search until the cap, the clock or the reach of the endgame.
// Sets reachable when the endgame solver should take over.
Choice deepen(int side, int update, int timed, int cap, bool &reachable) {
  const int empties = 60 - disks_played;
  clear_panic_abort();
  clear_midgame_abort();
  toggle_midgame_abort_check(timed);
  toggle_midgame_hash_usage(1, 1);
  Choice choice;
  int depth = std::max(1, std::min(cap, 2));
  for (;;) {
    driver.reported_depth = depth;
    choice.move = middle_game(side, depth, update, &choice.record);
    set_current_eval(choice.record);
    if (timed) {
      const int base = (is_panic_abort() ? 6 : 7) + (driver.endgame_used[side] ? 2 : 0);
      reachable = base + depth + 27 >= 2 * empties || depth + 7 >= empties;
    }
    depth++;
    if (search_stopped() || is_midgame_abort() || depth > cap || depth + disks_played > 61 || reachable)
      break;
  }
  if (echo)
    display_status(stdout, 0);
  const bool interrupted =
      choice.record.kind == EVAL_MIDGAME && (choice.record.score == 27000 || choice.record.score == -27000);
  choice.source = interrupted ? Source::none : Source::midgame;
  if (interrupted)
    choice.record.search_depth = depth - 1;
  return choice;
}

// The status line of a search that stopped before any result.
void describe_interrupted_search(int depth) {
  const EvaluationType record = create_eval_info(EVAL_INCOMPLETE, RESULT_UNKNOWN, 0, 0.0, 0, 0);
  clear_status();
  send_status("--> *%2d", depth);
  send_status("%10s  ", produce_eval_text(record, 1).c_str());
  send_status_nodes(counter_value(&nodes));
  send_status_pv(pv[0], depth);
  const double elapsed = get_elapsed_time();
  send_status_time(elapsed);
  if (elapsed != 0.0)
    send_status("%6.0f %s", counter_value(&nodes) / (elapsed + 0.001), "nps");
}

// No legal move: the side passes, which is an answer, not an error.
int answer_pass(std::FILE *log, EvaluationType *eval_info) {
  *eval_info = create_eval_info(EVAL_PASS, RESULT_UNKNOWN, 0, 0.0, 0, 0);
  set_current_eval(*eval_info);
  if (echo) {
    clear_status();
    send_status("-->         ");
    send_status("%-8s  ", produce_eval_text(*eval_info, 0).c_str());
    display_status(stdout, 0);
  }
  if (log != nullptr) {
    std::fprintf(log, "%s: %s\n", "Best move", "pass");
    std::fclose(log);
  }
  clear_pv();
  return PASS_MOVE;
}

// Readies a move choice: the log's board, the moves, the counters, the clock and the coefficients.
std::FILE *prepare_move(int side, int update, int time_left, int increment) {
  std::FILE *log = driver_switches().status_log ? OpenRegularFile(engine_log_name(), "a") : nullptr;
  if (log != nullptr)
    display_board(log, board, side, 0, 0, 0);
  piece_count[BLACK_SQUARE][disks_played] = disc_count(BLACK_SQUARE);
  piece_count[WHITE_SQUARE][disks_played] = disc_count(WHITE_SQUARE);
  init_moves();
  generate_all(side);
  determine_hash_values(side, board);
  calculate_perturbation();
  if (log != nullptr)
    log_generated_moves(log);
  if (update) {
    reset_counter(&evaluations);
    reset_counter(&nodes);
  }
  std::fill(evals[disks_played], evals[disks_played] + 100, 0);
  driver.reported_depth = 1;
  reset_buffer_display();
  determine_move_time(time_left, increment, disks_played + 4);
  if (get_ponder_move() == 0)
    clear_ponder_times();
  remove_coeffs(disks_played);
  return log;
}

// The log entry and the completed variation, also shown with echo and display_pv.
void finish_move(int side, const Choice &choice, std::FILE *log) {
  clear_panic_abort();
  if (log != nullptr) {
    if (choice.source == Source::opening) {
      std::fprintf(log, "%s: ", "Move chosen");
      write_move(log, choice.move);
      std::fprintf(log, "  %s\n", produce_eval_text(choice.record, 0).c_str());
    } else {
      display_status(log, 1);
    }
  }
  if (get_ponder_move() == 0) {
    complete_pv(side);
    if (display_pv && echo)
      display_optimal_line(stdout);
    if (log != nullptr)
      display_optimal_line(log);
  }
  if (log != nullptr)
    std::fclose(log);
}

}  // namespace

int compute_move(int side, int update, int time_left, int increment, int timed, int use_book, int mid, int exact,
                 int wld, int /*search_forced*/, EvaluationType *eval_info) {
  std::FILE *log = prepare_move(side, update, time_left, increment);
  if (move_count[disks_played] == 0)
    return answer_pass(log, eval_info);
  const int empties = 60 - disks_played;
  const int first_legal_move = move_list[disks_played][0];

  Choice choice = choose_opening_move(side, use_book, log);
  if (choice.source == Source::none && use_book)
    choice = choose_book_move(side, update, exact, wld);

  bool reachable = false;
  const int cap = midgame_depth_cap(timed, mid, exact, wld);
  const bool skip = !timed && driver.endgame_used[side];
  if (choice.source == Source::none && !skip)
    choice = deepen(side, update, timed, cap, reachable);

  // The endgame solver takes over once it can reach the end; in the second half of a timed game it
  // also overrules an opening move.
  if (!force_return && ((timed && reachable) || (timed && choice.source == Source::opening && disks_played > 29) ||
                        (!timed && empties <= std::max(exact, wld)))) {
    driver.reported_depth = empties;
    clear_panic_abort();
    choice.move = end_game(side, empties > exact ? 1 : 0, 0, use_book, driver_switches().komi, &choice.record);
    set_current_eval(choice.record);
    choice.source = Source::endgame;
    if (update)
      driver.endgame_used[side] = 1;
  }

  // A search stopped before any result reports so, and still answers a legal move.
  if (choice.source == Source::none) {
    const int depth = choice.record.search_depth;
    choice.record = create_eval_info(EVAL_INCOMPLETE, RESULT_UNKNOWN, 0, 0.0, 0, 0);
    describe_interrupted_search(depth);
  }
  if (!valid_move(choice.move, side)) {
    choice.move = first_legal_move;
    pv[0][0] = choice.move;
    pv_depth[0] = 1;
  }
  // The record as reported, within the board's range whatever the search saw.
  choice.record = bounded_record(choice.record);
  *eval_info = choice.record;
  set_current_eval(choice.record);
  finish_move(side, choice, log);
  return choice.move;
}

void get_search_statistics(int *max_depth, double *node_count) {
  *max_depth = driver.reported_depth + (driver.prefix_move != 0 ? 1 : 0);
  *node_count = counter_value(&nodes);
}

int get_pv(int *destination, int capacity) {
  int count = 0;
  if (driver.prefix_move != 0 && count < capacity)
    destination[count++] = driver.prefix_move;
  for (int i = 0; i < pv_depth[0] && count < capacity; i++)
    destination[count++] = pv[0][i];
  return count;
}

namespace {

// The reply the table expects: its endgame entry first, then its midgame entry.
int expected_reply() {
  for (int reverse : {1, 0}) {
    const HashRecord entry = find_hash(reverse);
    if (entry.draft != 0)
      return entry.move[0];
  }
  return 0;
}

void print_replies(const int *replies, int count) {
  for (int i = 0; i < count; i++) {
    write_move(stdout, replies[i]);
    std::printf(" %-6.2f  ", evals[disks_played][replies[i]] / 128.0);
    if (i % 7 == 6 || i == count - 1)
      std::printf("\n");
  }
}

}  // namespace

void ponder_move(int side, int /*use_book*/, int mid, int exact, int wld) {
  toggle_abort_check(0);
  toggle_midgame_abort_check(0);
  start_move(0, 0, disks_played + 4);
  clear_ponder_times();
  determine_hash_values(side, board);
  reset_counter(&nodes);
  const int expected = expected_reply();

  // Order the replies by a shallow search.
  const int saved_echo = echo;
  echo = 0;
  EvaluationType record;
  compute_move(side, 0, 0, 0, 0, 0, std::min(mid, 8), 0, 0, 0, &record);
  echo = saved_echo;
  const int count = move_count[disks_played];
  sort_moves(count);
  float_move(expected, count);
  int replies[64];
  std::copy(move_list[disks_played], move_list[disks_played] + count, replies);
  std::printf("%s=%d\n", "hash move", expected);
  print_replies(replies, count);

  // Think about the engine's answer to each reply, the likeliest first.
  const int engine_side = opponent_of(side);
  int first_line[64];
  int first_line_length = 0;
  for (int i = 0; i < count && !force_return; i++) {
    const double start = get_real_timer();
    set_ponder_move(replies[i]);
    set_prefix_move(replies[i]);
    make_move(side, replies[i], 1);
    compute_move(engine_side, 0, 0, 0, 1, 0, mid, exact, wld, 0, &record);
    unmake_move(side, replies[i]);
    clear_ponder_move();
    add_ponder_time(replies[i], get_real_timer() - start);
    ponder_depth[replies[i]] = std::max(ponder_depth[replies[i]], driver.reported_depth - 1);
    if (i == 0)
      store_pv(first_line, &first_line_length);
  }
  raise_reported_depth();
  set_prefix_move(0);
  if (count > 0) {
    pv[0][0] = replies[0];
    std::copy(first_line, first_line + first_line_length, pv[0] + 1);
    pv_depth[0] = first_line_length + 1;
  } else {
    pv_depth[0] = 0;
  }
  toggle_abort_check(1);
  toggle_midgame_abort_check(1);
}

void set_prefix_move(int move) {
  driver.prefix_move = move;
}

void raise_reported_depth() {
  driver.reported_depth++;
}

void reset_game_driver() {
  driver.reported_depth = 0;
  driver.endgame_used[BLACK_SQUARE] = 0;
  driver.endgame_used[WHITE_SQUARE] = 0;
}
