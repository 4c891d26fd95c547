// The board picture of the engine log: the board, the players with their clocks, evaluations
// and disc counts, and the move columns.
#pragma once

#include <cstdio>

// Writes the picture of position (a 100-cell board) with side to move; the switches add the move
// columns and the clocks (no evaluations are kept, so show_evals adds nothing).
void display_board(std::FILE *stream, const int *position, int side, int show_moves, int show_times, int show_evals);

// The picture's data: clocks in seconds and the current row of the move columns (the columns
// come from black_moves and white_moves).
void set_times(int black_seconds, int white_seconds);
void set_move_list(const int *black_list, const int *white_list, int row);
