// The evaluation of all moves: book candidates, a quick ordering, then passes at growing depths.
#include "evaluate_all.h"

#include <algorithm>
#include <cstdlib>

#include "constants.h"
#include "counter.h"
#include "eval.h"
#include "game.h"
#include "globals.h"
#include "hash.h"
#include "midgame.h"
#include "move_order.h"
#include "moves.h"
#include "myrandom.h"
#include "opening_source.h"
#include "pv.h"
#include "timer.h"

namespace {

ScoredMoveType evaluated[60];
int evaluated_count;

// A move searched in every pass, with the table masks its searches use: they go with the move
// when the list is reordered, so that each pass finds the table entries of the move's last one.
struct UnsearchedMove {
  int move;
  unsigned int masks[2];
};

// What one call keeps: the moves still searched in each pass, and the best.
struct Evaluation {
  int side;
  UnsearchedMove unsearched[60];
  int unsearched_count = 0;
  int best_score = -INFINITE_EVAL;
  int result = PASS_MOVE;
  int line[60];
  int line_length = 0;
};

EvaluationType plain_record(int kind, int score, int book) {
  return create_eval_info(kind, RESULT_UNKNOWN, score, 0.0, 0, book);
}

// The final disc difference for side when neither side can move, in 1/128 disc.
int finished_score(int side) {
  const int own = disc_count(side);
  const int other = disc_count(2 - side);
  return 128 * (own > other ? 64 - 2 * other : (own < other ? 2 * own - 64 : 0));
}

EvaluationType finished_record(int side) {
  const int score = finished_score(side);
  return create_eval_info(EVAL_EXACT, score > 0 ? RESULT_WIN : (score < 0 ? RESULT_LOSS : RESULT_DRAW), score, 0.0,
                          60 - disks_played, 0);
}

// The record of the move just made by side, searched at the given depths from the opponent's
// side; a pass of the opponent lets side move again.
EvaluationType search_reply(int side, int use_book, int mid_level, int exact_level, int wld_level) {
  const int opponent = 2 - side;
  EvaluationType record;
  if (mid_level == 1) {
    evaluations.lo++;
    record = plain_record(EVAL_MIDGAME, pattern_evaluation(opponent), 0);
  } else {
    compute_move(opponent, 0, 0, 0, 0, use_book, mid_level - 1, exact_level - 1, wld_level - 1, 1, &record);
  }
  if (force_return || record.kind != EVAL_PASS) {
    record.score = -record.score;
    if (record.result == RESULT_WIN || record.result == RESULT_LOSS)
      record.result = RESULT_WIN + RESULT_LOSS - record.result;
    return record;
  }
  if (mid_level == 1) {
    evaluations.lo++;
    return plain_record(EVAL_MIDGAME, pattern_evaluation(side), 0);
  }
  compute_move(side, 0, 0, 0, 0, use_book, mid_level - 1, exact_level - 1, wld_level - 1, 1, &record);
  return record.kind == EVAL_PASS ? finished_record(side) : record;
}

int adjusted_score(const ScoredMoveType &entry) {
  const bool proven_win = (entry.eval.kind == EVAL_EXACT || entry.eval.kind == EVAL_WLD) && entry.eval.score > 0;
  return entry.eval.score + (proven_win ? 100000 : 0);
}

void sort_evaluated() {
  std::stable_sort(evaluated, evaluated + evaluated_count, [](const ScoredMoveType &a, const ScoredMoveType &b) {
    return adjusted_score(a) > adjusted_score(b);
  });
}

int entry_of(int move) {
  for (int i = 0; i < 60; i++)
    if (evaluated[i].move == move)
      return i;
  return 0;
}

// A quick score of each move that is not a book candidate, to order the first pass.
void order_unsearched(Evaluation &evaluation, const int *moves, int move_total, int depth) {
  const int side = evaluation.side;
  const int ply = disks_played;
  for (int i = 0; i < move_total; i++) {
    const int move = moves[i];
    bool listed = false;
    for (int j = 0; j < evaluated_count; j++)
      listed = listed || evaluated[j].move == move;
    if (listed)
      continue;
    evaluation.unsearched[evaluation.unsearched_count++] = UnsearchedMove{move, {0, 0}};
    make_move(side, move, 1);
    evals[ply][move] = search_reply(side, 0, depth, 0, 0).score;
    unmake_move(side, move);
  }
  std::stable_sort(
      evaluation.unsearched, evaluation.unsearched + evaluation.unsearched_count,
      [ply](const UnsearchedMove &a, const UnsearchedMove &b) { return evals[ply][a.move] > evals[ply][b.move]; });
}

// One pass over the unsearched moves at the given depths; false when force_return cut it short.
bool evaluation_pass(Evaluation &evaluation, bool first_pass, int mid_level, int exact_level, int wld_level) {
  const int side = evaluation.side;
  for (int i = 0; i < evaluation.unsearched_count && !force_return; i++) {
    const UnsearchedMove &unsearched = evaluation.unsearched[i];
    const int move = unsearched.move;
    ScoredMoveType &entry = evaluated[entry_of(move)];
    set_hash_transformation(unsearched.masks[0], unsearched.masks[1]);
    set_prefix_move(move);
    make_move(side, move, 1);
    const EvaluationType record = search_reply(side, 0, mid_level, exact_level, wld_level);
    unmake_move(side, move);
    if (force_return) {
      if (first_pass)
        entry.eval = plain_record(EVAL_NONE, 0, 0);
      return false;
    }
    entry.eval = record;
    entry.pv[0] = move;
    std::copy(pv[0], pv[0] + std::min(pv_depth[0], 59), entry.pv + 1);
    entry.pv_depth = std::min(pv_depth[0], 59) + 1;
    if (record.score > evaluation.best_score) {
      evaluation.best_score = record.score;
      evaluation.result = move;
      evaluation.line_length = entry.pv_depth - 1;
      std::copy(entry.pv + 1, entry.pv + entry.pv_depth, evaluation.line);
    }
    if (first_pass)
      evaluated_count++;
    sort_evaluated();
  }
  // The next pass searches the moves in the order of their scores.
  for (int i = evaluated_count - 1; i >= 0; i--) {
    UnsearchedMove *found =
        std::find_if(evaluation.unsearched, evaluation.unsearched + evaluation.unsearched_count,
                     [i](const UnsearchedMove &unsearched) { return unsearched.move == evaluated[i].move; });
    if (found != evaluation.unsearched + evaluation.unsearched_count)
      std::rotate(evaluation.unsearched, found, found + 1);
  }
  return !force_return;
}

// The depths of the passes, deepened step by step until the requested ones are reached.
struct Schedule {
  int mid;
  int exact;
  int wld;
  int mid_level;
  int exact_level;
  int wld_level;

