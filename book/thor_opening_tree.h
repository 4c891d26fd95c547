// The Thor opening tree: the built-in opening lines with their frequencies as a tree of positions.
// The engine plays openings from it, and the position search decides in one pass over it whether
// every game whose line runs through the tree reaches the searched position.
#pragma once

#include <cstdint>

struct ThorGame;

// Match states of a node, set by match_opening_tree.
enum ThorMatchState {
  ThorUndecided = 0,  // the node lies above the searched depth
  ThorSamePosition = 1,
  ThorDifferentPosition = 2,
};

// One position of the tree. A node does not hold the move that leads to it: its parent holds the
// move to its first child and each child the move to its next sibling.
struct ThorTreeNode {
  std::uint32_t hash1;    // first position code
  std::uint32_t hash2;    // second position code
  int matching;           // a ThorMatchState
  int frequency;          // a leaf: its line's frequency; an inner node: the sum over its children
  int matching_symmetry;  // with ThorSamePosition: carries the node's squares onto the searched board
  std::int8_t child_move;
  std::int8_t sibling_move;
  ThorTreeNode *child;
  ThorTreeNode *sibling;
  ThorTreeNode *parent;
};

// The root: the start position. Null until the tree is built.
extern ThorTreeNode *thor_opening_tree;

// Builds the tree from the built-in table (module set-up); drops an earlier tree.
void build_thor_opening_tree();

// The deepest node on the game's line: from the root, the child of the game's next move for as
// long as the game played it with the colour the tree's line has (a pass ends the walk).
const ThorTreeNode *find_thor_opening_node(const ThorGame &game);

// Marks every node for a search at depth n of the position whose eight image codes are given:
// nodes above depth n undecided, at depth n same or different position, below it as their parent.
void match_opening_tree(int n, const std::uint32_t first_variants[8], const std::uint32_t second_variants[8]);

// A move from the tree for the position (100 cells in the engine's cell codes, side 0 black or 2
// white), drawn with the frequencies as weights; -1 when the tree offers none. With echo the
// candidates are printed first.
int choose_thor_opening_move(const int *board, int side_to_move, int echo);

// Prints the subtree below node, one line per child: indent, move, frequency.
void print_opening_tree(const ThorTreeNode *node, int depth);
