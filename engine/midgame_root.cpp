// The root of the midgame search: root noise, the sweep text, the depth-1 fallback and
// middle_game with its scores kept per target ply.
#include "midgame.h"

#include <cstdio>
#include <cstdlib>

#include "constants.h"
#include "counter.h"
#include "display.h"
#include "eval.h"
#include "eval_text.h"
#include "globals.h"
#include "hash.h"
#include "kept_board.h"
#include "midgame_moves.h"
#include "midgame_state.h"
#include "move_order.h"
#include "moves.h"
#include "myrandom.h"
#include "pv.h"
#include "timer.h"

MidgameState midgame_state;
double last_panic_check;
int root_eval;

namespace {

// Root noise is added only to scores of undecided games.
constexpr int largest_perturbed_score = 24999;

// The score middle_game reports for a search stopped before any result.
constexpr int interrupted_score = 27000;

// disks_played once the board is full.
constexpr int board_full_ply = 60;

// [target ply]: the score of the last finished search that ended at that ply, from black's view.
struct StoredScores {
  bool set[64] = {};
  int score[64] = {};
};

StoredScores stored_scores;

bool search_stopped() {
  return is_panic_abort() || force_return;
}

bool pondering() {
  return get_ponder_move() != 0;
}

void start_sweep(int alpha, int beta) {
  char label[40];
  if (alpha <= -MIDGAME_WIN && beta > MIDGAME_WIN)
    std::snprintf(label, sizeof label, "[-inf,inf]:");
  else if (alpha <= -MIDGAME_WIN)
    std::snprintf(label, sizeof label, "[-inf,%.1f]:", beta / 128.0);
  else if (beta > MIDGAME_WIN)
    std::snprintf(label, sizeof label, "[%.1f,inf]:", alpha / 128.0);
  else
    std::snprintf(label, sizeof label, "[%.1f,%.1f]:", alpha / 128.0, beta / 128.0);
  clear_sweep();
  send_sweep("%-14s ", label);
}

void sweep_score(int score, int alpha, int beta) {
  if (score <= alpha)
    send_sweep("<%.2f", (score + 1) / 128.0);
  else if (score >= beta)
    send_sweep(">%.2f", (score - 1) / 128.0);
  else
    send_sweep("=%.2f", score / 128.0);
}

// The root move's score with its noise: a search of the child with the window shifted by it.
int perturbed_search(int max_depth, int opponent, int noise, int alpha, int beta, int use_hash, int use_mpc) {
  int score = -tree_search(1, max_depth, opponent, noise - beta, noise - alpha, use_hash, use_mpc, 1);
  if (score >= -largest_perturbed_score && score <= largest_perturbed_score)
    score += noise;
  return score;
}

EvaluationType record_of(int score, int depth) {
  if (score > MIDGAME_WIN)
    return create_eval_info(EVAL_EXACT, RESULT_WIN, (score - MIDGAME_WIN) * 128, 0.0, depth, 0);
  if (score <= -MIDGAME_WIN)
    return create_eval_info(EVAL_EXACT, RESULT_LOSS, (score + MIDGAME_WIN) * 128, 0.0, depth, 0);
  return create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, score, 0.0, depth, 0);
}

}  // namespace

