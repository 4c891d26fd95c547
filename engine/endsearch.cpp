// The endgame tree search above 12 empty squares.
#include "endsearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "bitboard.h"
#include "bitboard_rays.h"
#include "callbacks.h"
#include "constants.h"
#include "counter.h"
#include "display.h"
#include "endlist.h"
#include "endsolve.h"
#include "endstats.h"
#include "globals.h"
#include "hash.h"
#include "kept_board.h"
#include "midgame.h"
#include "move_order.h"
#include "moves.h"
#include "probcut.h"
#include "pv.h"
#include "stable.h"
#include "timer.h"

int ordering_threshold[61][64];
int ordering_mobility_factor[61];
constexpr std::array<double, 10> end_cut_width = {100, 4.0, 3.0, 2.0, 1.7, 1.4, 1.1, 0.8, 0.5, 0.25};
int root_best_move;

namespace {

constexpr int callback_interval = 250000;  // nodes between two call-backs
constexpr int bitboard_handover = 12;      // empty squares from which on the bitboard searches run
constexpr int refutation_value = 10000000;
constexpr int likely_cut_bonus = 1000000;
constexpr int likely_win_bonus = 2000000;
constexpr int plain_move_bonus = 500000;
constexpr int midgame_win_limit = 7680;  // a shallow score above this means a won game
// From this many empty squares on, every move's child is looked up before any is searched, and a
// stored refutation ends the node (measured on the endgame benchmark: 1% fewer nodes than from 16
// on, in as much time).
constexpr int table_refutation_empties = 14;

// The window of the root search, shown at the start of the sweep line.
char sweep_prefix[32];

bool stopped() {
  return is_panic_abort() || force_return;
}

bool sweeping(int level) {
  return level == 0 && get_ponder_move() == 0;
}

void sweep_result(int score, int alpha, int beta) {
  if (score <= alpha)
    send_sweep("<%d", score + 1);
  else if (score >= beta)
    send_sweep(">%d", score - 1);
  else
    send_sweep("=%d", score);
}

// True when the table entry settles the node: right depth, no more selective than the node, a
// move that is legal now, and a bound that answers the window.
bool entry_settles(const HashRecord &entry, int remaining, int selectivity, int side, int alpha, int beta) {
  if (entry.draft != remaining || entry.selectivity > selectivity || !(entry.flags & FROM_ENDGAME) ||
      !valid_move(entry.move[0], side))
    return false;
  return (entry.flags & SCORE_EXACT) || ((entry.flags & SCORE_LOWER) && entry.score >= beta) ||
         ((entry.flags & SCORE_UPPER) && entry.score <= alpha);
}

// The opponent's stable discs bound the result: true with the node cut at alpha; may lower beta.
bool stability_cut(int level, int side, int alpha, int &beta) {
  BoardBits own;
  BoardBits other;
  set_bitboards(board, side, &own, &other);
  const int opponent = 2 - side;
  const int edge_stable = count_edge_stable(opponent, other.high, other.low, own.high, own.low);
  bool cut = alpha >= 64 - 2 * edge_stable;
  if (!cut) {
    const int stable = count_stable(opponent, other.high, other.low, own.high, own.low);
    if (64 - 2 * stable < beta)
      beta = 65 - 2 * stable;
    cut = 64 - 2 * stable <= alpha;
  }
  if (cut)
    pv_depth[level] = level;
  return cut;
}

// Endgame multi-prob-cut: shallow midgame searches that predict a result outside the window.
// Returns true with *score set when one of them cuts the node.
bool end_probcut(int level, int side, int alpha, int beta, int selectivity, int remaining, int pass_legal, int *score) {
  for (int i = 0; i < use_end_cut[disks_played]; i++) {
    const int depth = end_mpc_depth[disks_played][i];
    const int bias = static_cast<int>(std::ceil(128.0 * end_mean[disks_played][depth]));
    const int width = static_cast<int>(std::ceil(128.0 * end_cut_width[selectivity] * end_sigma[disks_played][depth]));
    const int low = 128 * alpha + bias - width;
    const int high = 128 * beta + bias + width;
    const int value = tree_search(level, level + depth, side, low, high, 1, 0, pass_legal);
    if (value >= high) {
      add_hash(1, alpha, pv[level][level], FROM_ENDGAME | SCORE_LOWER, remaining, selectivity);
      *score = beta;
      return true;
    }
    if (value <= low) {
      add_hash(1, beta, pv[level][level], FROM_ENDGAME | SCORE_UPPER, remaining, selectivity);
      *score = alpha;
      return true;
    }
  }
  return false;
}

// Enhanced transposition cut-off: a move whose child the table already proves to refute the node
// ends it before any ordering search. As every table cut, it trusts only an entry whose move is
// legal in the child: the keys are hashes, and another position's entry gives itself away so.
// True with *score set.
bool table_refutation(int level, int side, int remaining, int beta, int selectivity, int *selective_cutoff,
                      int *score) {
  for (std::uint64_t legal = kept_legal_moves(side); legal != 0; legal &= legal - 1) {
    const int move = square_of_bit(std::countr_zero(legal));
    make_move(side, move, 1);
    const HashRecord child = find_hash(1);
    const bool refutes = (child.flags & FROM_ENDGAME) && child.draft == remaining - 1 &&
                         child.selectivity <= selectivity && (child.flags & (SCORE_UPPER | SCORE_EXACT)) &&
                         -child.score >= beta && valid_move(child.move[0], 2 - side);
    unmake_move(side, move);
    if (!refutes)
      continue;
    pv[level][level] = move;
    pv_depth[level] = level + 1;
    *selective_cutoff = child.selectivity > 0 ? 1 : 0;
    *score = -child.score;
    add_hash(1, *score, move, FROM_ENDGAME | SCORE_LOWER, remaining, *selective_cutoff ? selectivity : 0);
    return true;
  }
  return false;
}

int ordering_search_depth(int remaining, int level) {
  int depth = 1;
  if (remaining > 14)
    depth = 2;
  if (remaining > 19)
    depth = remaining <= 23 ? 3 : (remaining <= 29 ? 4 : 6);
  if (level == 0) {
    depth += 2;
    if (depth % 2 == 1)
      depth++;
  }
  return depth;
}

// What one node needs while it lists and orders its moves.
struct NodeMoves {
  int level;
  int side;
  int alpha;
  int beta;
  int selectivity;
  int empties;
  int best_list[4];  // the moves the node stores in the table, best first
  int best_count;
  int list_count;    // moves taken from the table, tried first in their order
  int midgame_move;  // first move of the midgame entry at the root, 0 when none
};

// Lists the table's legal moves first; a move whose child entry proves it refutes the node moves
// to the front.
void list_table_moves(NodeMoves &node, const int *table_moves) {
  for (int i = 0; i < 4; i++) {
    const int move = table_moves[i];
    if (move == 0 || !valid_move(move, node.side) ||
        std::find(node.best_list, node.best_list + node.best_count, move) != node.best_list + node.best_count)
      continue;
    node.best_list[node.best_count++] = move;
    make_move(node.side, move, 1);
    const HashRecord child = find_hash(1);
    unmake_move(node.side, move);
    if ((child.flags & FROM_ENDGAME) && child.draft == node.empties - 1 && child.selectivity <= node.selectivity &&
        (child.flags & (SCORE_UPPER | SCORE_EXACT)) && child.score <= -node.beta)
      std::rotate(node.best_list, node.best_list + node.best_count - 1, node.best_list + node.best_count);
  }
  node.list_count = node.best_count;
  move_count[disks_played] = node.list_count;
  std::copy(node.best_list, node.best_list + node.list_count, move_list[disks_played]);
}

// The opponent's legal moves after the move just made, weighted by the factor of the ply reached.
int mobility_penalty(int side, int value) {
  const int moves = bitboard_rays::bit_count(kept_legal_moves(2 - side));
  const int penalty = moves * ordering_mobility_factor[disks_played];
  return value > likely_win_bonus ? 2 * penalty : penalty;
}

// The ordering value of the legal move just made: the child's table entry, a shallow search, the
// likely-cutoff class and the opponent's mobility (left out for the first move of the scan). The
// shallow search scores the child, so the margin of a likely cutoff is that of the child's ply.
int ordering_value(const NodeMoves &node, int move, int depth, bool first_of_scan) {
  int base = 0;
  const HashRecord child = find_hash(1);
  if ((child.flags & FROM_ENDGAME) && child.draft == node.empties - 1) {
    base = 384;
    if (child.selectivity <= node.selectivity) {
      if ((child.flags & (SCORE_UPPER | SCORE_EXACT)) && child.score <= -node.beta)
        base = refutation_value;
      else if ((child.flags & SCORE_LOWER) && child.score >= -node.alpha)
        base -= 640;
    }
  }
  int value = base;
  if (base != refutation_value)
    value = base - tree_search(node.level + 1, node.level + depth, 2 - node.side, -INFINITE_EVAL,
                               128 * (8 - node.alpha), 1, 1, 1);
  const int limit = std::min(128 * node.alpha + ordering_threshold[disks_played][depth], midgame_win_limit);
  if (value > limit || move == node.midgame_move) {
    value += value > midgame_win_limit ? likely_win_bonus : likely_cut_bonus;
    if (!first_of_scan && value <= refutation_value - 1)
      value -= mobility_penalty(node.side, value);
  } else {
    value += plain_move_bonus;
  }
  return value;
}

// Gives every move not taken from the table an ordering value and appends it to the move list.
void order_other_moves(const NodeMoves &node) {
  const int ply = disks_played;
  const int depth = ordering_search_depth(node.empties, node.level);
  int first_move = 0;
  int scanned = 0;
  for (int place = 0; place < 60; place++) {
    const int move = sorted_move_order[ply][place];
    if (board[move] != EMPTY_SQUARE ||
        std::find(node.best_list, node.best_list + node.list_count, move) != node.best_list + node.list_count)
      continue;
    if (make_move(node.side, move, 1) == 0)
      continue;
    const int value = ordering_value(node, move, depth, scanned == 0);
    unmake_move(node.side, move);
    if (scanned++ == 0)
      first_move = move;
    evals[ply][move] = value;
    move_list[ply][move_count[ply]++] = move;
  }
  if (scanned == 1) {
    evals[ply][first_move] = likely_cut_bonus;
  } else if (scanned > 1 && evals[ply][first_move] <= refutation_value - 1) {
    make_move_no_hash(node.side, first_move);
    evals[ply][first_move] -= mobility_penalty(node.side, evals[ply][first_move]);
    unmake_move_no_hash(node.side, first_move);
  }
}

// Checks the clock and lets the front-end run once enough nodes have been searched since the
// last time; true when the search must stop.
bool poll_for_stop() {
  const double count = counter_value(&nodes);
  if (count - last_panic_check >= callback_interval) {
    last_panic_check = count;
    check_panic_abort();
    if (echo)
      display_buffers();
    handle_event(1, 0, 1);
  }
  return stopped();
}

// The final score when neither side can move.
int finished_game_score(int side) {
  const int own = piece_count[side][disks_played];
  const int other = piece_count[2 - side][disks_played];
  if (own > other)
    return 64 - 2 * other;
  if (own < other)
    return 2 * own - 64;
  return 0;
}

// The opponent's search after a pass; a selective cut-off in it is the node's own.
int search_after_pass(int level, int max_depth, int side, int alpha, int beta, int selectivity, int *selective_cutoff) {
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  const int score = -endgame_search(level, max_depth, 2 - side, -beta, -alpha, selectivity, selective_cutoff, 0);
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  return score;
}

}  // namespace

