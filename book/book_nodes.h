// The opening book's positions: the node record, the growable node array and the open-addressing
// hash index on the key pair, with the score and flag conventions every book module shares.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/constants.h"

// One book position. Scores are from black's point of view in 1/128 disc, or a solved result
// (solved_score). The side to move is in the flags; alt_move is a square of the canonical form.
struct BookNode {
  std::int32_t hash_val1;
  std::int32_t hash_val2;
  std::int16_t black_value;  // value with proven draws counted as black counts them
  std::int16_t white_value;  // value with proven draws counted as white counts them
  std::int16_t alt_move;     // best move leaving the book; NO_ALTERNATIVE or BOOK_EXHAUSTED
  std::int16_t alt_score;    // its value, UNSET_SCORE when not evaluated
  std::uint16_t flags;
};

// Node flags; bits 10-15 hold the depth of the search that last evaluated the alternative.
constexpr int NODE_BLACK_MOVES = 1;
constexpr int NODE_WHITE_MOVES = 2;
constexpr int NODE_WLD_SOLVED = 4;
constexpr int NODE_UNVISITED = 8;
constexpr int NODE_EXACT_SOLVED = 16;
constexpr int NODE_PRIVATE = 32;
constexpr int NODE_SOLVED = NODE_WLD_SOLVED | NODE_EXACT_SOLVED;
constexpr int NODE_RESERVED_BITS = 0x3C0;  // bits 6-9, always 0
constexpr int NODE_DEPTH_SHIFT = 10;
constexpr int NODE_DEPTH_MASK = 0xFC00;

// Scores: UNSET_SCORE marks a value not computed; a solved result of d discs (empty squares to the
// winner) is SOLVED_WIN + d for black, d - SOLVED_WIN for white, 0 for a draw.
constexpr int UNSET_SCORE = 9999;
constexpr int SOLVED_WIN = BOOK_SOLVED_WIN;  // the engine reads such results in book moves' records

// alt_move values that are not squares.
constexpr int NO_ALTERNATIVE = -1;  // not searched yet
constexpr int BOOK_EXHAUSTED = -2;  // every legal move leads into the book

// Nodes added to the array each time it is full.
constexpr int NODE_GROWTH = 50000;

constexpr int solved_score(int disc_difference) {
  return disc_difference > 0 ? SOLVED_WIN + disc_difference : (disc_difference < 0 ? disc_difference - SOLVED_WIN : 0);
}

// True for a proven result (a win or loss; draws are 0 and need the solved flags).
constexpr bool is_proven_result(int score) { return score >= SOLVED_WIN || score <= -SOLVED_WIN; }

// The disc difference of a proven result, the score itself otherwise.
constexpr int strip_solved(int score) {
  return score >= SOLVED_WIN ? score - SOLVED_WIN : (score <= -SOLVED_WIN ? score + SOLVED_WIN : score);
}

// The most discs a game can be won by.
constexpr int LARGEST_DIFFERENCE = 64;

// What a node's black or white value can be: UNSET_SCORE, a score within the board, a draw a side
// avoids (AVOIDED_DRAW, book_settings.h) or a solved result within the board; a solved node holds
// a solved result or a draw only.
bool is_possible_node_value(int value, bool solved);

// What an alternative's score can be: UNSET_SCORE or a score within the board.
bool is_possible_alternative_score(int score);

// Forgets the node's values that no position can have (a damaged or mis-written book): they
// become unknown, so that the next negamax or learning computes them again, and a solved mark
// without a possible result goes. True when anything was forgotten.
bool forget_impossible_values(BookNode &book_node);

// The number of nodes that hold values forget_impossible_values would forget.
int count_impossible_nodes(const std::vector<BookNode> &nodes);

// True when the node's values are known (a node whose value is UNSET_SCORE has none yet).
constexpr bool has_value(const BookNode &book_node) {
  return book_node.black_value != UNSET_SCORE && book_node.white_value != UNSET_SCORE;
}

// The book: node[0 .. book_size - 1] in use (node 0 is the start position), node.size() is the
// capacity; book_index holds node numbers or -1 and is at most 0.8 full.
struct BookTable {
  std::vector<BookNode> node;
  int book_size = 0;
  int node_capacity = 0;
  std::vector<int> book_index;
  int book_index_size = 0;
};

// The program's one book, written by this module, the readers and the learning code.
extern BookTable book;

// Appends a node with unset scores and no alternative; returns its number.
int new_book_node(int hash_val1, int hash_val2, int flags);

// The index slot of the key pair (its entry is the node or -1), or -1 when there is no index.
int find_book_slot(int hash_val1, int hash_val2);

// The node of the engine board's position, or -1; orientation receives the board's orientation.
int find_current_node(int *orientation);

// The node reached by a legal move of side on the engine board, or -1; the board is unchanged.
int find_child_node(int side, int move);

// Resizes the node array (and enlarges the index when it would pass 0.8 full).
void set_node_capacity(int capacity);
void grow_node_capacity();

// Makes an index of 2 * n slots and indexes every node.
void create_book_index(int n);
void rebuild_book_index();
void index_book_node(int node_number);

// Releases the index (no slots).
void empty_book_index();

// No nodes and no node array.
void start_book_tree();

int get_node_level(int node_number);
void set_node_level(int node_number, int depth);
void clear_node_level(int node_number);

// 0 (black) or 2 (white): the side to move of a node.
int node_side_to_move(const BookNode &book_node);

// The node's best alternative as a square of the board in the given orientation, or -1 when it
// has none.
int alternative_on_board(const BookNode &book_node, int orientation);
