// The moves of one search node in the order they are searched: the table's moves first, then the
// other legal moves, ordered by the scores of shallow searches, best first.
#pragma once

#include <cstdint>
#include <utility>

#include "bitboard.h"
#include "constants.h"
#include "globals.h"
#include "hash.h"
#include "kept_board.h"
#include "midgame.h"
#include "midgame_state.h"
#include "move_order.h"
#include "moves.h"
#include "pv.h"

class NodeMoves {
 public:
  // stored_moves: the table entry's four moves, or nullptr when the table was not looked up.
  // listed: a one-ply probe has already listed and scored every legal move.
  NodeMoves(int level, int remaining, int side, const int *stored_moves, bool listed)
      : ply_(disks_played),
        level_(level),
        side_(side),
        ordering_depth_(remaining > 9 ? 2 : 1),
        places_(midgame_state.places[disks_played]),
        listed_(listed) {
    if (listed)
      return;
    move_count[ply_] = 0;
    if (stored_moves == nullptr)
      return;
    for (int i = 0; i < 4; i++) {
      const int move = stored_moves[i];
      if (valid_move(move, side) && !is_hash_move(move))
        hash_moves_[hash_count_++] = move;
    }
  }

  // The next move to search, or PASS_MOVE when every move has been searched.
  int next() {
    const int *order = sorted_move_order[ply_];
    if (!listed_ && next_hash_ < hash_count_) {
      const int move = hash_moves_[next_hash_++];
      place_ = place_in_order(move);
      places_[move_count[ply_]++] = place_;
      searched_++;
      return move;
    }
    if (!listed_) {
      order_remaining();
      listed_ = true;
    }
    if (searched_ >= move_count[ply_])
      return PASS_MOVE;
    const int *scores = evals[ply_];
    int best = searched_;
    for (int i = searched_ + 1; i < move_count[ply_]; i++) {
      if (scores[order[places_[i]]] > scores[order[places_[best]]])
        best = i;
    }
    std::swap(places_[searched_], places_[best]);
    place_ = places_[searched_++];
    return order[place_];
  }

  // Position in sorted_move_order of the move last returned.
  int place() const { return place_; }

  // The legal table moves in stored order, padded with 0: the start of the best-move list.
  void best_move_list(int *list) const {
    for (int i = 0; i < 4; i++)
      list[i] = i < hash_count_ ? hash_moves_[i] : 0;
  }

  int searched() const { return searched_; }

 private:
  bool is_hash_move(int move) const {
    for (int i = 0; i < hash_count_; i++) {
      if (hash_moves_[i] == move)
        return true;
    }
    return false;
  }

  int place_in_order(int move) const {
    const int *order = sorted_move_order[ply_];
    int place = 0;
    while (place < 59 && order[place] != move)
      place++;
    return place;
  }

  // Scores every other legal move by a search one or two plies deep and lists it.
  void order_remaining() {
    const int *order = sorted_move_order[ply_];
    const int opponent = opponent_of(side_);
    int best = -INFINITE_EVAL;
    std::uint64_t unvisited = kept_legal_moves(side_);
    for (int place = 0; place < 60 && unvisited != 0; place++) {
      const int square = order[place];
      if ((unvisited & square_bit[square]) == 0)
        continue;
      unvisited &= ~square_bit[square];
      if (is_hash_move(square))
        continue;
      make_move(side_, square, 1);
      const int score = -tree_search(level_ + 1, level_ + ordering_depth_, opponent, -INFINITE_EVAL, -best, 0, 0, 1);
      unmake_move(side_, square);
      evals[ply_][square] = score;
      if (score > best)
        best = score;
      places_[move_count[ply_]++] = place;
    }
  }

  int ply_;
  int level_;
  int side_;
  int ordering_depth_;
  int *places_;
  int hash_moves_[4] = {0, 0, 0, 0};
  int hash_count_ = 0;
  int next_hash_ = 0;
  bool listed_;
  int searched_ = 0;
  int place_ = -1;
};

// Table flags of midgame results.
constexpr int midgame_lower = FROM_MIDGAME | SCORE_LOWER;  // 9
constexpr int midgame_upper = FROM_MIDGAME | SCORE_UPPER;  // 10
constexpr int midgame_exact = FROM_MIDGAME | SCORE_EXACT;  // 12

// The flags of a node's score by where it fell against the window (alpha, beta).
constexpr int midgame_bound_flags(int score, int alpha, int beta) {
  return score >= beta ? midgame_lower : (score > alpha ? midgame_exact : midgame_upper);
}

// Moves the square at position place of the ply's order one place forward (cut-off and best
// moves climb the static order).
inline void promote_in_order(int ply, int place) {
  if (place > 0)
    std::swap(sorted_move_order[ply][place], sorted_move_order[ply][place - 1]);
}

// Puts move at the front of the four-entry best-move list: when it is in the list it leaves its
// place, else the last entry drops out.
inline void note_best_move(int *list, int move) {
  int k = 0;
  while (k < 3 && list[k] != move)
    k++;
  for (; k > 0; k--)
    list[k] = list[k - 1];
  list[0] = move;
}

// The child's variation behind move becomes the variation of this level.
inline void take_child_line(int level, int move) {
  pv[level][level] = move;
  for (int i = level + 1; i < pv_depth[level + 1]; i++)
    pv[level][i] = pv[level + 1][i];
  pv_depth[level] = pv_depth[level + 1];
}

// The best result of a node so far: its score, its place in the move order and the moves the
// table stores, best first.
struct NodeBest {
  int score = -INFINITE_EVAL;
  int place = 0;
  int moves[4];

  explicit NodeBest(const NodeMoves &node) { node.best_move_list(moves); }

  // Takes move, searched at place with new_score, as the node's best, with the child's variation.
  void take(int level, int move, int new_score, int new_place) {
    score = new_score;
    place = new_place;
    note_best_move(moves, move);
    take_child_line(level, move);
  }

  // The node's result once its moves are searched: the best move climbs the ply's order and,
  // when write is set, the result goes to the table with its bound.
  void store(int ply, int alpha, int beta, int remaining, int selectivity, bool write) const {
    promote_in_order(ply, place);
    if (write)
      add_hash_extended(0, score, moves, midgame_bound_flags(score, alpha, beta), remaining, selectivity);
  }
};
