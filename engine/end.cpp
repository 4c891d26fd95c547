// The endgame solver's driver: book answers, the selective stage, the solve, stops and the
// status line.
#include "end.h"

#include <cassert>
#include <cstdio>

#include "constants.h"
#include "counter.h"
#include "display.h"
#include "endsearch.h"
#include "endsolve.h"
#include "eval_text.h"
#include "globals.h"
#include "hash.h"
#include "midgame.h"
#include "move_order.h"
#include "moves.h"
#include "opening_source.h"
#include "pv.h"
#include "timer.h"

constexpr std::array<double, 10> selective_confidence = {1.0,   0.99,  0.98,  0.954, 0.911,
                                                         0.838, 0.729, 0.576, 0.383, 0.197};

namespace {

constexpr int first_selective_empties = 19;  // from here on selective searches come first
constexpr int full_pv_empties = 16;          // exact solves up to here complete the line
constexpr int draw_flags = SCORE_EXACT;
constexpr int win_or_loss_flags = SCORE_LOWER;
constexpr int exact_line_flags = SCORE_EXACT;
constexpr int stopped_line_flags = SCORE_LOWER | SCORE_UPPER | SCORE_EXACT;

int earliest_wld_solve;
int earliest_full_solve;
int output_mode = 1;  // nonzero: the solver's switched status reports are made

bool stopped() {
  return is_panic_abort() || force_return;
}

int result_of(int score) {
  return score > 0 ? RESULT_WIN : (score < 0 ? RESULT_LOSS : RESULT_DRAW);
}

// A status report the output switch can silence.
void report(int empties, int side, int selectivity_limit, int flags, const EvaluationType &eval) {
  if (output_mode)
    show_endgame_status(empties, side, selectivity_limit, flags, &eval);
}

void print_abort(const char *what, const char *where) {
  if (echo)
    std::printf("%s %.1f %c %s\n", what, get_elapsed_time(), 's', where);
}

double panic_threshold(int empties) {
  if (empties >= 33)
    return 0.2;
  if (empties >= 22)
    return 0.5 - 0.03 * (empties - 22);
  return 0.5;
}

// The move when it is legal here, else the first legal move: the answer of a stopped search, which
// never plays a move left from a search of another position.
int legal_or_first_move(int move, int side) {
  if (valid_move(move, side))
    return move;
  generate_all(side);
  return move_list[disks_played][0];
}

// A book move to a solved position, when the book has one; eval_info receives its record.
int solved_book_move(int side, int mask, EvaluationType *eval_info) {
  opening_source().list_book_moves(side, mask);
  return opening_source().choose_book_move(side, 0, eval_info);
}

// One selective search at the given selectivity, aspirated around center for an exact result.
// Returns false when it was stopped.
bool selective_search(int side, int empties, int wld, int selectivity, int &center) {
  if (wld) {
    root_eval = clamped_endgame_search(0, empties, side, -1, 1, selectivity, 1);
    adjust_counter(&nodes);
    return !stopped();
  }
  int result = clamped_endgame_search(0, empties, side, center - 1, center + 1, selectivity, 1);
  if (result <= center - 1 || result >= center + 1) {
    const int step = result <= center - 1 ? -2 : 2;
    do {
      center += step;
      if (stopped())
        break;
      result = clamped_endgame_search(0, empties, side, center - 1, center + 1, selectivity, 1);
    } while (step < 0 ? result <= center - 1 : result >= center + 1);
    root_eval = center;
  } else {
    root_eval = result;
  }
  adjust_counter(&nodes);
  return !stopped();
}

// The exact solve's re-searches outside the first window: downwards in windows (x - 1, x),
// upwards in (y - 1, y + 1), until a search lands inside its window.
void exact_solve_outside_window(int side, int empties, int center, int low, int high) {
  if (root_eval <= low) {
    int x = center - 2;
    int searched_low;
    do {
      searched_low = x - 1;
      root_eval = clamped_endgame_search(0, empties, side, x - 1, x, 0, 1);
      if (stopped())
        return;
      x -= 2;
    } while (root_eval <= searched_low);
  } else if (root_eval >= high) {
    int y = center;
    do {
      y += 2;
      root_eval = clamped_endgame_search(0, empties, side, y - 1, y + 1, 0, 1);
      if (stopped())
        return;
      [[maybe_unused]] const int alpha = y - 1;
      assert(root_eval > alpha);
    } while (root_eval >= y + 1);
  }
}

}  // namespace

