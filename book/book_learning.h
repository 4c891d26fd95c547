// Learning finished games into the book: the positions of a game become nodes, the end of the
// line is solved, late positions are solved and earlier ones get their alternatives searched,
// and the values along the game's path are brought up to date.
#pragma once

// Adds one game: moves holds squares, black's positive and white's negative, without passes.
// Positions up to min_empties empty squares become nodes; with update_path the path is solved
// (exactly from full_solve_empties, win/loss/draw from wld_solve_empties empty squares),
// searched and negamaxed. A move that is not legal ends the program.
void add_new_game(int length, const short *moves, int min_empties, int full_solve_empties, int wld_solve_empties,
                  int update_path, int private_game);

// The adapter's learning call: moves are squares without passes; the game is appended to
// "learn.log", learnt as public with its whole path updated, and the book file rewritten. False
// when the file could not be written: the book in memory has learnt the game, the file has not.
bool full_learn_public_game(int length, const int *moves, int cutoff, int deviation_depth, int exact_depth,
                            int wld_depth);

// Learning a game collected move by move.
void set_learning_parameters(int depth, int cutoff);
void clear_stored_game();
void store_move(int index, int move);
int game_learnable(int finished, int length);
// Learns the stored game with the learning parameters and the solve depths this game's endgame
// searches reached; rewrites the book file when save is nonzero.
void learn_game(int length, int private_game, int save);
