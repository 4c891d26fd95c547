// Weighted count of a side's legal moves among the listed empty squares.
#pragma once

#include <array>
#include <cstdint>

#include "endlist.h"

// Two halves of 128 weights indexed by square (a move counts about 128): half 1 for squares whose
// region bits meet the caller's mask, half 0 for the others.
extern const std::array<std::array<int, 128>, 2> mobility_weight;

// The weighted number of moves of the mover (my) against the opponent (opp) over the squares of
// the list starting at list; returns the partial sum as soon as it exceeds cutoff.
int WeightedMobility(const EmptySquareNode *list, int region_mask, unsigned int my_high, unsigned int my_low,
                     unsigned int opp_high, unsigned int opp_low, int cutoff);
