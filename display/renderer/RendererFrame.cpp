// The renderer's wooden frame: four strips with bevelled edges lit from the upper left, mitred
// corners and the coordinate glyphs with their drop shadow.
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/renderer/AntiAliasMap.h"
#include "display/renderer/Lighting.h"
#include "display/renderer/Renderer.h"
#include "display/renderer/Supersampling.h"

using namespace lighting;

namespace {

// Keeps a fully covered pixel exactly in the glyph's colour despite rounding in the sums.
constexpr double ROUNDING = 1e-9;

// The bevel faces, each tilted by 75.6 degrees towards one side, and their intensities relative
// to flat wood (flat wood has 1).
struct BevelIntensities {
  double up, right, down, left;
};

BevelIntensities Bevels() {
  const double beta = 1.3194689145077132;
  const auto intensity = [](double x, double y, double z) {
    return BouknightIntensity(LightSourceProjection(x, y, z) / cosElevation);
  };
  const double s = std::sin(beta), c = std::cos(beta);
  return {intensity(0, -s, c), intensity(s, 0, c), intensity(0, s, c), intensity(-s, 0, c)};
}

// Where a strip pixel takes its wood and how bright it is.
struct WoodSample {
  int textureX;
  int textureY;
  double intensity;
};

enum class Strip { Top, Right, Bottom, Left };

// The texel and the shade of pixel (x, y) of a strip (x along the strip's width, y down its
// height). In each corner the triangle beyond the diagonal belongs to the neighbouring strip in
// texture and shade, which mitres the corners.
WoodSample SampleWood(Strip strip, int x, int y, int L, int T, int b, const BevelIntensities &i) {
  switch (strip) {
    case Strip::Top: {
      const bool own = x > y;
      const double shade = (x < b || y < b)             ? (own ? i.up : i.left)
                           : (x >= T - b && y >= T - b) ? (own ? i.down : i.right)
                                                        : 1.0;
      return own ? WoodSample{x, y, shade} : WoodSample{y - T, x, shade};
    }
    case Strip::Right: {
      const bool own = y > T - x;
      const double shade = (x >= T - b || y < b)   ? (own ? i.right : i.up)
                           : (x < b && y >= T - b) ? (own ? i.left : i.down)
                                                   : 1.0;
      return own ? WoodSample{y, x, shade} : WoodSample{L + x, y, shade};
    }
    case Strip::Bottom: {
      const bool own = L - x > T - y;
      const double shade = (x >= L - b || y >= T - b) ? (own ? i.down : i.right)
                           : (x < L - T + b && y < b) ? (own ? i.up : i.left)
                                                      : 1.0;
      return own ? WoodSample{x, y, shade} : WoodSample{L + y, T - L + x, shade};
    }
    case Strip::Left:
    default: {
      const bool own = L - y > x;
      const double shade = (x < b || y >= L - b)           ? (own ? i.left : i.down)
                           : (x >= T - b && y < L - T + b) ? (own ? i.right : i.up)
                                                           : 1.0;
      return own ? WoodSample{y, x, shade} : WoodSample{x - T, y - L + T, shade};
    }
  }
}

// Draws one glyph scaled into the box at (x0, y0), w × g pixels, with n × n sub-samples, and
// marks its shadow (dx right, dy down) in the strip's mask.
class GlyphPainter {
 public:
  GlyphPainter(RgbPicture &strip_, int n_, int dx_, int dy_)
      : strip(strip_),
        n(n_),
        dx(dx_),
        dy(dy_),
        weights(n_, n_),
        shadowMask(static_cast<std::size_t>(strip_.Width()) * strip_.Height(), false) {}

