// Building the Thor opening tree from the built-in table, and the two walks over it: the engine's
// opening choice and the position search's marking.
#include "thor_opening_tree.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/constants.h"
#include "engine/myrandom.h"
#include "thor_board.h"
#include "thor_database.h"
#include "thor_opening_list.h"
#include "thor_symmetry.h"

ThorTreeNode *thor_opening_tree = nullptr;

namespace {

constexpr int max_line = 60;

// Adding at the end of a deque does not move the existing elements, so the child, sibling and
// parent pointers between nodes stay valid while the tree grows. clear() frees an earlier tree.
std::deque<ThorTreeNode> tree_nodes;  // owns every node; a deque keeps their addresses

// A node for the position on the replay board.
ThorTreeNode *new_opening_node(ThorTreeNode *parent) {
  // The node is coded from the replay board, so the caller must have played the node's line on
  // thor_board first.
  std::uint32_t first[8], second[8];
  compute_thor_patterns(thor_board.data());
  compute_thor_primary_symmetries(first);
  compute_thor_secondary_symmetries(second);
  ThorTreeNode &node = tree_nodes.emplace_back();
  // A new node is undecided, has frequency 0 and has no children, and its child and sibling moves
  // are 0 until add_child sets them.
  node = ThorTreeNode{first[0], second[0], ThorUndecided, 0, 0, 0, 0, nullptr, nullptr, parent};
  return &node;
}

// Children are added at the end of the sibling chain, so they keep the table's order. The move to
// the first child is stored on the parent, and the move to any later child on the sibling before
// it.
void add_child(ThorTreeNode *parent, ThorTreeNode *child, int move) {
  if (parent->child == nullptr) {
    parent->child = child;
    parent->child_move = static_cast<std::int8_t>(move);
    return;
  }
  ThorTreeNode *last = parent->child;
  while (last->sibling != nullptr)
    last = last->sibling;
  last->sibling = child;
  last->sibling_move = static_cast<std::int8_t>(move);
}

// Squares of a move text such as "f5d6" written into line from place first; returns the end.
int parse_line(const char *text, int *line, int first) {
  int end = first;
  for (; text[0] != '\0' && text[1] != '\0' && end < max_line; text += 2)
    line[end++] = 10 * (text[1] - '0') + (text[0] - 'a' + 1);
  return end;
}

// which tells in the printed message which step failed: 1 while replaying the shared part of a
// line, 2 while playing its new moves.
void play_line_move(int square, int which) {
  if (play_thor_move(square) == 0)
    std::printf("This COULD happen (%d) in BUILD_THOR_OPENING_TREE\n", which);
}

// The sum is taken after the children are summed. A leaf keeps its table frequency, while an inner
// node is overwritten with its children's sum, even if a table line ended at that node.
int sum_opening_frequencies(ThorTreeNode *node) {
  if (node->child != nullptr) {
    node->frequency = 0;
    for (ThorTreeNode *child = node->child; child != nullptr; child = child->sibling)
      node->frequency += sum_opening_frequencies(child);
  }
  return node->frequency;
}

// The square the move leading to each child of node lies on, with the child.
template <typename Visit>
void for_each_child(const ThorTreeNode *node, Visit visit) {
  // The move to the first child comes from node, and the move to each later child from the child
  // before it.
  int move = node->child_move;
  for (const ThorTreeNode *child = node->child; child != nullptr; child = child->sibling) {
    visit(move, child);
    move = child->sibling_move;
  }
}

// depth is the number of moves from the root and n is the searched position's number of moves. A
// game's line that goes deeper than n passed through the node's ancestor at depth n, so a node
// below n takes its parent's answer.
void mark_opening_tree(ThorTreeNode *node, int depth, int n, const std::uint32_t *first, const std::uint32_t *second) {
  if (depth < n) {
    node->matching = ThorUndecided;
    node->matching_symmetry = 0;
  } else if (depth == n) {
    // Of the symmetries carrying the node onto the searched board, the smallest, as for games
    // matched by replay.
    int symmetry = 8;
    // Both codes must equal those of the same image t. The inverse of t is taken because t carries
    // the searched board onto the node.
    for (int t = 0; t < 8; t++)
      if (node->hash1 == first[t] && node->hash2 == second[t])
        symmetry = std::min(symmetry, thor_inverse_symmetry[t]);
    node->matching = symmetry < 8 ? ThorSamePosition : ThorDifferentPosition;
    node->matching_symmetry = symmetry < 8 ? symmetry : 0;
  } else {
    node->matching = node->parent->matching;
    node->matching_symmetry = node->parent->matching_symmetry;
  }
  for (ThorTreeNode *child = node->child; child != nullptr; child = child->sibling)
    mark_opening_tree(child, depth + 1, n, first, second);
}

struct OpeningWeights {
  int order[8];  // symmetries in random order
  std::uint32_t first[8];
  std::uint32_t second[8];
  int weight[100];  // by square of the searched board
};

// Each node at depth target counts under only one symmetry, the first in the random order that
// carries it onto the board, so equal images do not count its children twice. Each child's
// frequency is added to the square that its move maps to on the searched board. Several nodes at
// that depth can match when lines transpose, and each of them adds.
void accumulate_opening_children(const ThorTreeNode *node, int depth, int target, OpeningWeights &w) {
  if (depth < target) {
    for (const ThorTreeNode *child = node->child; child != nullptr; child = child->sibling)
      accumulate_opening_children(child, depth + 1, target, w);
    return;
  }
  for (int t : w.order)
    if (node->hash1 == w.first[t] && node->hash2 == w.second[t]) {
      for_each_child(
          node, [&](int move, const ThorTreeNode *child) { w.weight[thor_inverse_map[t][move]] += child->frequency; });
      return;
    }
}

void print_candidates(const OpeningWeights &w, int total) {
  std::vector<int> squares;
  for (int square = 11; square <= 88; square++)
    if (w.weight[square] > 0)
      squares.push_back(square);
  // Candidates are sorted by falling weight; stable_sort keeps equal weights in square order.
  std::stable_sort(squares.begin(), squares.end(), [&](int a, int b) { return w.weight[a] > w.weight[b]; });
  std::printf("%s:        ", "Thor database");
  for (std::size_t i = 0; i < squares.size(); i++) {
    std::printf("%c%c: %4.1f%%    ", column_letter(squares[i]), row_digit(squares[i]),
                100.0 * w.weight[squares[i]] / total);
    // The first line holds five entries after the label, and each later line six. A final newline
    // is printed unless the last entry already ended its line.
    if (i % 6 == 4)
      std::puts("");
  }
  if (squares.size() % 6 != 5)
    std::puts("");
}

}  // namespace

