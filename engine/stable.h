// Stable discs: discs that no sequence of moves can flip, found from edge tables, a cheap
// whole-board rule and a bounded search.
#pragma once

#include <array>

#include "bitboard.h"

// ternary_of_bits[v]: the base-3 number with digit 1 at every set bit of v (sum of 3^j).
extern const std::array<int, 256> ternary_of_bits;

// Indexed by edge configuration 0..6560 (base-3 digit j = cell code of edge square j: 0 black,
// 1 empty, 2 white; 3280 is the empty edge). Filled by init_stable.
// edge_stability_mask: bit j set when edge square j holds a disc no play on the edge can flip.
extern int edge_stability_mask[6561];
// The stable black / white discs of the edge, corners counting 1 and other squares 2.
extern int edge_black_weight[6561];
extern int edge_white_weight[6561];

// Edge configurations of row 1, row 8, column a and column h left by the last count_edge_stable.
extern int row1_index;
extern int row8_index;
extern int col_a_index;
extern int col_h_index;

// The stable discs found by the last count_stable for black, resp. white.
extern BoardBits last_black_stable;
extern BoardBits last_white_stable;

// Builds the edge tables.
void init_stable();

// Stable discs of colour (0 or 2, holding the own set) on the four edges; stores the edge indices.
int count_edge_stable(int colour, unsigned int own_high, unsigned int own_low, unsigned int other_high,
                      unsigned int other_low);

// Stable discs of colour by the cheap whole-board rule; must follow count_edge_stable for the
// same position. Stores the set in last_black_stable or last_white_stable.
int count_stable(int colour, unsigned int own_high, unsigned int own_low, unsigned int other_high,
                 unsigned int other_low);

// Marks (marks[s] = 1) every stable disc of the 100-cell board, side to move side; all 64 squares
// when a colour has no disc.
void get_stable(const int *board, int side, int *marks);
