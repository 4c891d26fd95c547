// The board picture of the engine log: the board, the players with their clocks, evaluations
// and disc counts, and the move columns.
#pragma once

#include <cstdio>

// Writes the picture of position (a 100-cell board) with side to move; the three switches add
// the move columns, the clocks and the evaluations.
void display_board(std::FILE *stream, const int *position, int side, int show_moves, int show_times, int show_evals);

// The picture's data: player names (copied), clocks in seconds, evaluations in discs, and the
// current row of the move columns (the columns come from black_moves and white_moves).
void set_names(const char *black_name, const char *white_name);
void set_times(int black_seconds, int white_seconds);
void set_evals(double black_eval, double white_eval);
void set_move_list(const int *black_list, const int *white_list, int row);
