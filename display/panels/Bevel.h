// The raised bevel that framed panels draw on the edges they choose, as lines to draw.
#pragma once

#include <vector>

// Edge bits of a frame style; other bits are ignored.
constexpr long FRAME_LEFT = 0x10;
constexpr long FRAME_RIGHT = 0x20;
constexpr long FRAME_TOP = 0x40;
constexpr long FRAME_BOTTOM = 0x80;
constexpr long FRAME_ALL = FRAME_LEFT | FRAME_RIGHT | FRAME_TOP | FRAME_BOTTOM;

// One-pixel line of the bevel in a shade of grey (0 black to 255 white), from (x1, y1) to
// (x2, y2), the last point excluded as a device context draws it.
struct BevelLine {
  unsigned char grey;
  int x1, y1, x2, y2;

  friend bool operator==(const BevelLine &, const BevelLine &) = default;
};

// The lines of the bevel of a panel of the given outer size, edges in the order left, right, top,
// bottom: light on the left and top, dark on the right and bottom. A tiny panel still gets every
// line, overlapping.
std::vector<BevelLine> BevelLines(long frameStyle, int width, int height);