void build_thor_opening_tree() {
  tree_nodes.clear();
  reset_thor_board();
  thor_opening_tree = new_opening_node(nullptr);
  int line[max_line];
  // path[k] is the node reached after k moves of the current line. Because each entry shares its
  // first d moves with the line before it, path[0..d] and line[0..d-1] are still valid from that
  // line.
  ThorTreeNode *path[max_line + 1] = {thor_opening_tree};
  for (int i = 0; i < thor_opening_count; i++) {
    const ThorOpeningEntry &entry = thor_opening_list[i];
    const int d = entry.branch_depth;
    const int end = parse_line(entry.moves, line, d);
    // An entry with a negative depth, or with no move beyond its depth, adds nothing.
    if (d < 0 || end <= d)
      continue;
    reset_thor_board();
    // The board is replayed from the start for every entry, through move d, so that
    // new_opening_node codes the position after d + 1 moves. For example, after "f5d6c3", the
    // entry with depth 2 and moves "d3" makes f5 d6 d3 a new child of path[2].
    for (int k = 0; k <= d; k++)
      play_line_move(line[k], 1);
    path[d + 1] = new_opening_node(path[d]);
    add_child(path[d], path[d + 1], line[d]);
    for (int k = d + 1; k < end; k++) {
      play_line_move(line[k], 2);
      path[k + 1] = new_opening_node(path[k]);
      add_child(path[k], path[k + 1], line[k]);
    }
    path[end]->frequency = entry.frequency;
  }
  sum_opening_frequencies(thor_opening_tree);
}

