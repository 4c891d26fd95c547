// The move list: growth, copies, the index check and the transforms.
#include "model/OthelloMoveList.h"

#include <gtest/gtest.h>

namespace {

// Distinct moves: the n-th has square code 11 + n % 78 and search depth n.
OthelloMove NumberedMove(int n) {
  // Square codes run from 11 to 88 and repeat every 78 moves, so the depth n is what tells moves
  // apart; colours alternate.
  OthelloMove move(SquareType(11 + n % 78), n % 2 == 0 ? BLACK_COLOR : WHITE_COLOR);
  move.SetEvalDepth(n);
  return move;
}

OthelloMoveList ListOf(int count) {
  OthelloMoveList list;
  for (int n = 0; n < count; n++)
    list.Append(NumberedMove(n));
  return list;
}

void ExpectNumbered(const OthelloMoveList &list, int count) {
  // The ASSERT ends the helper on a wrong size, so the loop never indexes past the list and never
  // trips the index check.
  ASSERT_EQ(list.Size(), count);
  for (int n = 0; n < count; n++) {
    EXPECT_EQ(list[n].GetEvalDepth(), n);
    EXPECT_EQ(list[n].GetSquare(), NumberedMove(n).GetSquare());
  }
}

TEST(OthelloMoveListTest, GrowsBy32AfterTheFirst128) {
  OthelloMoveList list;
  EXPECT_EQ(list.Size(), 0);
  // The first 128 moves fit the first allocation. The 129th move grows the array to 160 and the
  // 161st to 192, each time by 32, and every earlier move is kept.
  for (int n = 0; n < 128; n++)
    list.Append(NumberedMove(n));
  EXPECT_EQ(list.Capacity(), 128);
  list.Append(NumberedMove(128));
  EXPECT_EQ(list.Capacity(), 160);
  ExpectNumbered(list, 129);
  for (int n = 129; n < 161; n++)
    list.Append(NumberedMove(n));
  EXPECT_EQ(list.Capacity(), 192);
  ExpectNumbered(list, 161);
}

TEST(OthelloMoveListTest, ClearKeepsThePlaces) {
  OthelloMoveList list = ListOf(130);
  // Clear drops the moves but keeps the 160 places, and a new move reuses them.
  list.Clear();
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(list.Capacity(), 160);
  list.Append(NumberedMove(0));
  ExpectNumbered(list, 1);
  EXPECT_EQ(list.Capacity(), 160);
}

TEST(OthelloMoveListTest, CopiesTakeCapacityAndMoves) {
  OthelloMoveList large = ListOf(140);
  OthelloMoveList small = ListOf(3);
  // Assignment takes the source's capacity of 160, not the target's, along with all its moves; the
  // copy is deep, as the depth change below shows.
  small = large;
  EXPECT_EQ(small.Capacity(), 160);
  ExpectNumbered(small, 140);
  OthelloMoveList copy(large);
  EXPECT_EQ(copy.Capacity(), 160);
  ExpectNumbered(copy, 140);
  copy[0].SetEvalDepth(99);
  EXPECT_EQ(large[0].GetEvalDepth(), 0);

  OthelloMoveList target = ListOf(10);
  const OthelloMove *array = &target[0];
  // Five moves fit the target's array, so assignment reuses that array in place instead of
  // allocating.
  target = ListOf(5);
  EXPECT_EQ(&target[0], array);
  ExpectNumbered(target, 5);
  const OthelloMoveList &same = target;
  // Assigning a list to itself keeps its moves.
  target = same;
  ExpectNumbered(target, 5);
}

TEST(OthelloMoveListDeathTest, IndexOutsideTheListEndsTheProgram) {
  OthelloMoveList list = ListOf(3);
  // The parentheses are escaped because EXPECT_DEATH reads the pattern as a regular expression.
  // Both an index equal to the size and a negative index end the program.
  const char *report = "Assertion failed: \\(index >= 0\\) && \\(index < nElements\\), file OthelloMoveList";
  EXPECT_DEATH(list[3], report);
  EXPECT_DEATH(list[-1], report);
}

TEST(OthelloMoveListTest, TransformsAndTheirInversesGiveTheListBack) {
  OthelloMoveList list;
  list.Append(OthelloMove(SquareType(3, 4), BLACK_COLOR));
  list.Append(OthelloMove(SquareType(), WHITE_COLOR));
  list.Append(OthelloMove(SquareType(5, 3), BLACK_COLOR));
  list[2].SetPrincipalVariationString("c4 -- e3");
  const OthelloMoveList original = list;

  // The quarter turn maps each move, so d3 becomes c5, and the pass stays a pass. Three more turns
  // and two of each transposition give the list back, variation text included.
  list.Rotate90Degrees();
  EXPECT_EQ(list[0].GetSquare(), SquareType(5, 3));  // d3 to c5
  EXPECT_TRUE(list[1].IsPass());
  for (int turn = 0; turn < 3; turn++)
    list.Rotate90Degrees();
  list.TransposeInDownDiagonal();
  list.TransposeInDownDiagonal();
  list.TransposeInUpDiagonal();
  list.TransposeInUpDiagonal();
  for (int n = 0; n < 3; n++) {
    EXPECT_EQ(list[n].GetSquare(), original[n].GetSquare());
    EXPECT_EQ(list[n].GetColor(), original[n].GetColor());
  }
  char text[OthelloMove::TEXT_SIZE];
  list[2].GetPrincipalVariationString(text, sizeof text);
  EXPECT_STREQ(text, "c4 -- e3");
}

}  // namespace
