// The book's node array and hash index: look-ups before a book exists, growth, and positions
// found under any orientation.
#include "book/book_nodes.h"

#include <gtest/gtest.h>

#include <climits>

#include "book_fixture.h"
#include "engine/constants.h"

namespace {

class BookNodes : public ::testing::Test {
 protected:
  void SetUp() override { prepare_book_module(); }
};

TEST_F(BookNodes, LookupWithoutIndexFindsNothing) {
  EXPECT_EQ(book.book_index_size, 0);
  // The key pair is that of the start position. With an index of size 0 there is no slot to
  // return, so the result is -1.
  EXPECT_EQ(find_book_slot(1367877565, 1384641267), -1);
  int orientation;
  EXPECT_EQ(find_current_node(&orientation), -1);
}

TEST_F(BookNodes, GrowingKeepsEveryNodeFindable) {
  // Adding 1234 nodes past NODE_GROWTH forces the node array to grow once, to twice NODE_GROWTH.
  const int count = NODE_GROWTH + 1234;
  for (int i = 0; i < count; i++)
    EXPECT_EQ(new_book_node(i * 7919 + (i % 3 == 0 ? INT_MIN : 0), i, NODE_BLACK_MOVES), i);
  EXPECT_EQ(book.node_capacity, 2 * NODE_GROWTH);
  // The index is kept at most 80% full as it grows.
  EXPECT_LE(book.book_size, 0.8 * book.book_index_size);
  for (int i = 0; i < count; i++) {
    const int slot = find_book_slot(i * 7919 + (i % 3 == 0 ? INT_MIN : 0), i);
    ASSERT_GE(slot, 0);
    ASSERT_EQ(book.book_index[slot], i);
  }
  // An absent key gives a free slot, whose entry is -1, rather than -1 itself.
  const int missing = find_book_slot(5, -7);
  ASSERT_GE(missing, 0);
  EXPECT_EQ(book.book_index[missing], -1);
}

TEST_F(BookNodes, NewNodesStartUnsetAndImagesFindThem) {
  const std::vector<int> path = add_line("c4c3");
  const BookNode &node = book.node[path.back()];
  EXPECT_EQ(node.black_value, UNSET_SCORE);
  EXPECT_EQ(node.alt_move, NO_ALTERNATIVE);
  EXPECT_EQ(node.alt_score, UNSET_SCORE);
  ASSERT_TRUE(play_line("f5f6"));  // the half turn of c4 c3
  int orientation;
  EXPECT_EQ(find_current_node(&orientation), path.back());
  ASSERT_TRUE(play_line("d3"));
  // d3 is an image of c4, so it finds c4's node.
  EXPECT_EQ(find_current_node(&orientation), path[1]);
}

TEST_F(BookNodes, DepthBitsAndAlternativeMapping) {
  const int number = new_book_node(1, 2, NODE_WHITE_MOVES | NODE_PRIVATE);
  // The level lives in flag bits above the low ten, so masking with 0x3FF must leave the side and
  // private marks unchanged.
  set_node_level(number, 37);
  EXPECT_EQ(get_node_level(number), 37);
  EXPECT_EQ(book.node[number].flags & 0x3FF, NODE_WHITE_MOVES | NODE_PRIVATE);
  clear_node_level(number);
  EXPECT_EQ(get_node_level(number), 0);
  EXPECT_EQ(node_side_to_move(book.node[number]), WHITE_SQUARE);
  book.node[number].alt_move = 21;                            // a2, stored in canonical form
  EXPECT_EQ(alternative_on_board(book.node[number], 5), 82);  // undone by the other quarter turn
  book.node[number].alt_move = BOOK_EXHAUSTED;
  // An exhausted marker stands for no square, so the result is -1.
  EXPECT_EQ(alternative_on_board(book.node[number], 0), -1);
}

}  // namespace
