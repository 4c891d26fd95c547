// Searching the best move out of the book for book positions (their alternatives), and the
// validation that searches every alternative still missing.
#pragma once

#include <optional>

#include "book_nodes.h"

// Searches the alternative of the node whose position is on the engine board; the caller has
// generated the moves of the node's side to move. Nodes already searched deep enough, and those
// with an alternative whose values lie outside the eval and negamax spans, are left alone. False
// when the search was stopped (by the clock or the call-back): the node is then left as it was.
bool evaluate_book_node(int node_number);

// Iterative-deepening search of the moves in list (count entries) for side to depth (at least 1),
// with multi-prob-cut when selective; the best move ends up first in the list. Returns the score
// for side within the board's range: the mean of the last pass and a search of the best move one
// ply deeper; none when a search was stopped.
std::optional<int> book_midgame_search(int depth, int selective, int side, int *list, int count);

// True when the running search has been told to stop, by the clock or by the call-back: its
// values are then meaningless and must not be kept.
bool book_search_stopped();

// Searches the missing alternatives of unsolved nodes, at most batch_limit; returns how many.
int validate_tree();

// True for an unsolved node with no searched alternative that may still have one.
bool lacks_alternative(const BookNode &book_node);
