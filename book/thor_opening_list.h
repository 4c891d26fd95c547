// The built-in table of opening lines with frequencies from which the Thor opening tree is built.
#pragma once

// One line of the table: the previous entry's line cut after branch_depth moves, followed by the
// moves of the text ("f5f6d3"); the frequency belongs to the line's last move. Lines are listed
// depth first and every line begins with f5.
struct ThorOpeningEntry {
  int branch_depth;
  int frequency;
  const char *moves;
};

extern const ThorOpeningEntry thor_opening_list[];
extern const int thor_opening_count;