const ThorTreeNode *find_thor_opening_node(const ThorGame &game) {
  const ThorTreeNode *node = thor_opening_tree;
  // A game starts at the root and goes down one child per move. The walk needs a tree, and it ends
  // at the game's last move or at the first move the tree lacks.
  for (int k = 0; node != nullptr && k < game.move_count; k++) {
    const int move = game.moves[k];
    // In the tree, white moves at odd places, and a game's white moves are negative. A sign that
    // does not match the place means the colours have shifted after a pass, so the walk stops
    // there.
    if ((move < 0) != (k % 2 == 1))
      break;
    const ThorTreeNode *next = nullptr;
    for_each_child(node, [&](int child_move, const ThorTreeNode *child) {
      if (next == nullptr && child_move == std::abs(move))
        next = child;
    });
    if (next == nullptr)
      break;
    node = next;
  }
  return node;
}

void match_opening_tree(int n, const std::uint32_t first_variants[8], const std::uint32_t second_variants[8]) {
  // Without a tree, nothing is marked.
  if (thor_opening_tree != nullptr)
    mark_opening_tree(thor_opening_tree, 0, n, first_variants, second_variants);
}

int choose_thor_opening_move(const int *board, int side_to_move, int echo) {
  int discs = 0;
  // With no pass, every move adds one disc, so black is to move exactly when the disc count is
  // even (4 at the start). side_to_move 0 with an odd count, or any other side with an even count,
  // therefore means a pass happened.
  for (int square = 11; square <= 88; square++)
    discs += is_playable_square(square) && (board[square] == BLACK_SQUARE || board[square] == WHITE_SQUARE);
  // A position reached through a pass, or no position at all, is never taken from the tree.
  if ((side_to_move == 0) == (discs % 2 == 1) || discs < 4 || thor_opening_tree == nullptr)
    return -1;
  OpeningWeights w{};
  std::iota(w.order, w.order + 8, 0);
  // This is a Fisher-Yates shuffle: seven swaps, each with a random place at or after j, give the
  // eight symmetries in random order.
  for (int j = 0; j < 7; j++)
    std::swap(w.order[j], w.order[j + std::labs(my_random()) % (8 - j)]);
  compute_thor_patterns(board);
  compute_thor_primary_symmetries(w.first);
  compute_thor_secondary_symmetries(w.second);
  // discs - 4 is the number of moves played, which is the depth in the tree of the nodes for this
  // position.
  accumulate_opening_children(thor_opening_tree, 0, discs - 4, w);
  const int total = std::accumulate(w.weight, w.weight + 100, 0);
  if (total == 0)
    return -1;
  // r is uniform in 0 to total - 1. The square whose running band holds r is chosen, so a square's
  // chance is its weight over total. For example, with weight 30 on d3 (34) and 10 on f6 (66), r
  // from 0 to 29 picks d3 and r from 30 to 39 picks f6.
  const int r = static_cast<int>(std::labs(my_random()) % total);
  if (echo)
    print_candidates(w, total);
  int running = 0;
  for (int square = 11; square <= 88; square++) {
    if (w.weight[square] > 0 && running <= r && r < running + w.weight[square])
      return square;
    running += w.weight[square];
  }
  return -1;
}

void print_opening_tree(const ThorTreeNode *node, int depth) {
  for_each_child(node, [depth](int move, const ThorTreeNode *child) {
    // "%*s" with an empty string prints 2 * depth spaces of indent.
    std::printf("%*s%c%c    %d\n", 2 * depth, "", column_letter(move), row_digit(move), child->frequency);
    print_opening_tree(child, depth + 1);
  });
}
