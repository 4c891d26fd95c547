// The renderer's flip frames: a disc standing on its square, turned about the square's diagonal,
// with its shadow; one call makes the frame of a black disc turning white and of a white disc
// turning black.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "display/renderer/AntiAliasMap.h"
#include "display/renderer/Lighting.h"
#include "display/renderer/Renderer.h"
#include "display/renderer/Supersampling.h"

using namespace lighting;

namespace {

constexpr double k = 0.707106781;

struct Point {
  double x;
  double y;
  double z;
};

// The disc's shadow on the board: one span of sub-sample columns per sub-sample row.
class ShadowSpans {
 public:
  explicit ShadowSpans(int samples_)
      : samples(samples_), first(samples_, samples_), last(samples_, -1) {}

  // The sub-sample column and row on which a point's shadow falls; the row's span is widened
  // to include it.
  std::pair<int, int> Throw(const Point &point) {
    const int column = static_cast<int>(std::floor((point.x + point.z * SHADOW_X) * samples + 0.5));
    const int row = static_cast<int>(std::floor((point.y + point.z * SHADOW_Y) * samples + 0.5));
    Widen(column, row);
    return {column, row};
  }

  void Widen(int column, int row) {
    if (row < 0 || row >= samples)
      return;
    first[row] = std::min(first[row], column);
    last[row] = std::max(last[row], column);
  }

  // Walks the line between two shadow points row by row, widening every row it crosses.
  void Line(std::pair<int, int> from, std::pair<int, int> to) {
    if (from.second > to.second)
      std::swap(from, to);
    const int dy = to.second - from.second, dx = to.first - from.first;
    const int step = dx < 0 ? -1 : 1;
    int column = from.first, error = 0;
    for (int row = from.second; row <= to.second; ++row) {
      while (2 * error >= dy && dy > 0) {
        error -= dy;
        column += step;
      }
      Widen(column, row);
      error += std::abs(dx);
    }
  }

  bool Covers(int column, int row) const { return first[row] <= column && column <= last[row]; }

 private:
  int samples;
  std::vector<int> first;
  std::vector<int> last;
};

// The turned disc: its axis runs along the square's diagonal from the upper left to the lower
// right, its first face looks up at theta 0.
class TurnedDisc {
 public:
  TurnedDisc(double theta, double radius, double thickness)
      : s(std::sin(theta)),
        c(std::cos(theta)),
        firstFaceUp(theta < std::numbers::pi / 2),
        r(radius),
        h(thickness) {
    const double sign = firstFaceUp ? 1 : -1;
    seenNormal = {sign * k * s, -sign * k * s, sign * c};
    raised = h / 2 * std::abs(c) + r * std::abs(s);
    apparentThickness = std::abs(h * s / c);
  }

  // A point of the seen face at disc coordinates alpha along the axis and beta across it.
  Point Seen(double alpha, double beta) const {
    return {0.5 + k * alpha + k * c * beta + h / 2 * seenNormal.x,
            0.5 + k * alpha - k * c * beta + h / 2 * seenNormal.y,
            raised - s * beta + h / 2 * seenNormal.z};
  }
  // The same point of the hidden face, the disc's thickness lower along the normal.
  Point Hidden(double alpha, double beta) const {
    const Point seen = Seen(alpha, beta);
    return {seen.x - h * seenNormal.x, seen.y - h * seenNormal.y, seen.z - h * seenNormal.z};
  }

  double s, c;
  bool firstFaceUp;
  double r, h;
  Point seenNormal;
  double raised;             // height of the disc's centre: its lowest point touches the board
  double apparentThickness;  // the edge's width seen from above, across the axis
};

void ThrowDiscShadow(const TurnedDisc &disc, int samples, ShadowSpans &shadow) {
  // The rim of both faces, walked at sub-sample resolution (err is u² + v² - samples²).
  const double r = disc.r;
  for (int u = samples, v = 0, error = 0; u >= 0;) {
    for (const auto &[signU, signV] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
      const double alpha = signU * u * r / samples, beta = signV * v * r / samples;
      shadow.Throw(disc.Seen(alpha, beta));
      shadow.Throw(disc.Hidden(alpha, beta));
    }
    if (error < 0) {
      ++v;
      error += 2 * v - 1;
    } else {
      --u;
      error -= 2 * u + 1;
    }
  }
  // The silhouette edges, where the light grazes the rim, joined between the two faces.
  const double divisor = LightSourceProjection(k * disc.c, -k * disc.c, -disc.s);
  const double grazing = divisor == 0 ? 0 : std::atan(-LightSourceProjection(k, k, 0) / divisor);
  for (const double phi : {grazing, grazing + std::numbers::pi}) {
    const double alpha = r * std::cos(phi), beta = r * std::sin(phi);
    shadow.Line(shadow.Throw(disc.Seen(alpha, beta)), shadow.Throw(disc.Hidden(alpha, beta)));
  }
}

}  // namespace

