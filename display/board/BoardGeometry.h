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

static_assert(FrameThickness(24) == 15 && BoardSizeFor(24) == 231);
static_assert(FrameThickness(7) == 4 && BoardSizeFor(7) == 73);
