// The board's geometry: frame and board sizes per square size, and the square sizes that fit a
// panel or a picture.
#include "display/board/BoardGeometry.h"

#include <gtest/gtest.h>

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

TEST(BoardGeometry, PicturesAreAsLargeAsAskedForWithTheLargestSquaresThatFit) {
  for (int pixels = 45; pixels <= 2000; ++pixels) {
    const PictureGeometry geometry = PictureGeometryFor(pixels, 4);
    ASSERT_EQ(geometry.pictureSize, pixels);
    ASSERT_EQ(geometry.squareSize, LargestSquareSize(pixels, 4)) << pixels;
    ASSERT_EQ(geometry.boardSize, 8 * geometry.squareSize + 2 * geometry.frameThickness + 9);
    // The frame takes up at most what one more square size would have added, split on both sides.
    ASSERT_GE(geometry.frameThickness, FrameThickness(geometry.squareSize)) << pixels;
    ASSERT_LE(geometry.frameThickness, FrameThickness(geometry.squareSize) + 4) << pixels;
    ASSERT_LE(geometry.pictureSize - geometry.boardSize, 1) << pixels;
  }
  const PictureGeometry asked300 = PictureGeometryFor(300, 4);
  EXPECT_EQ(asked300.squareSize, 31);
  EXPECT_EQ(asked300.frameThickness, 21);
  EXPECT_EQ(asked300.boardSize, 299);
  // Below the smallest board the smallest board.
  EXPECT_EQ(PictureGeometryFor(10, 4).pictureSize, 45);
}
