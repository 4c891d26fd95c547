// The Thor position search: every loaded game that the filters keep and that passes through a
// position, under any of the eight symmetries, listed in the current sort order, with statistics
// over the matches (results, black's average and median disc count, next moves and how they scored).
#pragma once

#include <cstdio>

struct ThorGame;

// The summary of one match.
struct ThorGameInfo {
  const char *black_name;
  const char *white_name;
  const char *tournament;
  int year;
  int black_actual_score;   // black's recorded disc count
  int black_perfect_score;  // black's recorded perfect-play score
};

// Searches the position: board of 100 cells in the engine's cell codes (squares 11..88 read),
// side to move 0 black or 2 white. The results stay until the next search.
void database_search(const int *board, int side_to_move);

int get_match_count();
int get_black_win_count();
int get_draw_count();
int get_white_win_count();
double get_black_average_score();
int get_black_median_score();

// Matches whose next move, on the searched board, is the square; and the share of points the side
// to move scored with it (1 win, 0.5 draw), 0.0 when no match played it.
int get_move_frequency(int square);
double get_move_win_rate(int square);

// Match i (0 first); out of range: empty names, year 0, both scores 32.
ThorGameInfo get_thor_game(int index);

// Moves of match i, -1 for an i out of range.
int get_thor_game_move_count(int index);

// Move k of match i as a square of the searched board; -1 when i or k is out of range.
int get_thor_game_move(int index, int move_index);

// The moves of match i as played from the standard start position (room for 60); count 0 for an i
// out of range.
void get_thor_game_moves(int index, int *move_count, int *moves);

// Prints the first min(match count, limit) matches; returns how many.
int print_thor_matches(std::FILE *stream, int limit);

void print_thor_game(std::FILE *stream, const ThorGame &game, int display_moves);

// Forgets the match array and every result (module set-up).
void reset_thor_search();
