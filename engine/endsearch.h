// The upper levels of the endgame solver: an alpha-beta search on the engine board with the
// transposition table, move ordering by shallow midgame searches and mobility, and optional
// multi-prob-cut, handing over to the bitboard searches at 12 empty squares.
//
// Scores are final disc differences in whole discs for the side to move; SEARCH_ABORTED after a
// stop (clock or call-back). selectivity 0 is an exact search, 1 to 9 ever more selective.
#pragma once

#include <array>

// [disks_played][shallow search depth]: how far (1/128 disc) a move's shallow score must exceed
// alpha to count as a likely cutoff. Built by build_ordering_tables.
extern int ordering_threshold[61][64];

// [disks_played]: weight of one opponent move in the ordering values. Built by build_ordering_tables.
extern int ordering_mobility_factor[61];

// [selectivity]: width of the multi-prob-cut window in standard deviations.
extern const std::array<double, 10> end_cut_width;

// The best move found so far at level 0 of the running or last search.
extern int root_best_move;

// Fills ordering_threshold and ordering_mobility_factor from the probe statistics.
void build_ordering_tables();

// Searches the engine board for side at ply level below the root; max_depth is the root's number
// of empty squares. *selective_cutoff becomes 1 when the result rests on a selective cut.
int endgame_search(int level, int max_depth, int side, int alpha, int beta, int selectivity, int *selective_cutoff,
                   int pass_legal);

// endgame_search with the window clamped to (-64, 64).
int clamped_endgame_search(int level, int max_depth, int side, int alpha, int beta, int selectivity, int pass_legal);

// Solves a position of at most 12 empty squares with the bitboard searches; the empty list must
// have been built from board.
int bitboard_solve(const int *board, int alpha, int beta, int side, int empties, int diff, int pass_legal);

// Brings move to the front of the best-move list of four (from position when it was listed there).
void note_best_move(int *list, int move, int position, int *count);
