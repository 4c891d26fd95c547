// The built-in opening tree: the table's form, the tree built from it and the engine's opening
// choice from it.
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "book/thor_opening_list.h"
#include "engine/myrandom.h"
#include "thor_test_support.h"

namespace thor_test {
namespace {

using ThorOpeningTree = ThorTest;

// The move into a child is stored one step back. The first child's move is the parent's
// child_move, and each later child's is the previous sibling's sibling_move, so the loop carries
// the move one child ahead.
std::vector<int> children_moves(const ThorTreeNode &node) {
  std::vector<int> moves;
  int move = node.child_move;
  for (const ThorTreeNode *child = node.child; child != nullptr; child = child->sibling) {
    moves.push_back(move);
    move = child->sibling_move;
  }
  return moves;
}

// This uses the same walk as children_moves and returns nullptr when no child is reached by the
// square.
const ThorTreeNode *child_of(const ThorTreeNode &node, const std::string &square) {
  int move = node.child_move;
  for (const ThorTreeNode *child = node.child; child != nullptr; child = child->sibling) {
    if (move == parse_square(square))
      return child;
    move = child->sibling_move;
  }
  return nullptr;
}

TEST_F(ThorOpeningTree, TableHoldsLegalLinesDepthFirst) {
  ASSERT_GT(thor_opening_count, 100);
  std::string previous;
  int total = 0, nodes = 0;
  for (int i = 0; i < thor_opening_count; i++) {
    const ThorOpeningEntry &entry = thor_opening_list[i];
    const std::string moves = entry.moves;
    ASSERT_TRUE(!moves.empty() && moves.size() % 2 == 0) << "entry " << i;
    if (i == 0) {
      EXPECT_EQ(entry.branch_depth, 0);
    } else {
      // branch_depth counts the moves kept from the previous line, two characters each. Keeping
      // fewer than all of them makes each entry start a new branch.
      ASSERT_LT(2 * entry.branch_depth, static_cast<int>(previous.size())) << "entry " << i << " must branch";
    }
    const std::string line = previous.substr(0, 2 * entry.branch_depth) + moves;
    EXPECT_EQ(line.substr(0, 2), "f5") << "entry " << i;
    EXPECT_LE(line.size(), 60u) << "entry " << i;
    EXPECT_GT(entry.frequency, 0) << "entry " << i;
    ReferenceBoard board;
    for (std::size_t k = 0; k < line.size(); k += 2) {
      const int square = parse_square(line.substr(k, 2));
      // Every move must flip a disc for the side to move, so no line in the table contains a pass.
      ASSERT_GT(board.flips(square, board.side_to_move), 0) << "entry " << i << " move " << k / 2 << " needs a pass";
      board.play_with_pass_rule(square);
    }
    total += entry.frequency;
    // Each entry adds one tree node per new move, and the walk below must count the same number.
    nodes += static_cast<int>(moves.size() / 2);
    previous = line;
  }
  EXPECT_EQ(thor_opening_tree->frequency, total);

  // Every node's frequency is its children's sum, and no two children share a move.
  int counted = 0;
  std::function<void(const ThorTreeNode &)> visit = [&](const ThorTreeNode &node) {
    const std::vector<int> moves = children_moves(node);
    EXPECT_EQ(std::set<int>(moves.begin(), moves.end()).size(), moves.size());
    int sum = 0;
    for (const ThorTreeNode *child = node.child; child != nullptr; child = child->sibling) {
      counted++;
      sum += child->frequency;
      EXPECT_EQ(child->parent, &node);
      visit(*child);
    }
    if (node.child != nullptr) {
      EXPECT_EQ(node.frequency, sum);
    }
  };
  visit(*thor_opening_tree);
  EXPECT_EQ(counted, nodes);
  // The table holds only lines starting with f5, and the other first moves come from its symmetric
  // images.
  EXPECT_EQ(children_moves(*thor_opening_tree), std::vector<int>{parse_square("f5")});
}

// Draws the tree's answer many times and counts each square.
std::map<int, int> answers(const ReferenceBoard &board, int side, int draws) {
  // Reseeding makes each call draw the same sequence, and the last argument 0 keeps the choice
  // silent.
  my_srandom(17);
  std::map<int, int> count;
  for (int i = 0; i < draws; i++)
    count[choose_thor_opening_move(cells(board), side, 0)]++;
  return count;
}

TEST_F(ThorOpeningTree, EveryFirstMoveIsEquallyLikely) {
  // Each of the four moves expects 1000 of 4000 draws. The bounds allow 150 either way, more than
  // five standard deviations of about 27.
  const std::map<int, int> count = answers(ReferenceBoard(), 0, 4000);
  ASSERT_EQ(count.size(), 4u);
  for (const char *square : {"d3", "c4", "f5", "e6"}) {
    EXPECT_GT(count.at(parse_square(square)), 850) << square;
    EXPECT_LT(count.at(parse_square(square)), 1150) << square;
  }
}

TEST_F(ThorOpeningTree, SecondMovesFollowTheFrequenciesInEveryOrientation) {
  const ThorTreeNode &after_f5 = *child_of(*thor_opening_tree, "f5");
  const int draws = 6000;
  // c4 is the image of f5 under the half turn (symmetry 5), which keeps the start position.
  for (const auto &[first, symmetry] : {std::pair{"f5", 0}, {"c4", 5}}) {
    // Side 2 is white, to move after black's one move. The c4 board's answers must be the f5
    // tree's moves carried through symmetry 5.
    const std::map<int, int> count = answers(board_after(first), 2, draws);
    int move = after_f5.child_move;
    int answered = 0;
    for (const ThorTreeNode *child = after_f5.child; child != nullptr; child = child->sibling) {
      const double expected = draws * static_cast<double>(child->frequency) / after_f5.frequency;
      const auto found = count.find(image_square(symmetry, move));
      const int got = found == count.end() ? 0 : found->second;
      // For example, a child with a quarter of the frequency expects 1500 of 6000 draws, with a
      // tolerance of 4 times 38.7 plus 5, about 160.
      EXPECT_NEAR(got, expected, 4 * std::sqrt(expected) + 5) << first << " then " << square_name(move);
      answered += got;
      move = child->sibling_move;
    }
    // A total below draws would mean some answers fell outside the tree, -1 included.
    EXPECT_EQ(answered, draws) << "every answer is one of the tree's moves";
  }
}

TEST_F(ThorOpeningTree, NoMoveOutsideTheTree) {
  ReferenceBoard passed = board_after("f5");
  EXPECT_EQ(choose_thor_opening_move(cells(passed), 0, 0), -1) << "black to move with five discs: a pass happened";
  const std::string line = thor_opening_list[0].moves;
  // After an even number of moves black (0) is to move, and otherwise white (2); the lines contain
  // no pass.
  const int side = line.size() / 2 % 2 == 0 ? 0 : 2;
  EXPECT_EQ(choose_thor_opening_move(cells(board_after(line)), side, 0), -1) << "the end of a line";
  std::mt19937 random(5);
  int outside = 0;
  for (int i = 0; i < 20; i++) {
    const SignedMoves game = random_game(random, 14);
    ReferenceBoard board;
    for (int move : game)
      board.play_with_pass_rule(std::abs(move));
    // A true comparison adds 1, so outside counts the boards the tree has no move for.
    outside += choose_thor_opening_move(cells(board), board.side_to_move, 0) == -1;
  }
  EXPECT_GE(outside, 18) << "random openings of 14 moves are nearly never in the tree";
}

TEST_F(ThorOpeningTree, PrintsTheCandidatesAndTheTree) {
  testing::internal::CaptureStdout();
  // The last argument 1 prints the candidates while choosing.
  const int move = choose_thor_opening_move(cells(board_after("f5")), 2, 1);
  const std::string echo = testing::internal::GetCapturedStdout();
  EXPECT_NE(move, -1);
  EXPECT_EQ(echo.rfind("Thor database:        ", 0), 0u) << echo;
  EXPECT_NE(echo.find("d6: "), std::string::npos) << echo;
  EXPECT_EQ(echo.back(), '\n');

  testing::internal::CaptureStdout();
  print_opening_tree(thor_opening_tree, 0);
  const std::string tree = testing::internal::GetCapturedStdout();
  // f5 is the root's only child, so the first line pairs it with the root's frequency and then
  // starts the indented children.
  EXPECT_EQ(tree.rfind("f5    " + std::to_string(thor_opening_tree->frequency) + "\n  ", 0), 0u) << tree.substr(0, 80);
}

}  // namespace
}  // namespace thor_test
