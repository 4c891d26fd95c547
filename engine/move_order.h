// The order in which moves are generated and tried at each ply, and small routines over the
// per-ply move lists: sorting by score, selecting, floating a move to the front, counting discs.
#pragma once

#include <array>

// The initial order of every ply: corners first, the squares next to corners last.
inline constexpr std::array<int, 60> position_list = {11, 18, 81, 88, 13, 16, 31, 38, 61, 68, 83, 86, 33, 36, 63,
                                                      66, 14, 15, 41, 48, 51, 58, 84, 85, 34, 35, 43, 46, 53, 56,
                                                      64, 65, 24, 25, 42, 47, 52, 57, 74, 75, 23, 26, 32, 37, 62,
                                                      67, 73, 76, 12, 17, 21, 28, 71, 78, 82, 87, 22, 27, 72, 77};

// [ply][place]: the squares in the order the generator examines them at each ply (disks_played);
// places 0..59 are used. Reset by setup_search, reordered by the searches.
extern int sorted_move_order[64][64];

// [ply]: 1 once the row of that ply has taken over the order of an earlier ply this game (a search
// may target ply 61, one past the last move).
extern int list_inherited[64];

// [ply][square]: the latest score of each move at that ply, set by the searches.
extern int evals[61][128];

// Gives every ply the initial order and clears the inheritance marks and the negation flag.
void setup_search();

// Once per game for each ply: takes over the row of the nearest earlier ply of the same parity
// that has inherited.
void inherit_move_lists(int ply);

// Moves occupied squares beyond place 23 of the ply's row behind the empty ones.
void reorder_move_list(int ply);

// Sorts the first count moves of the current ply's move list by evals, best first, stably.
void sort_moves(int count);

// Swaps the best-scored move among places first..count-1 of the current list into place first.
int select_move(int first, int count);

// Moves the move to the front of the first count entries of the current list; 0 when absent.
int float_move(int move, int count);

// Number of squares of the board holding colour.
int disc_count(int colour);
