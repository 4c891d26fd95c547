// The principal variation (the expected line of play): its completion into a line with explicit
// passes, its extension from the transposition table, and the pondered move.
#pragma once

// [ply][i]: the best line found from ply p of the search, in entries p .. pv_depth[p] - 1.
extern int pv[64][64];
extern int pv_depth[64];

// Row 0 of pv with a -1 for every pass, and its length; built by complete_pv.
extern int full_pv[120];
extern int full_pv_depth;

void clear_pv();

// Copy row 0 of pv and its length out and back.
void store_pv(int *destination, int *count);
void restore_pv(const int *source, int count);

// Builds full_pv from row 0 of pv played from the board with side to move; a line that cannot be
// played even with a pass in between is a fatal error.
void complete_pv(int side);

// Rebuilds row 0 of pv: its first move, then the first move of each following position's table
// entry (reverse keys when mode is nonzero) whose flags share a bit with flags and whose
// selectivity is at most selectivity_limit, until both sides pass.
void hash_expand_pv(int side, int mode, int flags, int selectivity_limit);

// The move being pondered, 0 when none.
void set_ponder_move(int move);
void clear_ponder_move();
int get_ponder_move();
