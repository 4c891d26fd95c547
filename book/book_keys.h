// Position keys of the opening book: the eight symmetries of the board and the key pair shared
// by the eight images of a position, with the orientation that turns the board into its
// canonical form.
#pragma once

// book_symmetry[k][cell]: the square that symmetry k sends the playable square cell to (0 for
// every other cell). k: 0 identity, 1 mirror left-right, 2 half turn, 3 mirror top-bottom,
// 4 mirror in a1-h8, 5 quarter turn, 6 mirror in a8-h1, 7 quarter turn the other way.
// book_symmetry_inverse[k] undoes book_symmetry[k]. Filled by init_book_symmetries.
extern const int *book_symmetry[8];
extern const int *book_symmetry_inverse[8];

// line_keys[t][row][code]: key t (0 first, 1 second of the pair) of row 0..7 (from the top)
// holding the base-3 row code (empty 0, black 1, white 2; column c weighted 3^(c - 1)).
// Drawn by init_book_keys.
extern int line_keys[2][8][6561];

// Fills both symmetry tables and checks that every inverse undoes its map.
void init_book_symmetries();

// Draws line_keys from the engine's generator seeded with 0 (the keys stored in book files
// depend on this order), and empties the book's hash index.
void init_book_keys();

// The key pair (each in 0 .. 2^31 - 1, except -2^31 which has no positive counterpart) and the
// orientation of the engine board. A square q of the board is square book_symmetry[orientation][q]
// of the canonical form. Needs the line tables of init_patterns.
void get_hash(int *hash_val1, int *hash_val2, int *orientation);