void setup_end() {
  reset_move_memory();
  earliest_wld_solve = 0;
  earliest_full_solve = 0;
  output_mode = 1;
  build_ordering_tables();
}

int get_earliest_wld_solve() {
  return earliest_wld_solve;
}

int get_earliest_full_solve() {
  return earliest_full_solve;
}

void set_output_mode(int mode) {
  output_mode = mode;
}

void show_endgame_status(int empties, int side, int selectivity_limit, int flags, const EvaluationType *eval) {
  set_current_eval(*eval);
  clear_status();
  send_status("-->  %2d  ", empties);
  send_status("%-10s  ", produce_eval_text(*eval, 1).c_str());
  send_status_nodes(counter_value(&nodes));
  const int ponder = get_ponder_move();
  if (ponder != 0)
    send_status("{%c%c} ", column_letter(ponder), row_digit(ponder));
  hash_expand_pv(side, 1, flags, selectivity_limit);
  send_status_pv(pv[0], empties);
  const double elapsed = get_elapsed_time();
  send_status_time(elapsed);
  if (elapsed != 0.0)
    send_status("%6.0f %s  ", counter_value(&nodes) / (elapsed + 0.0001), "nps");
}

void complete_endgame_pv(int side, int selectivity) {
  const int root_empties = 64 - disc_count(BLACK_SQUARE) - disc_count(WHITE_SQUARE);
  int moves[60];
  int sides[60];
  int count = 0;
  // The walk ends when both sides have to pass in turn; taking the moves back restores the keys
  // of the passes in between.
  for (int passes = 0; passes < 2; side = 2 - side) {
    generate_all(side);
    if (move_count[disks_played] > 0) {
      clamped_endgame_search(count, root_empties, side, -64, 64, selectivity, 1);
      moves[count] = pv[count][count];
      sides[count] = side;
      make_move(side, moves[count], 1);
      count++;
      passes = 0;
    } else {
      hash1 ^= hash_flip_color1;
      hash2 ^= hash_flip_color2;
      passes++;
    }
  }
  for (int i = count - 1; i >= 0; i--)
    unmake_move(sides[i], moves[i]);
  for (int i = 0; i < count; i++)
    pv[0][i] = moves[i];
  pv_depth[0] = count;
}

