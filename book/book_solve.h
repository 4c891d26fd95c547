// Solving book positions exactly or for win, loss or draw, and keeping a solved result in a node.
#pragma once

#include <optional>

#include "book_nodes.h"

// Solves the position on the engine board for side (which has a legal move), exactly or (wld) for
// win, loss or draw only. Returns black's final disc difference; none when the solve was stopped
// (by the clock or the call-back) before it proved its result.
std::optional<int> solve_book_position(int side, int wld);

// Stores a solved result, black's final disc difference, as both of the node's values and adds
// the flag; a difference no game can end with is not stored (false).
bool store_solved_result(BookNode &book_node, int difference, int flag);