void build_ordering_tables() {
  for (int stage = 0; stage <= 60; stage++)
    ordering_mobility_factor[stage] = 540;
  for (int depth = 0; depth <= 8; depth++) {
    double mean = 0.0;
    double margin = 100.0;  // 0.45 sigma where no statistics exist: never a likely cutoff
    for (int stage = 60; stage >= 0; stage--) {
      if (end_stats_available[stage][depth]) {
        mean = end_mean[stage][depth];
        margin = 0.45 * end_sigma[stage][depth];
      }
      ordering_threshold[stage][depth] = static_cast<int>(std::ceil(128.0 * (mean + margin)));
    }
  }
  for (int stage = 0; stage <= 60; stage++)
    for (int depth = 9; depth < 64; depth++)
      ordering_threshold[stage][depth] = ordering_threshold[stage][8];
}

void note_best_move(int *list, int move, int position, int *count) {
  if (position < *count) {
    std::copy_backward(list, list + position, list + position + 1);
  } else {
    std::copy_backward(list, list + 3, list + 4);
    if (*count <= 3)
      (*count)++;
  }
  list[0] = move;
}

int bitboard_solve(const int *position, int alpha, int beta, int side, int empties, int diff, int pass_legal) {
  BoardBits own;
  BoardBits other;
  set_bitboards(position, side, &own, &other);
  if (empties > 8)
    return mobility_ordered_search(own.high, own.low, other.high, other.low, alpha, beta, side, empties, diff,
                                   pass_legal);
  return parity_ordered_search(own.high, own.low, other.high, other.low, alpha, beta, side, empties, diff, pass_legal);
}