  void Paint(const Glyph &glyph, int x0, int y0, int w, int g) {
    std::vector<int> columns(n * w), rows(n * g);
    for (int i = 0; i < n * w; ++i)
      columns[i] = i * glyph.width / (n * w);
    for (int i = 0; i < n * g; ++i)
      rows[i] = i * glyph.height / (n * g);
    const int x1 = x0 + w - 1, y1 = y0 + g - 1;
    const double total = weights.GetTotalWeight();
    for (int X = x0; X <= x1 + dx; ++X) {
      for (int Y = y0; Y <= y1 + dy; ++Y) {
        double covered = 0, shaded = 0;
        for (int i = 0; i < n; ++i) {
          for (int j = 0; j < n; ++j) {
            const int v = (X > x1 || Y > y1)
                              ? 0
                              : glyph.At(columns[n * (X - x0) + i], rows[n * (Y - y0) + j]);
            if (v > 0)
              covered += weights.GetWeight(i, j) * v;
            if (v > 127)
              MarkShadow(X, Y);
            if (IsShadowed(X, Y))
              shaded += weights.GetWeight(i, j) * (255 - v);
          }
        }
        if ((covered > 0 || shaded > 0) && Inside(X, Y)) {
          unsigned char *pixel = strip.Pixel(X, Y);
          const unsigned char colour[3] = {200, 200, 100};
          for (int channel = 0; channel < 3; ++channel) {
            const double wood = pixel[channel];
            pixel[channel] =
                static_cast<unsigned char>((wood * (255 * total - covered - shaded) +
                                            0.5 * wood * shaded + covered * colour[channel]) /
                                               (255 * total) +
                                           ROUNDING);
          }
        }
      }
    }
  }

 private:
  bool Inside(int x, int y) const {
    return x >= 0 && x < strip.Width() && y >= 0 && y < strip.Height();
  }
  bool IsShadowed(int x, int y) const {
    return Inside(x, y) && shadowMask[static_cast<std::size_t>(y) * strip.Width() + x];
  }
  // Marks the line of pixels from the point dx to the right and about dy down.
  void MarkShadow(int x, int y) {
    for (int t = 1, e = dx, m = 0; t <= dx; ++t) {
      e += 2 * dy;
      if (e >= 2 * dx) {
        ++m;
        e -= 2 * dx;
      }
      if (Inside(x + t, y + m))
        shadowMask[static_cast<std::size_t>(y + m) * strip.Width() + x + t] = true;
    }
  }

  RgbPicture &strip;
  int n;
  int dx;
  int dy;
  AntiAliasMap weights;
  std::vector<bool> shadowMask;
};

}  // namespace

void Renderer::RenderFrame(int length, int thickness, int n, RgbPicture &top, RgbPicture &right,
                           RgbPicture &bottom, RgbPicture &left) const {
  const int L = length, T = thickness;
  const int b = T / 8, g = T / 2, cell = (L - T) / 8;
  const BevelIntensities bevels = Bevels();
  // The glyphs' relief throws a shadow about 0.048 and 0.054 squares to the right and down.
  const double squareSize = T / relativeFrameThickness;
  const int dx = static_cast<int>(-sinElevation * cosAzimuth * squareSize * reliefHeight);
  const int dy = static_cast<int>(sinElevation * sinAzimuth * squareSize * reliefHeight);

  const auto wood = [&](Strip strip, int width, int height) {
    RgbPicture picture(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const WoodSample sample = SampleWood(strip, x, y, L, T, b, bevels);
        StoreShade(
            Lit(BitmapPixel(frameTexture, sample.textureX, sample.textureY), sample.intensity),
            picture.Pixel(x, y));
      }
    }
    return picture;
  };
  // A glyph is as wide as its proportions ask, but never wider than its cell, so that it stays
  // inside the strip.
  const auto glyphWidth = [&](const Glyph &glyph, int room) {
    return std::min(g * glyph.width / glyph.height, room);
  };

  top = wood(Strip::Top, L, T);
  right = wood(Strip::Right, T, L);
  bottom = wood(Strip::Bottom, L, T);
  left = wood(Strip::Left, T, L);
  if (g < 1 || cell < 1)
    return;
  GlyphPainter topGlyphs(top, n, dx, dy);
  GlyphPainter leftGlyphs(left, n, dx, dy);
  for (int i = 0; i < 8; ++i) {
    const Glyph &column = glyphs[i];
    const int w = glyphWidth(column, cell);
    topGlyphs.Paint(column, T + i * cell + (cell - w) / 2, (T - g) / 2, w, g);
    const Glyph &row = glyphs[8 + i];
    const int h = glyphWidth(row, T);
    leftGlyphs.Paint(row, (T - h) / 2, i * cell + (cell - g) / 2, h, g);
  }
}
