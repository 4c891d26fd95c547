// The renderer's marks on empty squares: the crosses of legal and previewed moves and the dots on
// the grid.
#include <cmath>
#include <vector>

#include "display/renderer/AntiAliasMap.h"
#include "display/renderer/Lighting.h"
#include "display/renderer/Renderer.h"
#include "display/renderer/Supersampling.h"

using namespace lighting;

namespace {

constexpr double k = 0.707106781;

// The X of two diagonal bars, 0.4 long and 0.04 wide, in coordinates along the two diagonals.
bool OnCross(double u, double v) {
  return (std::abs(u) <= 0.2 && std::abs(v) <= 0.02) || (std::abs(v) <= 0.2 && std::abs(u) <= 0.02);
}

}  // namespace

RgbPicture Renderer::RenderCross(int size, int n, int red, int green, int blue,
                                 const Bitmap &background) const {
  const double offset = -crossHeight * sinElevation * cosAzimuth;  // about 0.038332
  const double half = 0.5 / size;
  // The cross and its shadow lie inside 0.5 ± 0.22 k, widened by the shadow's offset.
  const double low = 0.34443650818 - half - std::abs(offset);
  const double high = 0.65556349182 + half + std::abs(offset);
  const Shade colour{1.0 * red, 1.0 * green, 1.0 * blue};
  const AntiAliasMap weights(n, n);
  const std::vector<double> positions = SamplePositions(size, size, n);

  RgbPicture cross(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const unsigned char *texel = BitmapPixel(background, x, y);
      const double px = PixelCentre(x, size), py = PixelCentre(y, size);
      if (px < low || px > high || py < low || py > high) {
        cross.SetPixel(x, y, texel);
        continue;
      }
      const Shade shadow{std::trunc(AMBIENT * texel[0]), std::trunc(AMBIENT * texel[1]),
                         std::trunc(AMBIENT * texel[2])};
      ShadeSum sum;
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          const double sx = positions[x * n + i], sy = positions[y * n + j];
          const double u = (sx - sy) * k, v = (sx + sy - 1) * k;
          // The shadow is the cross moved by the offset to the right and downward.
          const Shade &shade = OnCross(u, v)                    ? colour
                               : OnCross(u, v - 2 * offset * k) ? shadow
                                                                : Plain(texel);
          sum.Add(weights.GetWeight(i, j), shade);
        }
      }
      sum.Store(weights.GetTotalWeight(), cross.Pixel(x, y));
    }
  }
  return cross;
}

RgbPicture Renderer::RenderRedCross(int size, int n) const {
  return RenderCross(size, n, 255, 64, 64, boardTexture);
}

RgbPicture Renderer::RenderBlueCross(int size, int n) const {
  return RenderCross(size, n, 128, 128, 255, boardTexture);
}

RgbPicture Renderer::RenderSmallCircle(int size, int n, wxColour colour) const {
  const int e = static_cast<int>(size * smallCircleRadius + 0.5);
  const int m = 2 * e + 1;
  const double radius2 = sqr(size * smallCircleRadius / m);
  const Shade dot{1.0 * colour.Red(), 1.0 * colour.Green(), 1.0 * colour.Blue()};
  const AntiAliasMap weights(n, n);
  const std::vector<double> positions = SamplePositions(m, m, n);

  RgbPicture circle(m, m);
  for (int y = 0; y < m; ++y) {
    for (int x = 0; x < m; ++x) {
      const Shade board = Plain(BitmapPixel(boardTexture, x, y));
      ShadeSum sum;
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          // The middle row and column are always coloured, so the smallest dot still shows.
          const bool inDot =
              x == e || y == e ||
              sqr(positions[x * n + i] - 0.5) + sqr(positions[y * n + j] - 0.5) <= radius2;
          sum.Add(weights.GetWeight(i, j), inDot ? dot : board);
        }
      }
      sum.Store(weights.GetTotalWeight(), circle.Pixel(x, y));
    }
  }
  return circle;
}