int root_tree_search(int level, int max_depth, int side, int alpha, int beta, int use_hash, int use_mpc,
                     int pass_legal) {
  sync_kept_board_at_top(level);
  // 1. At the root the table never settles the search: it only offers its moves to try first.
  nodes.lo++;
  const int remaining = max_depth - level;
  const bool use_table = remaining > 1 && use_hash;
  const int selectivity = use_mpc ? 1 : 0;
  HashRecord entry;
  const bool looked_up = use_table && midgame_state.hash_read;
  if (looked_up)
    entry = find_hash(0);
  if (!pondering())
    start_sweep(alpha, beta);

  // 2. Principal-variation search over the moves, each score with its move's noise.
  const int ply = disks_played;
  const int opponent = opponent_of(side);
  NodeMoves moves(level, remaining, side, looked_up ? entry.move : nullptr, false);
  NodeBest best(moves);
  for (int move = moves.next(); move != PASS_MOVE; move = moves.next()) {
    const bool first = moves.searched() == 1;
    if (first)
      midgame_state.root_best_move = move;
    if (!pondering())
      send_sweep("%c%c", column_letter(move), row_digit(move));
    make_move(side, move, 1);
    const int noise = midgame_state.perturbation[move];
    int score;
    bool researched = false;
    if (first) {
      score = perturbed_search(max_depth, opponent, noise, alpha, beta, use_hash, use_mpc);
    } else {
      const int a = alpha > best.score ? alpha : best.score;
      score = perturbed_search(max_depth, opponent, noise, a, a + 1, use_hash, use_mpc);
      if (score > a && score < beta) {
        score = perturbed_search(max_depth, opponent, noise, noise - INFINITE_EVAL, beta, use_hash, use_mpc);
        researched = true;
      }
    }
    unmake_move(side, move);
    if (search_stopped())
      return SEARCH_ABORTED;
    evals[ply][move] = score;
    const bool improved = score > best.score;
    if (researched && improved)
      midgame_state.root_best_move = move;
    if (!pondering()) {
      if (improved)
        sweep_score(score, alpha, beta);
      send_sweep(" ");
      if (improved && !first && echo && max_depth > 9)
        display_sweep(stdout);
    }
    if (improved) {
      best.take(level, move, score, moves.place());
      if (score >= beta)
        break;
    }

    // The four opening moves are equivalent by symmetry: the first one's score is the root's.
    if (ply == 0) {
      add_hash_extended(0, best.score, best.moves, midgame_exact, remaining, selectivity);
      return best.score;
    }
  }

  // 3. A root with moves stores its result; one without passes, or the game is over.
  if (moves.searched() > 0) {
    best.store(ply, alpha, beta, remaining, selectivity, use_table && midgame_state.hash_write);
    return best.score;
  }
  if (!pass_legal) {
    pv_depth[level] = level;
    return terminal_evaluation(side);
  }
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  const int score = -root_tree_search(level, max_depth, opponent, -beta, -alpha, use_hash, use_mpc, 0);
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  return score;
}

int one_ply_fallback_search(int side) {
  const int opponent = opponent_of(side);
  generate_all(side);
  const int count = move_count[disks_played];
  int moves[64];
  for (int i = 0; i < count; i++)
    moves[i] = move_list[disks_played][i];
  int best_score = -INFINITE_EVAL;
  int best_move = PASS_MOVE;
  int safe_score = -INFINITE_EVAL;
  int safe_move = PASS_MOVE;
  for (int i = 0; i < count; i++) {
    nodes.lo++;
    make_move(side, moves[i], 1);
    evaluations.lo++;
    const int score = -pattern_evaluation(opponent);
    const int reply = tree_search(1, 2, opponent, -INFINITE_EVAL, INFINITE_EVAL, 0, 0, 0);
    unmake_move(side, moves[i]);
    if (score > best_score) {
      best_score = score;
      best_move = moves[i];
    }
    // Moves after which the opponent wins by force within two plies are avoided.
    if (reply < MIDGAME_WIN && score > safe_score) {
      safe_score = score;
      safe_move = moves[i];
    }
  }
  pv_depth[0] = 1;
  if (safe_move != PASS_MOVE) {
    pv[0][0] = safe_move;
    return safe_score;
  }
  pv[0][0] = best_move;
  return best_score;
}

