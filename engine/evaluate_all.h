// The evaluation of every legal move for the front-end: book moves from the book, the others by
// searching the opponent's replies at growing depths, so that the list improves while it runs.
#pragma once

#include "eval_info.h"

// One evaluated move.
struct ScoredMoveType {
  EvaluationType eval;  // from the view of the side that plays the move
  int side;
  int move;
  int pv_depth;  // number of moves in pv
  int pv[60];    // the expected line, the move itself first
};

// Scores every legal move of side (book moves only with book_only); returns the best move, or -1
// when book_only finds no book move. mid, exact and wld as for compute_move.
int extended_compute_move(int side, int book_only, int use_book, int mid, int exact, int wld);

// The number of moves evaluated so far, and a copy of entry index.
int get_evaluated_count();
ScoredMoveType get_evaluated(int index);

// Solves the given move of side and the position's best move, exactly with exact_flag and for win,
// loss or draw otherwise: entry 0 is the best move, and entry 1 the given one when it differs.
void perform_extended_solve(int side, int move, int use_book, int exact_flag);
