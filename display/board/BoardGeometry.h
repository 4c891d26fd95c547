// The geometry of a board picture: for square size s, a frame of f pixels on every side, nine
// one-pixel grid lines and eight squares in each direction.
#pragma once

// The frame thickness: the largest whole number of pixels below two thirds of a square, in
// integers so that multiples of 3 are not one pixel off.
constexpr int FrameThickness(int squareSize) { return (2 * squareSize - 1) / 3; }

// The side of the whole board picture, 8s + 2f + 9.
constexpr int BoardSizeFor(int squareSize) {
  return 8 * squareSize + 2 * FrameThickness(squareSize) + 9;
}

// The largest square size whose board picture is at most side pixels, but never below minimum.
constexpr int LargestSquareSize(int side, int minimum) {
  int size = minimum;
  while (BoardSizeFor(size + 1) <= side)
    ++size;
  return size;
}

// A picture exactly as large as asked for: the largest square size whose board fits, the frame
// thickened by half of what is left over, and for an even side one more column and row, since a
// board with an even frame is always an odd number of pixels across.
struct PictureGeometry {
  int squareSize;
  int frameThickness;
  // The board drawn, 8s + 2f + 9, and the picture's side, which is the board's or one more.
  int boardSize;
  int pictureSize;
};

constexpr PictureGeometry PictureGeometryFor(int pixels, int smallestSquare) {
  const int squareSize = LargestSquareSize(pixels, smallestSquare);
  const int leftOver = pixels > BoardSizeFor(squareSize) ? pixels - BoardSizeFor(squareSize) : 0;
  const int frameThickness = FrameThickness(squareSize) + leftOver / 2;
  const int boardSize = 8 * squareSize + 2 * frameThickness + 9;
  return {squareSize, frameThickness, boardSize, boardSize + leftOver % 2};
}

static_assert(FrameThickness(24) == 15 && BoardSizeFor(24) == 231);
static_assert(PictureGeometryFor(300, 4).pictureSize == 300 &&
              PictureGeometryFor(300, 4).squareSize == 31);
static_assert(PictureGeometryFor(231, 4).boardSize == 231 &&
              PictureGeometryFor(40, 4).pictureSize == 45);
static_assert(FrameThickness(7) == 4 && BoardSizeFor(7) == 73);