namespace {

// The score of a search that ended at the target ply, from black's view, when one is kept.
bool stored_for(int target, int *score) {
  if (target < 0 || target >= 64 || !stored_scores.set[target])
    return false;
  *score = stored_scores.score[target];
  return true;
}

// The result of an interrupted search: the best root move so far, and the score kept from two
// plies earlier or the interrupted score.
int interrupted_result(int side, int target) {
  pv[0][0] = midgame_state.root_best_move;
  if (!valid_move(pv[0][0], side)) {
    generate_all(side);
    pv[0][0] = move_list[disks_played][0];
  }
  pv_depth[0] = 1;
  hash_expand_pv(side, 0, SCORE_EXACT, INFINITE_EVAL);
  int kept;
  if (target >= 2 && stored_for(target - 2, &kept))
    return side == BLACK_SQUARE ? kept : -kept;
  return interrupted_score;
}

// Keeps the score for the target ply, and reports the mean of the scores of the last two target
// plies to smooth the odd-even swing of the search. A search that reaches the end of the game has
// no such swing, and a finished game's score is never averaged: the mean of a result and an
// estimate is neither. A stopped search keeps the score of two plies earlier for a target that
// has none, so it reports what the last finished depth did; the table never confirms it.
int smoothed_score(int side, int depth, int target, int score) {
  const HashRecord entry = find_hash(0);
  const bool confirmed = !search_stopped() && entry.draft == depth && valid_move(entry.move[0], side);
  const int black_score = side == BLACK_SQUARE ? score : -score;
  if (score != interrupted_score && target < 64 && (!stored_scores.set[target] || confirmed)) {
    stored_scores.set[target] = true;
    stored_scores.score[target] = black_score;
  }
  int this_ply;
  int previous_ply;
  if (score == interrupted_score || target >= board_full_ply || is_finished_game_score(score) ||
      !stored_for(target, &this_ply) || !stored_for(target - 1, &previous_ply) || is_finished_game_score(this_ply) ||
      is_finished_game_score(previous_ply))
    return score;
  const int mean = (this_ply + previous_ply) / 2;
  return side == BLACK_SQUARE ? mean : -mean;
}

void write_status_line(int side, int depth, bool interrupted, const EvaluationType &record) {
  clear_status();
  send_status("--> ");
  send_status("%s", interrupted ? "*" : " ");
  send_status("%2d  ", depth);
  send_status("%-10s  ", produce_eval_text(record, 1).c_str());
  send_status_nodes(counter_value(&nodes));
  if (pondering())
    send_status("{%c%c} ", column_letter(get_ponder_move()), row_digit(get_ponder_move()));
  hash_expand_pv(side, 0, SCORE_EXACT, INFINITE_EVAL);
  send_status_pv(pv[0], depth);
  const double elapsed = get_elapsed_time();
  send_status_time(elapsed);
  if (elapsed != 0.0)
    send_status("%6.0f %s", counter_value(&nodes) / (elapsed + 0.001), "nps");
}

}  // namespace

int middle_game(int side, int depth, int update, EvaluationType *eval_info) {
  last_panic_check = 0.0;
  midgame_state.move_tries = 0;
  midgame_state.root_best_move = PASS_MOVE;
  piece_count[BLACK_SQUARE][disks_played] = disc_count(BLACK_SQUARE);
  piece_count[WHITE_SQUARE][disks_played] = disc_count(WHITE_SQUARE);
  *eval_info = create_eval_info(EVAL_NONE, RESULT_UNKNOWN, 0, 0.0, 0, 0);
  const int target = disks_played + depth;

  // The move order of the target ply is taken over from an earlier ply of the same parity.
  if (target < 64)
    inherit_move_lists(target);
  int score;
  if (depth == 1)
    score = one_ply_fallback_search(side);
  else
    score = root_tree_search(0, depth, side, -INFINITE_EVAL, INFINITE_EVAL, 1, depth > 8 ? 1 : 0, 1);

  // An interrupted search answers with its best move so far; a search that updates smooths its
  // score over the last two target plies.
  const bool interrupted = search_stopped();
  if (interrupted)
    score = interrupted_result(side, target);
  if (update)
    score = smoothed_score(side, depth, target, score);
  *eval_info = record_of(score, depth);

  // Report the search, and stop deepening once the recommended time is used.
  write_status_line(side, depth, interrupted, *eval_info);
  if (!interrupted && midgame_state.abort_check &&
      (above_recommended() || (extended_above_recommended() && depth >= frozen_ponder_depth)))
    set_midgame_abort();

  root_eval = score;
  return pv[0][0];
}

void setup_midgame() {
  midgame_state.hash_read = 1;
  midgame_state.hash_write = 1;
  stored_scores = StoredScores{};
  calculate_perturbation();
}

void calculate_perturbation() {
  const int amplitude = midgame_state.amplitude;
  for (int square = 0; square < 100; square++) {
    if (midgame_state.perturbation_on && amplitude != 0)
      midgame_state.perturbation[square] = static_cast<int>(std::labs(my_random()) % amplitude) - amplitude / 2;
    else
      midgame_state.perturbation[square] = 0;
  }
}

void toggle_midgame_hash_usage(int allow_read, int allow_write) {
  midgame_state.hash_read = allow_read;
  midgame_state.hash_write = allow_write;
}

void toggle_midgame_abort_check(int flag) {
  midgame_state.abort_check = flag;
}

void set_midgame_abort() {
  midgame_state.abort_flag = midgame_state.abort_check;
}

void clear_midgame_abort() {
  midgame_state.abort_flag = 0;
}

int is_midgame_abort() {
  return midgame_state.abort_flag;
}

void toggle_perturbation_usage(int flag) {
  midgame_state.perturbation_on = flag;
}

void set_perturbation(int amplitude) {
  midgame_state.amplitude = amplitude;
}
