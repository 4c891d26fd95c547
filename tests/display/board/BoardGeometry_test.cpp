// The board's geometry: frame and board sizes per square size, and the square sizes that fit a
// panel or a picture.
#include "display/board/BoardGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(BoardGeometry, FrameAndBoardFollowTheSquareSize) {
  const struct {
    int square, frame, board;
  } cases[] = {{4, 2, 45},    {5, 3, 55},    {6, 3, 63},    {7, 4, 73},    {8, 5, 83},
               {20, 13, 195}, {23, 15, 223}, {24, 15, 231}, {25, 16, 241}, {30, 19, 287}};
  for (const auto &c : cases) {
    EXPECT_EQ(FrameThickness(c.square), c.frame) << c.square;
    EXPECT_EQ(BoardSizeFor(c.square), c.board) << c.square;
  }
}

TEST(BoardGeometry, LargestSquareSizeThatFits) {
  const struct {
    int side, minimum, square;
  } cases[] = {// Panels: never below 7.
               {0, 7, 7},
               {50, 7, 7},
               {73, 7, 7},
               {82, 7, 7},
               {83, 7, 8},
               {230, 7, 23},
               {231, 7, 24},
               // Pictures: never below 4 (45 pixels).
               {0, 4, 4},
               {45, 4, 4},
               {54, 4, 4},
               {55, 4, 5},
               {200, 4, 20},
               {240, 4, 24},
               {300, 4, 31}};
  for (const auto &c : cases)
    EXPECT_EQ(LargestSquareSize(c.side, c.minimum), c.square) << c.side << " from " << c.minimum;
  EXPECT_EQ(BoardSizeFor(LargestSquareSize(300, 4)), 297);
}

// A picture is the largest board that fits in the size asked for: never larger, except that it is
// never below the board of square size 4.
TEST(BoardGeometry, PicturesAreTheLargestBoardThatFits) {
  for (int pixels = 0; pixels <= 2000; ++pixels) {
    const int square = LargestSquareSize(pixels, 4);
    ASSERT_LE(BoardSizeFor(square), std::max(pixels, 45)) << pixels;
    ASSERT_GT(BoardSizeFor(square + 1), pixels) << pixels;
  }
  const struct { int pixels, side; } cases[] = {{300, 297}, {240, 231}, {231, 231}, {200, 195}, {54, 45}, {0, 45}};
  for (const auto &c : cases)
    EXPECT_EQ(BoardSizeFor(LargestSquareSize(c.pixels, 4)), c.side) << c.pixels;
}
