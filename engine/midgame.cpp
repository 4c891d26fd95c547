// The midgame tree search: table cuts, multi-prob-cut, ordered principal-variation search and
// the last two plies.
#include "midgame.h"

#include <cassert>
#include <cstdint>

#include "bitboard.h"
#include "callbacks.h"
#include "constants.h"
#include "counter.h"
#include "display.h"
#include "eval.h"
#include "globals.h"
#include "hash.h"
#include "kept_board.h"
#include "midgame_moves.h"
#include "midgame_state.h"
#include "move_order.h"
#include "moves.h"
#include "probcut.h"
#include "pv.h"
#include "timer.h"

namespace {

bool search_stopped() {
  return is_panic_abort() || force_return;
}

// The static score of the position for side: the final score of a full board, else the patterns.
int static_score(int side) {
  if (disks_played == 60)
    return terminal_evaluation(side);
  evaluations.lo++;
  return kept_pattern_evaluation(side);
}

// A stored midgame result that settles the node: deep enough, no more selective than allowed,
// with a move that is legal here, and a bound that decides the window.
bool table_settles(const HashRecord &entry, int remaining, int selectivity, int side, int alpha, int beta) {
  if (entry.draft < remaining || entry.selectivity > selectivity || !(entry.flags & FROM_MIDGAME) ||
      !valid_move(entry.move[0], side))
    return false;
  return (entry.flags & SCORE_EXACT) || ((entry.flags & SCORE_LOWER) && entry.score >= beta) ||
         ((entry.flags & SCORE_UPPER) && entry.score <= alpha);
}

// Every 64th move tried, once MIDGAME_POLL_NODES more nodes have been searched: check the clock
// and let the front-end run. True when the search must stop.
bool poll_stops_search() {
  midgame_state.move_tries = (midgame_state.move_tries + 1) & 63;
  if (midgame_state.move_tries != 0)
    return false;
  const double count = counter_value(&nodes);
  if (count - last_panic_check < MIDGAME_POLL_NODES)
    return false;
  last_panic_check = count;
  check_panic_abort();
  if (echo)
    display_buffers();
  handle_event(1, 0, 1);
  return search_stopped();
}

// The search at a node whose side has no move: a pass when allowed, else the end of the game.
template <typename Search>
int pass_or_finish(int level, int side, int alpha, int beta, int pass_legal, Search search_opponent) {
  if (!pass_legal) {
    pv_depth[level] = level;
    return terminal_evaluation(side);
  }
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  const int score = -search_opponent(-beta, -alpha);
  hash1 ^= hash_flip_color1;
  hash2 ^= hash_flip_color2;
  return score;
}

// Outcome of the multi-prob-cut probes.
struct CutOutcome {
  bool cut;  // the node returns score at once
  int score;
  bool listed;  // the moves are listed and scored by a one-ply probe
};

struct CutNode {
  int level;
  int remaining;
  int side;
  int alpha;
  int beta;
  bool use_table;
  int use_hash;
  int pass_legal;
  int hash_move;

  void store(int score, int flags) const {
    if (use_table && midgame_state.hash_write)
      add_hash(0, score, pv[level][level], flags, remaining, 1);
  }
  CutOutcome fail_high() const {
    store(beta, midgame_lower);
    return {true, beta, false};
  }
  CutOutcome fail_low() const {
    store(alpha, midgame_upper);
    return {true, alpha, false};
  }
};

// The one-ply probe: scores every legal move statically (the hash move raised to be tried first),
// listing them for the move loop, unless one of them already proves the node fails high or all
// of them that it fails low.
CutOutcome one_ply_probe(const CutNode &node, int lower, int upper) {
  const int ply = disks_played;
  const int opponent = opponent_of(node.side);
  const int *order = sorted_move_order[ply];
  int *places = midgame_state.places[ply];
  move_count[ply] = 0;
  int best = lower;
  int seen = 0;
  for (int place = 0; place < 60 && seen < 60 - ply; place++) {
    const int square = order[place];
    if (board[square] != EMPTY_SQUARE)
      continue;
    seen++;
    if (!make_move_no_hash(node.side, square))
      continue;
    const int score = -static_score(opponent);
    unmake_move_no_hash(node.side, square);
    nodes.lo++;
    if (score > best) {
      best = score;
      if (score >= upper)
        return node.fail_high();
    }
    evals[ply][square] = score + (square == node.hash_move ? 10000 : 0);
    places[move_count[ply]++] = place;
  }
  if (best == lower && move_count[ply] > 0)
    return node.fail_low();
  return {false, 0, true};
}

// Multi-prob-cut: shallow searches whose corrected results predict that the deep search would
// fall outside the window.
CutOutcome probe_cuts(const CutNode &node) {
  const DepthInfo &info = mpc_cut[node.remaining];
  bool alpha_test = true;  // can the node fail low
  bool beta_test = true;   // can it fail high
  CutOutcome outcome{false, 0, false};
  for (int k = 0; k < info.cut_tries; k++) {
    const int shallow = info.cut_depth[k];
    const int bias = info.bias[k][disks_played];
    const int window = info.window[k][disks_played];
    const int lower = node.alpha + bias - window;
    const int upper = node.beta + bias + window;
    if (node.level + shallow <= 7)
      continue;
    if (shallow <= 1) {
      outcome = one_ply_probe(node, lower, upper);
      if (outcome.cut)
        return outcome;
      continue;
    }
    if (k == 0) {
      evaluations.lo++;
      const int static_eval = kept_pattern_evaluation(node.side);
      if (static_eval <= lower)
        beta_test = false;
      else if (static_eval >= upper)
        alpha_test = false;
    }
    assert(alpha_test || beta_test);
    const int depth = node.level + shallow;
    int score;
    if (alpha_test && beta_test) {
      score = tree_search(node.level, depth, node.side, lower, upper, node.use_hash, 0, node.pass_legal);
      if (search_stopped())
        return {true, SEARCH_ABORTED, false};
      if (score >= upper)
        return node.fail_high();
      if (score <= lower)
        return node.fail_low();
      if (score < (lower + upper) / 2)
        beta_test = false;
      else
        alpha_test = false;
    } else if (beta_test) {
      score = tree_search(node.level, depth, node.side, upper - 1, upper, node.use_hash, 0, node.pass_legal);
      if (search_stopped())
        return {true, SEARCH_ABORTED, false};
      if (score >= upper)
        return node.fail_high();
    } else {
      score = tree_search(node.level, depth, node.side, lower, lower + 1, node.use_hash, 0, node.pass_legal);
      if (search_stopped())
        return {true, SEARCH_ABORTED, false};
      if (score <= lower)
        return node.fail_low();
    }
  }
  return outcome;
}

}  // namespace

