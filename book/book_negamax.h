// The negamax of the book: every node's two values recomputed from its book children and its
// best alternative, with results proven where the children prove them.
#pragma once

// Recomputes the values of the whole book.
void minimax_tree();

// The negamax of one node whose position is on the engine board; black_score and white_score
// receive the values it passes to its parent (proven draws adjusted by the draw mode).
void negamax_node(int node_number, int *black_score, int *white_score);