  Schedule(int empties, int mid_depth, int exact_depth, int wld_depth)
      : mid(mid_depth), exact(std::min(exact_depth, empties)), wld(std::min(wld_depth, empties)) {
    exact_level = (exact < 12 || exact < empties) ? exact : 6 + exact % 2;
    wld_level = (wld < 14 || wld < empties) ? wld : 8 + wld % 2;
    if ((exact == empties || wld == empties) && empties > 16)
      mid = std::max(mid, empties - 12);
    mid_level = mid > 9 ? 4 + mid % 2 : mid;
  }

  void advance(int empties) {
    if (mid_level < mid) {
      mid_level += 2;
      if (empties <= wld && mid_level + 7 >= empties) {
        mid_level = mid;
        wld_level = wld;
      }
      if (empties <= exact && mid_level + 7 >= empties) {
        exact_level = exact;
        mid_level = mid;
      }
    } else if (wld_level < wld) {
      wld_level = wld;
    } else {
      exact_level = exact;
    }
  }

  bool complete() const { return mid_level == mid && exact_level == exact && wld_level == wld; }
};

void switch_search_checks(int flag) {
  toggle_abort_check(flag);
  toggle_midgame_abort_check(flag);
  toggle_perturbation_usage(flag);
}

void start_evaluation(int side) {
  switch_search_checks(0);
  start_move(0, 0, disks_played + 4);
  clear_ponder_times();
  determine_hash_values(side, board);
  reset_counter(&nodes);
}

}  // namespace

int get_evaluated_count() {
  return evaluated_count;
}

ScoredMoveType get_evaluated(int index) {
  return evaluated[index];
}