int tree_search(int level, int max_depth, int side, int alpha, int beta, int use_hash, int use_mpc, int pass_legal) {
  sync_kept_board_at_top(level);
  // 1. A leaf takes the static score; the last two plies have a search of their own.
  if (level >= max_depth) {
    nodes.lo++;
    pv_depth[level] = level;
    return static_score(side);
  }
  const int remaining = max_depth - level;
  if (remaining <= 2) {
    const int score = shallow_tree_search(level, max_depth, side, alpha, beta, use_hash, pass_legal);
    pv[level][level] = midgame_state.shallow_best_move;
    pv_depth[level] = midgame_state.shallow_best_move == PASS_MOVE ? level : level + 1;
    return score;
  }

  // 2. The table may settle the node; otherwise its moves are tried first.
  nodes.lo++;
  const bool use_table = use_hash != 0;
  const int selectivity = use_mpc ? 1 : 0;
  HashRecord entry;
  const bool looked_up = use_table && midgame_state.hash_read;
  if (looked_up) {
    entry = find_hash(0);
    if (table_settles(entry, remaining, selectivity, side, alpha, beta)) {
      pv[level][level] = entry.move[0];
      pv_depth[level] = level + 1;
      return entry.score;
    }
  }
  const int hash_move = looked_up ? entry.move[0] : NO_HASH_MOVE;

  // 3. Shallow searches may already show the node falls outside the window.
  bool listed = false;
  if (use_mpc && remaining <= MAX_CUT_DEPTH) {
    const CutNode node{level, remaining, side, alpha, beta, use_table, use_hash, pass_legal, hash_move};
    const CutOutcome outcome = probe_cuts(node);
    if (outcome.cut)
      return outcome.score;
    listed = outcome.listed;
  }

  // 4. Principal-variation search: the first move with the full window, the others with a null
  // window, searched again when they land inside the window.
  const int ply = disks_played;
  const int opponent = opponent_of(side);
  NodeMoves moves(level, remaining, side, looked_up && !listed ? entry.move : nullptr, listed);
  NodeBest best(moves);
  for (int move = moves.next(); move != PASS_MOVE; move = moves.next()) {
    if (poll_stops_search())
      return SEARCH_ABORTED;
    make_move(side, move, 1);
    int score;
    if (moves.searched() == 1) {
      score = -tree_search(level + 1, max_depth, opponent, -beta, -alpha, use_hash, use_mpc, 1);
    } else {
      const int a = alpha > best.score ? alpha : best.score;
      score = -tree_search(level + 1, max_depth, opponent, -a - 1, -a, use_hash, use_mpc, 1);
      if (score > a && score < beta)
        score = -tree_search(level + 1, max_depth, opponent, -beta, INFINITE_EVAL, use_hash, use_mpc, 1);
    }
    unmake_move(side, move);
    if (search_stopped())
      return SEARCH_ABORTED;
    evals[ply][move] = score;
    if (score > best.score) {
      best.take(level, move, score, moves.place());
      if (score >= beta)
        break;
    }
  }

  // 5. A node with moves stores its result; one without passes, or the game is over.
  if (moves.searched() > 0) {
    best.store(ply, alpha, beta, remaining, selectivity, use_table && midgame_state.hash_write);
    return best.score;
  }
  return pass_or_finish(level, side, alpha, beta, pass_legal, [&](int a, int b) {
    return tree_search(level, max_depth, opponent, a, b, use_hash, use_mpc, 0);
  });
}

