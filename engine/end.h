// The endgame solver's entry.
#pragma once

#include "eval_info.h"

// The move to play for side (which must have a legal move), solved for win, loss or draw only
// when wld is 1. The evaluation goes to eval_info and root_eval.
int end_game(int side, int wld, int force_echo, int allow_book, int komi, EvaluationType *eval_info);

// Per-game set-up of the solver.
void setup_end();