int extended_compute_move(int side, int book_only, int use_book, int mid, int exact, int wld) {
  // 1. Switch the clock and the noise off; list the legal moves.
  start_evaluation(side);
  evaluated_count = 0;
  generate_all(side);
  const int empties = 60 - disks_played;
  int moves[60];
  const int move_total = move_count[disks_played];
  std::copy(move_list[disks_played], move_list[disks_played] + move_total, moves);
  // 2. Book candidates.
  if (book_only || use_book) {
    const OpeningSource &book = opening_source();
    book.list_book_moves(side, empties <= exact ? BOOK_EXACT_SOLVED : (empties <= wld ? BOOK_WLD_SOLVED : 0));
    evaluated_count = book.listed_book_move_count();
    for (int i = 0; i < evaluated_count; i++) {
      const BookMoveRecord candidate = book.listed_book_move(i);
      evaluated[i] = ScoredMoveType{candidate.record, side, candidate.move, 1, {candidate.move}};
    }
  }
  Evaluation evaluation;
  evaluation.side = side;
  EvaluationType book_record = plain_record(EVAL_NONE, 0, 0);
  if (book_only) {
    // 3. The book's moves only.
    if (evaluated_count == 0)
      pv_depth[0] = 0;
    else
      evaluation.result = opening_source().choose_book_move(side, 0, &book_record);
    set_current_eval(book_record);
  } else {
    // 4. The best candidate so far, and the other moves in a quick order.
    if (evaluated_count > 0) {
      evaluation.best_score = evaluated[0].eval.score;
      evaluation.result = evaluated[0].move;
    }
    negate_current_eval(1);
    const int quick_depth = empties <= 11 ? 1 : (std::max({mid, exact, wld}) >= 16 ? 6 : 4);
    order_unsearched(evaluation, moves, move_total, quick_depth);
    for (int i = 0; i < evaluation.unsearched_count; i++) {
      UnsearchedMove &unsearched = evaluation.unsearched[i];
      evaluated[evaluated_count + i] =
          ScoredMoveType{plain_record(EVAL_NONE, 0, 0), side, unsearched.move, 1, {unsearched.move}};
      const bool masked = std::max(exact, wld) < empties;
      unsearched.masks[0] = masked ? static_cast<unsigned int>(std::labs(my_random())) : 0;
      unsearched.masks[1] = masked ? static_cast<unsigned int>(std::labs(my_random())) : 0;
    }
    // 5. Passes at growing depths.
    const int saved_echo = echo;
    echo = 0;
    if (mid == 1) {
      pv_depth[0] = 0;
      piece_count[BLACK_SQUARE][disks_played] = disc_count(BLACK_SQUARE);
      piece_count[WHITE_SQUARE][disks_played] = disc_count(WHITE_SQUARE);
    }
    Schedule schedule(empties, mid, exact, wld);
    for (bool first_pass = true; evaluation.unsearched_count > 0 && !force_return; first_pass = false) {
      schedule.advance(empties);
      if (!evaluation_pass(evaluation, first_pass, schedule.mid_level, schedule.exact_level, schedule.wld_level) ||
          schedule.complete())
        break;
    }
    echo = saved_echo;
    evaluated_count = move_total;
  }
  // 6. The best line, the current evaluation, and everything switched back.
  if (evaluation.result != PASS_MOVE) {
    pv[0][0] = evaluation.result;
    std::copy(evaluation.line, evaluation.line + evaluation.line_length, pv[0] + 1);
    pv_depth[0] = evaluation.line_length + 1;
  }
  negate_current_eval(0);
  if (!book_only && move_total > 0)
    set_current_eval(evaluated[0].eval);
  set_hash_transformation(0, 0);
  switch_search_checks(1);
  raise_reported_depth();
  set_prefix_move(0);
  return evaluation.result;
}

void perform_extended_solve(int side, int move, int use_book, int exact_flag) {
  // Without the flag no exact depth is given, so the endgame is solved for win, loss or draw only.
  const int exact = exact_flag ? 60 : 0;
  start_evaluation(side);
  evaluated_count = 1;
  ScoredMoveType &given = evaluated[0];
  given = ScoredMoveType{plain_record(EVAL_NONE, 0, 0), side, move, 1, {move}};
  set_prefix_move(move);
  negate_current_eval(1);
  make_move(side, move, 1);
  const EvaluationType record = search_reply(side, use_book, 60, exact, 60);
  if (force_return) {
    given.eval = plain_record(EVAL_NONE, 0, 0);
  } else {
    given.eval = record;
    given.pv_depth = std::min(pv_depth[0], 59) + 1;
    std::copy(pv[0], pv[0] + given.pv_depth - 1, given.pv + 1);
  }
  unmake_move(side, move);
  set_prefix_move(0);
  negate_current_eval(0);
  raise_reported_depth();
  const int best = compute_move(side, 0, 0, 0, 0, use_book, 60, exact, 60, 1, &evaluated[1].eval);
  if (!force_return && best != move) {
    ScoredMoveType &found = evaluated[1];
    found.side = side;
    found.move = best;
    found.pv_depth = std::min(pv_depth[0], 60);
    std::copy(pv[0], pv[0] + found.pv_depth, found.pv);
    evaluated_count = 2;
    std::swap(evaluated[0], evaluated[1]);
  }
  std::copy(evaluated[0].pv, evaluated[0].pv + evaluated[0].pv_depth, pv[0]);
  pv_depth[0] = evaluated[0].pv_depth;
  set_current_eval(evaluated[0].eval);
  switch_search_checks(1);
}