int clamped_endgame_search(int level, int max_depth, int side, int alpha, int beta, int selectivity, int pass_legal) {
  int selective_cutoff;
  return endgame_search(level, max_depth, side, std::max(alpha, -64), std::min(beta, 64), selectivity,
                        &selective_cutoff, pass_legal);
}

int endgame_search(int level, int max_depth, int side, int alpha, int beta, int selectivity, int *selective_cutoff,
                   int pass_legal) {
  sync_kept_board_at_top(level);
  const int remaining = max_depth - level;
  const int opponent = 2 - side;
  // 1. The root starts its sweep line; no selective result yet.
  if (level == 0) {
    std::snprintf(sweep_prefix, sizeof sweep_prefix, "[%d,%d]:", alpha, beta);
    clear_sweep();
  }
  *selective_cutoff = 0;
  // 2. The opponent's stable discs may show the node cannot rise above alpha.
  if (alpha >= 24 && stability_cut(level, side, alpha, beta))
    return alpha;
  // 3. Few empty squares: the bitboard searches take over.
  const int empties = 64 - piece_count[side][disks_played] - piece_count[opponent][disks_played];
  if (remaining <= bitboard_handover) {
    build_empty_list(board);
    const int score =
        bitboard_solve(board, alpha, beta, side, empties,
                       piece_count[side][disks_played] - piece_count[opponent][disks_played], pass_legal ? 1 : 0);
    pv_depth[level] = level + 1;
    pv[level][level] = solver_best_move;
    if (sweeping(level)) {
      send_sweep("%-10s ", sweep_prefix);
      send_sweep("%c%c", column_letter(solver_best_move), row_digit(solver_best_move));
      sweep_result(score, alpha, beta);
    }
    return score;
  }
  // 4. The transposition table.
  nodes.lo++;
  const HashRecord entry = find_hash(1);
  if (entry_settles(entry, remaining, selectivity, side, alpha, beta)) {
    pv[level][level] = entry.move[0];
    pv_depth[level] = level + 1;
    if (sweeping(level)) {
      send_sweep("%c%c", column_letter(entry.move[0]), row_digit(entry.move[0]));
      if ((entry.flags & FROM_ENDGAME) && (entry.flags & SCORE_EXACT))
        send_sweep("=%d", entry.score);
      else if ((entry.flags & FROM_ENDGAME) && (entry.flags & SCORE_LOWER))
        send_sweep(">%d", entry.score - 1);
      else
        send_sweep("<%d", entry.score + 1);
      std::fflush(stdout);
    }
    if (entry.selectivity > 0)
      *selective_cutoff = 1;
    return entry.score;
  }
  // 5. The table's moves: the endgame entry's, or at the root a midgame entry's.
  NodeMoves node{level, side, alpha, beta, selectivity, empties, {0, 0, 0, 0}, 0, 0, 0};
  HashRecord table_entry = entry;
  if (entry.draft == 0 && level == 0) {
    const HashRecord midgame = find_hash(0);
    if (midgame.draft != 0 && (midgame.flags & FROM_MIDGAME) && midgame.score <= midgame_win_limit - 1) {
      table_entry = midgame;
      node.midgame_move = midgame.move[0];
    }
  }
  // 6. Endgame multi-prob-cut.
  if (level >= 3 && selectivity >= 1) {
    int score;
    if (end_probcut(level, side, alpha, beta, selectivity, remaining, pass_legal, &score)) {
      *selective_cutoff = 1;
      return score;
    }
  }
  // 7. A move the table proves to refute the node ends it at once.
  if (level > 0 && remaining >= table_refutation_empties) {
    int score;
    if (table_refutation(level, side, remaining, beta, selectivity, selective_cutoff, &score))
      return score;
  }
  // 8. The table's moves come first.
  const int no_moves[4] = {0, 0, 0, 0};
  list_table_moves(node, table_entry.draft != 0 ? table_entry.move : no_moves);
  // 9. Search the moves; the others are ordered once the table's moves are done.
  int best = -INFINITE_EVAL;
  bool ordered = false;
  for (int k = 0;; k++) {
    if (k == node.list_count && !ordered) {
      order_other_moves(node);
      ordered = true;
    }
    if (k >= move_count[disks_played])
      break;
    if (k >= node.list_count)
      select_move(k, move_count[disks_played]);
    const int move = move_list[disks_played][k];
    // The clock and the front-end.
    if (poll_for_stop())
      return SEARCH_ABORTED;
    // Play the move and search it, with a null window after the first.
    if (sweeping(level)) {
      if (k == 0)
        send_sweep("%-10s ", sweep_prefix);
      send_sweep("%c%c", column_letter(move), row_digit(move));
    }
    make_move(side, move, 1);
    int child_cutoff;
    int score;
    bool improved;
    if (k == 0) {
      score = -endgame_search(level + 1, max_depth, opponent, -beta, -alpha, selectivity, &child_cutoff, 1);
      best = score;
      improved = true;
      if (level == 0)
        root_best_move = move;
    } else {
      const int a = std::max(alpha, best);
      score = -endgame_search(level + 1, max_depth, opponent, -a - 1, -a, selectivity, &child_cutoff, 1);
      if (score > a && score < beta) {
        if (selectivity >= 1)
          score = -endgame_search(level + 1, max_depth, opponent, -beta, INFINITE_EVAL, selectivity, &child_cutoff, 1);
        else
          score = -endgame_search(level + 1, max_depth, opponent, -beta, -score, selectivity, &child_cutoff, 1);
      }
      improved = score > best;
      if (improved) {
        best = score;
        if (level == 0 && !stopped())
          root_best_move = move;
      }
    }
    // The node's result is selective when its cut-off move's is, or, short of a cut-off, when
    // any move's is.
    if (best >= beta)
      *selective_cutoff = child_cutoff;
    else if (child_cutoff)
      *selective_cutoff = 1;
    unmake_move(side, move);
    if (stopped())
      return SEARCH_ABORTED;
    // The sweep line.
    if (sweeping(level)) {
      if (improved)
        sweep_result(score, alpha, beta);
      send_sweep(" ");
      if (improved && k > 0 && echo)
        display_sweep(stdout);
    }
    // The best line, the best-move list, and a cutoff.
    if (improved) {
      note_best_move(node.best_list, move, k, &node.best_count);
      pv[level][level] = move;
      for (int ply = level + 1; ply < pv_depth[level + 1]; ply++)
        pv[level][ply] = pv[level + 1][ply];
      pv_depth[level] = pv_depth[level + 1];
    } else if (k >= node.list_count && node.best_count <= 3) {
      node.best_list[node.best_count++] = move;
    }
    if (best >= beta) {
      add_hash_extended(1, best, node.best_list, FROM_ENDGAME | SCORE_LOWER, remaining,
                        *selective_cutoff ? selectivity : 0);
      return best;
    }
  }
  // 10. No move: pass, or the game is over.
  if (move_count[disks_played] == 0) {
    if (pass_legal)
      return search_after_pass(level, max_depth, side, alpha, beta, selectivity, selective_cutoff);
    pv_depth[level] = level;
    return finished_game_score(side);
  }
  // 11. Store the result.
  add_hash_extended(1, best, node.best_list, FROM_ENDGAME | (best > alpha ? SCORE_EXACT : SCORE_UPPER), remaining,
                    *selective_cutoff ? selectivity : 0);
  return best;
}