void Renderer::RenderFlips(int size, int n, double theta, RgbPicture *blackToWhite,
                           RgbPicture *whiteToBlack) const {
  const double r = discRadius, w = bevelWidth;
  const TurnedDisc disc(theta, r, discThickness);
  const double s = disc.s, c = disc.c, H = disc.apparentThickness;
  const Point &seen = disc.seenNormal;
  const double faceIntensity = BouknightIntensity(LightSourceProjection(seen.x, seen.y, seen.z));
  const int samples = size * n;
  ShadowSpans shadow(samples);
  ThrowDiscShadow(disc, samples, shadow);

  // The seen face shows the first face's colour while it looks up, the second's after.
  const Bitmap &firstSeen = disc.firstFaceUp ? blackTexture : whiteTexture;
  const Bitmap &secondSeen = disc.firstFaceUp ? whiteTexture : blackTexture;
  const Supersampler sampler(size, n);
  RgbPicture one(size, size), other(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const unsigned char *boardTexel = BitmapPixel(boardTexture, x, y);
      const auto shades = [&](double sx, double sy, int column, int row) -> std::array<Shade, 2> {
        // q along the axis and p across it, in the seen face's disc coordinates.
        const double q = (sx + sy - 1) * k;
        const double p = (sx - sy) * k / c - H / 2;
        if (p * p + q * q <= r * r) {
          const double u = disc.firstFaceUp ? (p + q) * k + 0.5 : (q - p) * k + 0.5;
          const double v = disc.firstFaceUp ? 0.5 - (p - q) * k : (p + q) * k + 0.5;
          const int texelColumn = static_cast<int>(u * size), texelRow = static_cast<int>(v * size);
          const unsigned char *oneTexel = BitmapPixel(firstSeen, texelColumn, texelRow);
          const unsigned char *otherTexel = BitmapPixel(secondSeen, texelColumn, texelRow);
          if (p * p + q * q < sqr(r - w))
            return {Lit(oneTexel, faceIntensity), Lit(otherTexel, faceIntensity)};
          const double rho = std::sqrt(p * p + q * q);
          const double t = (rho - (r - w)) / w;
          const double nz = std::sqrt(1 - t * t + 0.000001);
          const double ra = q / r;
          const double rb = std::copysign(std::sqrt(std::max(1 - ra * ra, 0.0)), p);
          const Point normal{t * k * (ra + rb * c) + nz * seen.x,
                             t * k * (ra - rb * c) + nz * seen.y, nz * seen.z - t * rb * s};
          const double projection = LightSourceProjection(normal.x, normal.y, normal.z);
          const double specular = 255 * discSpecularCoefficient *
                                  PhongIntensity(normal.z, projection, discSpecularExponent);
          return {Lit(oneTexel, BouknightIntensity(projection), specular),
                  Lit(otherTexel, BouknightIntensity(projection), specular)};
        }
        if (sqr(p + H) + q * q <= r * r || (-H <= p && p <= 0 && std::abs(q) <= r)) {
          // The edge: each half shows the mean colour of the face next to it.
          const double ra = q / r;
          const double e = std::copysign(std::sqrt(std::max(1 - ra * ra, 0.0)), p);
          const double projection =
              LightSourceProjection((ra + e * c) * k, (ra - e * c) * k, -e * s);
          const double intensity = BouknightIntensity(projection);
          const double specular = 255 * discSpecularCoefficient *
                                  PhongIntensity(-e * s, projection, discSpecularExponent);
          const bool nearSeen =
              sqr(p + H / 2) + q * q <= r * r || (-H / 2 <= p && p <= 0 && std::abs(q) <= r);
          const bool blackHalf = nearSeen == disc.firstFaceUp;
          const wxColour &oneColour = blackHalf ? blackAverage : whiteAverage;
          const wxColour &otherColour = blackHalf ? whiteAverage : blackAverage;
          const unsigned char oneMean[3] = {oneColour.Red(), oneColour.Green(), oneColour.Blue()};
          const unsigned char otherMean[3] = {otherColour.Red(), otherColour.Green(),
                                              otherColour.Blue()};
          return {Lit(oneMean, intensity, specular), Lit(otherMean, intensity, specular)};
        }
        const Shade board = Lit(boardTexel, shadow.Covers(column, row) ? AMBIENT : 1.0);
        return {board, board};
      };
      sampler.Sample<2>(x, y, shades, {one.Pixel(x, y), other.Pixel(x, y)});
    }
  }
  *blackToWhite = std::move(one);
  *whiteToBlack = std::move(other);
}