int end_game(int side, int wld, int force_echo, int allow_book, int komi, EvaluationType *eval_info) {
  (void)komi;
  // 1. Solved book moves first: an exact solve answers at once, and so does a WLD solve when only
  // WLD is asked; otherwise the WLD move is kept for a solve cut short.
  const int empties = 64 - disc_count(BLACK_SQUARE) - disc_count(WHITE_SQUARE);
  int book_move = PASS_MOVE;
  EvaluationType book_eval{};
  if (allow_book) {
    int move = solved_book_move(side, BOOK_EXACT_SOLVED, eval_info);
    if (move == PASS_MOVE) {
      move = solved_book_move(side, BOOK_WLD_SOLVED, eval_info);
      if (move != PASS_MOVE && !wld) {
        book_move = move;
        book_eval = *eval_info;
        move = PASS_MOVE;
      }
    }
    if (move != PASS_MOVE) {
      root_eval = eval_info->score / 128;
      show_endgame_status(empties, side, 0, draw_flags, eval_info);
      return move;
    }
    opening_source().seed_endgame_hash(9);
  }
  // 2. Counters, the clock's panic threshold and the table switches.
  last_panic_check = 0;
  piece_count[BLACK_SQUARE][disks_played] = disc_count(BLACK_SQUARE);
  piece_count[WHITE_SQUARE][disks_played] = disc_count(WHITE_SQUARE);
  set_panic_threshold(panic_threshold(empties));
  reset_buffer_display();
  toggle_midgame_hash_usage(1, 0);
  root_best_move = 0;
  // 3. Selective searches of rising precision.
  bool have_selective = false;
  int center = 0;
  int kept_score = 0;
  int kept_pv[64];
  int kept_pv_depth = 0;
  int selectivity = 9;
  if (empties >= first_selective_empties) {
    for (; selectivity >= 1 && !stopped(); selectivity--) {
      if (!selective_search(side, empties, wld, selectivity, center))
        break;
      center = root_eval;
      kept_score = root_eval;
      have_selective = true;
      store_pv(kept_pv, &kept_pv_depth);
      *eval_info = create_eval_info(EVAL_SELECTIVE, wld ? result_of(root_eval) : RESULT_UNKNOWN, 128 * root_eval,
                                    selective_confidence[selectivity], empties, 0);
      if (wld)
        report(empties, side, selectivity, root_eval == 0 ? draw_flags : win_or_loss_flags, *eval_info);
      else
        report(empties, side, 2, exact_line_flags, *eval_info);
    }
  }
  // 4. Too little time left for a solve: the best selective answer, else the best move so far.
  const int late = check_threshold(0.35);
  check_panic_abort();
  if (stopped() || late) {
    if (have_selective) {
      // Only the console echo tells of the stop and reports the stopped search.
      if (stopped() && echo) {
        print_abort("Semi-panic abort after", "in selective search");
        report(empties, side, selectivity, stopped_line_flags, *eval_info);
      }
      pv[0][0] = legal_or_first_move(root_best_move, side);
      pv_depth[0] = 1;
      root_eval = kept_score;
      clear_panic_abort();
    } else {
      print_abort("Panic abort after", "in selective search");
      root_eval = SEARCH_ABORTED;
      *eval_info = create_eval_info(EVAL_INCOMPLETE, RESULT_UNKNOWN, 0, 0.0, 0, 0);
      // No result: pv holds the best root move a stopped search here finished, else the move of
      // the search before, the driver's midgame search of this very position.
      pv[0][0] = legal_or_first_move(pv[0][0], side);
      pv_depth[0] = 1;
    }
    if (echo || force_echo)
      display_status(stdout, 0);
    if (book_move != PASS_MOVE && (book_eval.result == RESULT_WIN || book_eval.result == RESULT_DRAW)) {
      *eval_info = book_eval;
      root_eval = book_eval.score / 128;
      return book_move;
    }
    return pv[0][0];
  }
  // 5. The solve, first in a narrow window around the selective score (around a draw for WLD).
  const int low = wld ? -1 : center - 1;
  const int high = wld ? 1 : center + 1;
  root_eval = clamped_endgame_search(0, empties, side, low, high, 0, 1);
  adjust_counter(&nodes);
  if (!stopped()) {
    if (!wld)
      exact_solve_outside_window(side, empties, center, low, high);
    if (!stopped()) {
      *eval_info =
          create_eval_info(wld ? EVAL_WLD : EVAL_EXACT, result_of(root_eval), 128 * root_eval, 0.0, empties, 0);
      if (wld)
        report(empties, side, 0, root_eval == 0 ? draw_flags : win_or_loss_flags, *eval_info);
      else
        report(empties, side, 2, exact_line_flags, *eval_info);
    }
  }
  // 6. A solve cut short.
  adjust_counter(&nodes);
  if (stopped()) {
    if (have_selective) {
      if (echo) {
        print_abort("Semi-panic abort after", "in WLD search");
        report(empties, side, 0, stopped_line_flags, *eval_info);
        display_status(stdout, 0);
      }
      restore_pv(kept_pv, kept_pv_depth);
      root_eval = kept_score;
      clear_panic_abort();
    } else {
      print_abort("Panic abort after", "in WLD search");
      root_eval = SEARCH_ABORTED;
      *eval_info = create_eval_info(EVAL_INCOMPLETE, RESULT_UNKNOWN, 0, 0.0, 0, 0);
      // No result: pv holds the best root move the solve finished, else the move of the search
      // before it.
      pv[0][0] = legal_or_first_move(pv[0][0], side);
      pv_depth[0] = 1;
    }
    return pv[0][0];
  }
  // 7. Solved.
  earliest_wld_solve = std::max(earliest_wld_solve, empties);
  if (root_eval % 2 != 0)
    root_eval += root_eval > 0 ? 1 : -1;
  if (!wld) {
    earliest_full_solve = std::max(earliest_full_solve, empties);
    eval_info->kind = EVAL_EXACT;
    eval_info->score = 128 * root_eval;
    show_endgame_status(empties, side, 0, exact_line_flags, eval_info);
  }
  if (echo || force_echo)
    display_status(stdout, 0);
  if (!wld && !force_return && empties <= full_pv_empties)
    complete_endgame_pv(side, 0);
  return pv[0][0];
}
