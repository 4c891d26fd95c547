// The game driver: the engine's one entry for choosing a move, from the opening sources or by
// iterative-deepening search, with the record of the decision in the engine log.
#pragma once

#include "eval_info.h"

// Chooses the move of side on the engine board and returns it (-1 for a pass); eval_info gets its
// evaluation from side's view and pv the expected line. update: a real move of the game; timed:
// play on the clock with time_left and increment seconds; mid, exact and wld: the midgame depth and
// the numbers of empty squares from which the endgame is solved exactly or for win/loss/draw.
int compute_move(int side, int update, int time_left, int increment, int timed, int use_book, int mid, int exact,
                 int wld, int search_forced, EvaluationType *eval_info);

// The depth of the running or last search (one more while a prefix move is set) and its node count.
void get_search_statistics(int *max_depth, double *node_count);

// Copies the principal variation, the prefix move first, into destination (at most capacity
// moves); returns the number copied.
int get_pv(int *destination, int capacity);

// Thinks on the opponent's time: side is the opponent of the engine, to move.
void ponder_move(int side, int use_book, int mid, int exact, int wld);

// The move searched in front of the position (the evaluation of all moves and pondering set it),
// 0 when none: it is reported as one more ply and put in front of the variation.
void set_prefix_move(int move);

// Raises the reported depth by one (at the end of the evaluation of all moves).
void raise_reported_depth();

// Forgets the reported depth and the endgame solver's use for either side (at a new game).
void reset_game_driver();
