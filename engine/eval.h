// The static evaluation: the pattern evaluation of a position and the score of a finished game.
#pragma once

#include "constants.h"

// The position on the engine board scored for side_to_move (0 black, 2 white), in 1/128 disc:
// the stage constant plus one table entry per pattern instance, summed in 16 bits.
int pattern_evaluation(int side_to_move);

// The same from the pattern indices that the moves keep (kept_board.h): the form the searches
// use, valid once sync_kept_board has run for the board they search.
int kept_pattern_evaluation(int side_to_move);

// The final score of the position for side_to_move: MIDGAME_WIN plus the disc difference with
// the empty squares given to the winner, negative for a loss, 0 for a draw. Counts an evaluation.
int terminal_evaluation(int side_to_move);

// Starts the evaluation for a new game (it keeps no per-game state).
void init_eval();

// The evaluation module's experimental switch; no evaluation consults it.
void toggle_experimental(int flag);
int experimental_eval();
