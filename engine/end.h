// The endgame solver's entry: solved book moves, selective searches of rising precision, then the
// exact or win/loss/draw solve under the clock; per-game set-up and the earliest solves.
#pragma once

#include <array>

#include "eval_info.h"

// [selectivity]: the confidence reported for a selective result.
extern const std::array<double, 10> selective_confidence;

// The move to play for side (which must have a legal move): wld 1 solves for win, loss or draw
// only; force_echo prints the status line at the end; allow_book lets the book answer and seed the
// table; komi does not change the result. The evaluation goes to eval_info and root_eval.
int end_game(int side, int wld, int force_echo, int allow_book, int komi, EvaluationType *eval_info);

// Per-game set-up of the solver (forgotten move memory, earliest solves, ordering tables).
void setup_end();

// The largest numbers of empty squares at which a win/loss/draw (or exact) solve finished this game.
int get_earliest_wld_solve();
int get_earliest_full_solve();

// Switches the solver's status reports during its searches (on at every new game); the reports of
// a book answer and of a finished exact solve are always made.
void set_output_mode(int mode);

// Writes the solver's status line for eval with empties squares left; the line is rebuilt from the
// table entries whose flags share a bit with flags and whose selectivity is at most the limit.
void show_endgame_status(int empties, int side, int selectivity_limit, int flags, const EvaluationType *eval);

// Replaces row 0 of pv with the whole exact line from the current position to the end of the game.
void complete_endgame_pv(int side, int selectivity);
