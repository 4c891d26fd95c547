// Move generation on the engine board, and making and taking back moves with the bookkeeping of
// plies, disc counts and position keys.
#pragma once

#include <cstdint>

// [cell][i]: the offsets of move_offset whose bit is set in dir_mask[cell], in move_offset order,
// ended by 0. Rows of playable squares only; built by init_moves.
extern int flip_direction[100][16];

// [cell]: the start of row cell of flip_direction.
extern int *first_flip_direction[100];

// [ply][i]: the legal moves generated at that ply, ended by -1.
extern int move_list[64][64];

// [ply]: the number of moves in that row of move_list.
extern int move_count[64];

// [ply]: the next place of sorted_move_order[ply] the generator examines.
extern int ply_sweep_index[64];

// [ply]: the number of discs flipped by the move made at that ply.
extern int ply_flip_count[64];

// [colour][ply]: the disc count of black (row 0) and white (row 2) at each ply; row 1 unused.
extern int piece_count[3][64];

// [ply]: hash1 and hash2 as they were before the move made at that ply.
extern std::uint32_t hash_stored1[64];
extern std::uint32_t hash_stored2[64];

void init_moves();

// 1 when a disc of mover placed at square of the 100-cell position would flip at least one disc
// of opponent; the square is not tested for emptiness.
int AnyFlips_compact(const int *position, int square, int mover, int opponent);

// AnyFlips_compact on the engine board against 2 - side.
int generate_specific(int square, int side);

// 1 when square is a playable empty square where side flips at least one disc.
int valid_move(int square, int side);

// The next legal move of side at the current ply in sorted_move_order, or -1 when the sweep is done.
int generate_move(int side);

// Fills move_list and move_count at the current ply with every legal move of side.
void generate_all(int side);

// generate_all for the side to move; when it has no move it passes: side becomes the opponent,
// whose moves are generated. False when neither side can move (the game is over).
bool generate_for_mover(int &side);

// The number of legal moves of side, stopping once empties empty squares have been seen.
int count_all(int side, int empties);

// 1 when either colour has a legal move; leaves white's moves in the current move list.
int game_in_progress();

// Plays the move; returns the number of discs flipped, 0 (and nothing changed) for an illegal move.
// With update_keys nonzero hash1/hash2 follow the move.
int make_move(int side, int square, int update_keys);
int make_move_no_hash(int side, int square);

// Take back the last move of the matching make routine; side and square must be that move's.
void unmake_move(int side, int square);
void unmake_move_no_hash(int side, int square);

// Console input of a move for side, as a square number ("34") or in letters ("d3").
int get_move(int side);
