// The raised bevel of framed panels.
#include "display/panels/Bevel.h"

namespace {

constexpr unsigned char WHITE = 255;
constexpr unsigned char LIGHT = 192;
constexpr unsigned char DARK = 128;
constexpr unsigned char BLACK = 0;

}  // namespace

std::vector<BevelLine> BevelLines(long frameStyle, int width, int height) {
  const int w = width;
  const int h = height;
  std::vector<BevelLine> lines;
  if (frameStyle & FRAME_LEFT) {
    lines.push_back({WHITE, 1, h - 1, 1, 0});
    lines.push_back({LIGHT, 0, h - 1, 0, 0});
  }
  if (frameStyle & FRAME_RIGHT) {
    lines.push_back({BLACK, w - 1, 0, w - 1, h});
    lines.push_back({DARK, w - 2, 0, w - 2, h});
  }
  // A single line one pixel below the top: row 0 keeps the background.
  if (frameStyle & FRAME_TOP)
    lines.push_back({LIGHT, 1, 1, w - 2, 1});
  if (frameStyle & FRAME_BOTTOM) {
    lines.push_back({BLACK, w - 1, h - 1, 0, h - 1});
    lines.push_back({DARK, w - 2, h - 2, 1, h - 2});
  }
  return lines;
}
