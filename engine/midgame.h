// The midgame search: fail-soft principal-variation alpha-beta with the transposition table,
// ordering by shallow searches, multi-prob-cut and a little noise at the root.
#pragma once

#include "eval_info.h"

// The node count at the last call-back to the front-end; shared with the endgame solver.
extern double last_panic_check;

// The score of the last middle_game (and of the endgame solver's last search).
extern int root_eval;

// Nodes between two call-backs to the front-end during a midgame search.
constexpr double MIDGAME_POLL_NODES = 100000.0;

// Starts a game: table use on, stored scores forgotten, new root noise.
void setup_midgame();

// Draws the root noise of each square (all 0 with the noise switched off or amplitude 0).
void calculate_perturbation();

// Searches the position on the board for side to depth; fills eval_info and pv, returns the
// best move. update keeps the score for later averaging over odd and even depths.
int middle_game(int side, int depth, int update, EvaluationType *eval_info);

// The searches, from ply level below the root with leaves at ply max_depth and window
// (alpha, beta); use_hash enables the table, use_mpc multi-prob-cut, pass_legal a pass here.
int root_tree_search(int level, int max_depth, int side, int alpha, int beta, int use_hash, int use_mpc,
                     int pass_legal);
int tree_search(int level, int max_depth, int side, int alpha, int beta, int use_hash, int use_mpc, int pass_legal);

// The last two plies: no variation kept; the best move is remembered for the caller.
int shallow_tree_search(int level, int max_depth, int side, int alpha, int beta, int use_hash, int pass_legal);

// Depth 1: the best static score among the moves after which the opponent cannot win within
// two plies (any move when there is none).
int one_ply_fallback_search(int side);

// Switches: table reads and writes; stopping the deepening once the move time is used; the noise.
void toggle_midgame_hash_usage(int allow_read, int allow_write);
void toggle_midgame_abort_check(int flag);
void set_midgame_abort();
void clear_midgame_abort();
int is_midgame_abort();
void toggle_perturbation_usage(int flag);

// Noise amplitude in 1/128 disc.
void set_perturbation(int amplitude);