namespace {

// Calls visit(place, square) for each legal move of side in this ply's move order; stops after a
// visit that returns true. The legal moves are known at once; the order only decides when each
// is visited.
template <typename Visit>
void visit_legal_moves(int side, Visit visit) {
  const int *order = sorted_move_order[disks_played];
  std::uint64_t unvisited = kept_legal_moves(side);
  for (int place = 0; place < 60 && unvisited != 0; place++) {
    const int square = order[place];
    if ((unvisited & square_bit[square]) == 0)
      continue;
    unvisited &= ~square_bit[square];
    if (visit(place, square))
      return;
  }
}

// The static score for the opponent after side's legal move at square, found from what the moves
// keep without playing it on the engine board: the last ply's moves are never searched further.
int static_score_after(int side, int square) {
  int score;
  {
    const OffBoardMove move(side, square);
    score = static_score(opponent_of(side));
  }
#ifdef GVORNA_CHECK_KEPT_BOARD
  if (playing_off_board())
    return score;
  make_move_no_hash(side, square);
  const int played =
      disks_played == 60 ? terminal_evaluation(opponent_of(side)) : pattern_evaluation(opponent_of(side));
  unmake_move_no_hash(side, square);
  if (played != score)
    fatal_error("The score after %d is %d, played on the board %d\n", square, score, played);
#endif
  return score;
}

// The last ply: every legal move scored statically.
int last_ply_search(int side, int beta, int &best_place) {
  int best = -INFINITE_EVAL;
  visit_legal_moves(side, [&](int place, int square) {
    const int score = -static_score_after(side, square);
    nodes.lo++;
    if (score <= best)
      return false;
    best = score;
    best_place = place;
    return score >= beta;
  });
  return best;
}

// The search of the last ply after side's legal move at square. It runs off the engine board
// unless it is one of the top plies, which take what is kept from the board, or one of its first
// two node counts (the second one after a pass) makes it tidy its ply's move order, which reads
// the board.
int last_ply_child(int level, int max_depth, int side, int square, int alpha, int beta, int use_hash) {
  const int opponent = opponent_of(side);
  if (level + 1 <= 1 || ((nodes.lo + 1) & 4095) == 0 || ((nodes.lo + 2) & 4095) == 0) {
    make_move_no_hash(side, square);
    const int score = -shallow_tree_search(level + 1, max_depth, opponent, -beta, -alpha, use_hash, 1);
    unmake_move_no_hash(side, square);
    return score;
  }
  const OffBoardMove move(side, square);
  return -shallow_tree_search(level + 1, max_depth, opponent, -beta, -alpha, use_hash, 1);
}

// Two plies from the leaves: a principal-variation search over the last-ply searches.
int two_ply_search(int level, int max_depth, int side, int alpha, int beta, int use_hash, int &best_place) {
  int best = -INFINITE_EVAL;
  visit_legal_moves(side, [&](int place, int square) {
    int score;
    if (best_place < 0) {
      score = last_ply_child(level, max_depth, side, square, alpha, beta, use_hash);
    } else {
      const int a = alpha > best ? alpha : best;
      score = last_ply_child(level, max_depth, side, square, a, a + 1, use_hash);
      if (score > a && score < beta)
        score = last_ply_child(level, max_depth, side, square, -INFINITE_EVAL, beta, use_hash);
    }
    if (score <= best && best_place >= 0)
      return false;
    best = score;
    best_place = place;
    return score >= beta;
  });
  return best;
}

}  // namespace

int shallow_tree_search(int level, int max_depth, int side, int alpha, int beta, int use_hash, int pass_legal) {
  sync_kept_board_at_top(level);
  nodes.lo++;
  if (level >= max_depth)
    return static_score(side);
  const int remaining = max_depth - level;
  const bool use_table = remaining > 1 && use_hash;
  if (use_table && midgame_state.hash_read) {
    const HashRecord entry = find_hash(0);
    if (table_settles(entry, remaining, 0, side, alpha, beta)) {
      midgame_state.shallow_best_move = entry.move[0];
      return entry.score;
    }
  }
  const int ply = disks_played;
  if ((nodes.lo & 4095) == 0) {
#ifdef GVORNA_CHECK_KEPT_BOARD
    if (playing_off_board())
      fatal_error("The move order is tidied from a board that lags behind the search\n");
#endif
    reorder_move_list(ply);
  }

  int best_place = -1;
  const int best = remaining == 1 ? last_ply_search(side, beta, best_place)
                                  : two_ply_search(level, max_depth, side, alpha, beta, use_hash, best_place);
  if (best_place < 0) {
    const int opponent = opponent_of(side);
    midgame_state.shallow_best_move = PASS_MOVE;
    return pass_or_finish(level, side, alpha, beta, pass_legal, [&](int a, int b) {
      return shallow_tree_search(level, max_depth, opponent, a, b, use_hash, 0);
    });
  }
  midgame_state.shallow_best_move = sorted_move_order[ply][best_place];
  promote_in_order(ply, best_place);
  if (use_table && midgame_state.hash_write)
    add_hash(0, best, midgame_state.shallow_best_move, midgame_bound_flags(best, alpha, beta), remaining, 0);
  return best;
}
