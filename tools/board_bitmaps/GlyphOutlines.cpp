// The board's coordinate glyphs from stroke outlines of our own.
#include "GlyphOutlines.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct Point {
  double x, y;
};

struct Segment {
  Point from, to;
};

// One glyph's strokes as straight segments; arcs are flattened finely.
class Outline {
 public:
  Outline &Line(Point from, Point to) {
    segments.push_back({from, to});
    return *this;
  }

  // The arc of the ellipse with centre (cx, cy) and radii rx, ry from q0 to q1, counted in
  // quarter turns anticlockwise on the screen from the rightmost point (1 the top, 2 the left,
  // 3 the bottom); q1 below q0 runs clockwise.
  Outline &Arc(double cx, double cy, double rx, double ry, double q0, double q1) {
    const int steps = static_cast<int>(std::ceil(std::abs(q1 - q0) * 32));
    Point previous = OnEllipse(cx, cy, rx, ry, q0);
    for (int step = 1; step <= steps; ++step) {
      const Point next = OnEllipse(cx, cy, rx, ry, q0 + (q1 - q0) * step / steps);
      Line(previous, next);
      previous = next;
    }
    return *this;
  }

  Outline &Ellipse(double cx, double cy, double rx, double ry) { return Arc(cx, cy, rx, ry, 0, 4); }

  const std::vector<Segment> &Segments() const { return segments; }

 private:
  // A point of the ellipse from cubic Bezier quarter circles, which need no trigonometry and so
  // give the same numbers on every machine.
  static Point OnEllipse(double cx, double cy, double rx, double ry, double q) {
    constexpr double kappa = 0.5522847498;
    const double quarter = std::floor(q);
    const double u = q - quarter, v = 1 - u;
    double x = v * v * v + 3 * v * v * u + 3 * v * u * u * kappa;
    double y = 3 * v * v * u * kappa + 3 * v * u * u + u * u * u;
    for (int turn = ((static_cast<int>(quarter) % 4) + 4) % 4; turn > 0; --turn)
      x = std::exchange(y, x) * -1;
    return {cx + rx * x, cy - ry * y};
  }

  std::vector<Segment> segments;
};

constexpr double STROKE_HALF_WIDTH = 4.2;
constexpr int LETTER_HEIGHT = 64;
constexpr int DIGIT_HEIGHT = 60;
constexpr int SIDE_MARGIN = 2;
constexpr int SUBSAMPLES = 8;

double DistanceSquared(const Point &p, const Segment &s) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = s.from.x + t * dx - p.x, ey = s.from.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

// Strokes the outline into a glyph of the given height, as wide as its ink plus a margin.
Glyph Rasterize(const Outline &outline, int height) {
  double left = 1e9, right = -1e9;
  for (const Segment &segment : outline.Segments())
    for (const Point &point : {segment.from, segment.to}) {
      left = std::min(left, point.x);
      right = std::max(right, point.x);
    }
  const double shift = std::floor(left - STROKE_HALF_WIDTH) - SIDE_MARGIN;
  Glyph glyph;
  glyph.width = static_cast<int>(std::ceil(right + STROKE_HALF_WIDTH - shift)) + SIDE_MARGIN;
  glyph.height = height;
  glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * height, 0);
  const double limit = STROKE_HALF_WIDTH * STROKE_HALF_WIDTH;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      int covered = 0;
      for (int i = 0; i < SUBSAMPLES; ++i) {
        for (int j = 0; j < SUBSAMPLES; ++j) {
          const Point sample{x + shift + (i + 0.5) / SUBSAMPLES, y + (j + 0.5) / SUBSAMPLES};
          for (const Segment &segment : outline.Segments()) {
            if (DistanceSquared(sample, segment) <= limit) {
              ++covered;
              break;
            }
          }
        }
      }
      glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
          static_cast<unsigned char>(covered * 255 / (SUBSAMPLES * SUBSAMPLES));
    }
  }
  return glyph;
}

// Letters: ascenders from 6, a large x-height from 18 for legibility on small boards, the
// baseline at 48 and descenders to 59 (the strokes' centre lines; the canvas is 64 high).
std::vector<Outline> Letters() {
  std::vector<Outline> letters(8);
  letters[0].Ellipse(17, 33, 11, 15).Line({28, 18}, {28, 48});                              // a
  letters[1].Line({9, 6}, {9, 48}).Ellipse(21, 33, 11, 15);                                 // b
  letters[2].Arc(20, 33, 12, 15, 0.45, 3.55);                                               // c
  letters[3].Ellipse(17, 33, 11, 15).Line({28, 6}, {28, 48});                               // d
  letters[4].Line({8, 33}, {32, 33}).Arc(20, 33, 12, 15, 0, 3.55);                          // e
  letters[5].Line({13, 48}, {13, 15}).Arc(22, 15, 9, 9, 2, 0.75).Line({5, 20}, {23, 20});   // f
  letters[6].Ellipse(17, 33, 11, 15).Line({28, 18}, {28, 50}).Arc(17, 50, 11, 9, 4, 2.6);   // g
  letters[7].Line({9, 6}, {9, 48}).Arc(19.5, 30, 10.5, 12, 2, 0).Line({30, 30}, {30, 48});  // h
  return letters;
}

// Digits: from 8 to the baseline at 52 (the canvas is 60 high).
std::vector<Outline> Digits() {
  std::vector<Outline> digits(8);
  digits[0].Line({22, 8}, {22, 52}).Line({22, 8}, {12, 16});                                     // 1
  digits[1].Arc(20, 19, 11, 11, 1.7, -0.5).Line({27.8, 26.8}, {9, 52}).Line({9, 52}, {32, 52});  // 2
  digits[2].Arc(19, 18.5, 10.5, 10.5, 1.75, -1).Arc(19, 40, 12, 12, 1, -1.75);                   // 3
  digits[3].Line({27, 8}, {7, 40}).Line({7, 40}, {34, 40}).Line({27, 8}, {27, 52});              // 4
  digits[4].Line({31, 8}, {12, 8}).Line({12, 8}, {11.9, 27.5}).Arc(19, 38, 12, 13, 1.6, -1.75);  // 5
  digits[5].Arc(22, 40, 14, 32, 2, 0.75).Ellipse(20, 40, 12, 12);                                // 6
  digits[6].Line({8, 8}, {32, 8}).Line({32, 8}, {15, 52});                                       // 7
  digits[7].Ellipse(20, 18.5, 10, 10.5).Ellipse(20, 40.5, 12, 11.5);                             // 8
  return digits;
}

}  // namespace

GlyphSet MakeCoordinateGlyphs() {
  GlyphSet glyphs;
  const std::vector<Outline> letters = Letters(), digits = Digits();
  for (int i = 0; i < 8; ++i) {
    glyphs[i] = Rasterize(letters[i], LETTER_HEIGHT);
    glyphs[8 + i] = Rasterize(digits[i], DIGIT_HEIGHT);
  }
  return glyphs;
}
