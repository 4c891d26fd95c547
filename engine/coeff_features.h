// Classic evaluation features written as pattern-table entries: the disc count, which is the
// whole evaluation of a full board, and the edge, corner and X-square weights of table 0.
#pragma once

#include <cstdint>

// The share of the disc difference that the discs of index contribute in table (1/128 disc,
// from the side to move's view): each disc counts 1 / (instances containing its square), so the
// 46 instances of a full board add up to 128 times the disc difference, up to rounding.
std::int16_t disc_count_entry(int table, int index);

// Fills the eleven tables of a stage (STAGE_ENTRY_COUNT entries) with disc_count_entry.
void fill_disc_count_tables(std::int16_t *entries);

// The term of the edge pattern (table 0) index for the given weights in discs: every edge square
// other than the corners counts edge, each corner corner / 2 and each X-square next to an empty
// corner x_square / 2, positive for the side to move's discs and negative for the opponent's
// (corners and X-squares lie in two edge instances each). Each step is truncated toward zero, so
// the result is a whole number of 1/128 discs.
double edge_feature_term(int index, double edge, double corner, double x_square);
