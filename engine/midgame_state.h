// State shared by the source files of the midgame search.
#pragma once

#include "constants.h"

struct MidgameState {
  int hash_read = 1;    // look positions up in the transposition table
  int hash_write = 1;   // store results in it
  int abort_check = 1;  // a used-up move time may stop the deepening
  int abort_flag = 0;   // set once the move time is used; the driver starts no deeper search
  int perturbation_on = 1;
  int amplitude = 0;               // root noise amplitude, 1/128 disc
  int perturbation[100] = {};      // [square]: root noise of moves to that square
  int move_tries = 0;              // moves tried modulo 64, for the polls
  int shallow_best_move = 0;       // best move of the last shallow_tree_search; PASS_MOVE at a finished game
  int root_best_move = PASS_MOVE;  // best root move so far
  int places[64][64] = {};         // [ply]: positions in sorted_move_order[ply] of the listed moves
};

extern MidgameState midgame_state;
