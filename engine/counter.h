// Node counters that count past 2^32 with a 32-bit increment in the inner loops.
#pragma once

// A count of hi * 100,000,000 + lo. Searches add 1 to lo; a normalised counter has lo <= 99,999,999.
struct NodeCounter {
  unsigned int hi;
  unsigned int lo;
};

// Positions searched and static evaluations made in the current search.
extern NodeCounter nodes;
extern NodeCounter evaluations;

void reset_counter(NodeCounter *counter);

// Carries whole hundreds of millions from lo into hi.
void adjust_counter(NodeCounter *counter);

// Normalises the counter and returns its value.
double counter_value(NodeCounter *counter);

// Adds term to sum and normalises the sum.
void add_counter(NodeCounter *sum, NodeCounter term);
