// The score graph drawn pixel by pixel.
#include "display/windows/ScoreGraphDrawing.h"

#include <algorithm>
#include <cmath>

#include "display/renderer/AntiAliasMap.h"
#include "display/renderer/RgbPicture.h"
#include "display/windows/ScoreGraph.h"

namespace {

constexpr unsigned char BLACK[3] = {0, 0, 0};
// Tick lengths: labelled values and the other whole values; moves 10, 20, ..., moves 5, 15, ...
// and the others.
constexpr int LABELLED_VALUE_TICK = 4;
constexpr int VALUE_TICK = 2;
constexpr int DECADE_TICK = 4;
constexpr int HALF_DECADE_TICK = 3;
constexpr int MOVE_TICK = 2;
// A dot covers the pixels within this squared distance of its centre: 5 × 5 less the corners.
constexpr int DOT_RADIUS = 2;
constexpr int DOT_SQUARED_RADIUS = 5;
// Sub-samples per pixel in each direction, a fifth of a pixel apart, and the tolerance of the
// test whether a sub-sample lies on the segment.
constexpr int SUBSAMPLES = 5;
constexpr double SUBSAMPLE_STEP = 1.0 / SUBSAMPLES;
constexpr double SUBSAMPLE_TOLERANCE = 0.01;
// Added before a blended channel is truncated, so that a fully covered pixel takes the colour
// exactly despite rounding.
constexpr double BLEND_ROUNDING = 1e-9;

bool Inside(const RgbPicture &picture, int x, int y) {
  return x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height();
}

void Plot(RgbPicture &picture, int x, int y, const unsigned char *colour) {
  if (Inside(picture, x, y))
    picture.SetPixel(x, y, colour);
}

// A line of the pixels from (x, y) towards (x + dx·length, y + dy·length), the end left out, as a
// drawing context draws it.
void Line(RgbPicture &picture, int x, int y, int dx, int dy, int length) {
  for (int i = 0; i < length; ++i)
    Plot(picture, x + dx * i, y + dy * i, BLACK);
}

void DrawAxes(RgbPicture &picture, const GraphGeometry &geometry) {
  const int left = GraphGeometry::LEFT;
  Line(picture, left, GraphGeometry::TOP, 0, 1,
       geometry.Height() - GraphGeometry::BOTTOM_MARGIN - GraphGeometry::TOP);
  for (int v = geometry.LowestValue(); v <= geometry.HighestValue(); ++v)
    Line(picture, left, geometry.Y(v), -1, 0,
         geometry.IsLabelledValue(v) ? LABELLED_VALUE_TICK : VALUE_TICK);
  const int zero = geometry.ZeroY();
  for (int j = 1; j <= geometry.Scales().last; ++j) {
    const int length = GraphGeometry::IsLabelledMove(j)  ? DECADE_TICK
                       : GraphGeometry::IsHalfwayMove(j) ? HALF_DECADE_TICK
                                                         : MOVE_TICK;
    Line(picture, geometry.X(j), zero, 0, -1, length);
  }
  Line(picture, left, zero, 1, 0, geometry.Width() - GraphGeometry::RIGHT_MARGIN - left);
}

void DrawDot(RgbPicture &picture, int x, int y, const unsigned char *colour) {
  for (int dy = -DOT_RADIUS; dy <= DOT_RADIUS; ++dy)
    for (int dx = -DOT_RADIUS; dx <= DOT_RADIUS; ++dx)
      if (dx * dx + dy * dy <= DOT_SQUARED_RADIUS)
        Plot(picture, x + dx, y + dy, colour);
}

}  // namespace

void DrawSmoothSegment(RgbPicture &picture, int x0, int y0, int x1, int y1,
                       const unsigned char *colour) {
  if (x0 >= x1)
    return;
  static const AntiAliasMap weights(SUBSAMPLES, SUBSAMPLES);
  const double total = weights.GetTotalWeight();
  const double slope = static_cast<double>(y1 - y0) / (x1 - x0);
  const double halfWidth = 0.5 * std::sqrt(slope * slope + 1);
  // The segment ends half a pixel beyond its end points, not further.
  const double lowest = std::min(y0, y1) - 0.5;
  const double highest = std::max(y0, y1) + 0.5;
  const int half = SUBSAMPLES / 2;
  for (int cx = x0; cx <= x1; ++cx) {
    const double centre = slope * (cx - x0) + y0;
    const int firstRow = static_cast<int>(centre - 2 * halfWidth) - 1;
    const int lastRow = static_cast<int>(centre + 2 * halfWidth) + 1;
    for (int cy = firstRow; cy <= lastRow; ++cy) {
      double covered = 0;
      for (int i = -half; i <= half; ++i) {
        const double middle = slope * (cx + SUBSAMPLE_STEP * i - x0) + y0;
        const double low = std::max(middle - halfWidth, lowest) - SUBSAMPLE_TOLERANCE;
        const double high = std::min(middle + halfWidth, highest) + SUBSAMPLE_TOLERANCE;
        for (int j = -half; j <= half; ++j) {
          const double sy = cy + SUBSAMPLE_STEP * j;
          if (low <= sy && sy <= high)
            covered += weights.GetWeight(i + half, j + half);
        }
      }
      if (covered == 0 || !Inside(picture, cx, cy))
        continue;
      unsigned char *pixel = picture.Pixel(cx, cy);
      for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<unsigned char>(
            ((total - covered) * pixel[c] + covered * colour[c]) / total + BLEND_ROUNDING);
    }
  }
}

void DrawScoreGraph(RgbPicture &picture, const ScoreGraphPoints &points,
                    const GraphGeometry &geometry) {
  DrawAxes(picture, geometry);
  bool earlier = false;
  int previousX = 0;
  int previousY = 0;
  for (int k = 1; k <= ScoreGraphPoints::LAST_MOVE_NUMBER; ++k) {
    if (!points.IsScored(k))
      continue;
    const unsigned char *colour =
        points.GetState(k) == GraphPointState::EXACT ? EXACT_SCORE_COLOUR : MIDGAME_SCORE_COLOUR;
    const int x = geometry.X(k);
    const int y = geometry.Y(points.GetScore(k));
    DrawDot(picture, x, y, colour);
    if (earlier)
      DrawSmoothSegment(picture, previousX, previousY, x, y, colour);
    earlier = true;
    previousX = x;
    previousY = y;
  }
}
