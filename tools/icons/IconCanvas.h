// A small vector canvas for the tool bar pictures: shapes filled on a supersampled grid, averaged
// down to anti-aliased pixels, written as 32-bit BMP files with alpha.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Colour {
  float r, g, b;  // 0 to 255
};

// Points in picture units: (0, 0) the top-left corner, x right, y down, 24 units a side.
struct Point {
  float x, y;
};

// Whether a point lies inside a shape.
using Shape = std::function<bool(float x, float y)>;
// The colour of a shape at a point, for shading.
using Paint = std::function<Colour(float x, float y)>;

class IconCanvas {
 public:
  static constexpr int SIZE = 24;
  // Subsamples per pixel side.
  static constexpr int SAMPLES = 8;

  IconCanvas();

  // Covers the subsamples whose centres lie in the shape, with the given opacity.
  void Fill(const Shape &shape, Colour colour, float opacity = 1.0f);
  void Fill(const Shape &shape, const Paint &paint, float opacity = 1.0f);

  // The pixels, row by row from the top, as straight (not premultiplied) RGBA bytes.
  std::vector<std::array<std::uint8_t, 4>> Pixels() const;

 private:
  struct Sample {
    float r, g, b, a;  // premultiplied
  };
  std::vector<Sample> samples;
};

// Shapes.
Shape Circle(Point centre, float radius);
Shape Ring(Point centre, float radius, float width);
Shape RoundRect(Point topLeft, Point bottomRight, float radius);
// Even-odd rule, so a polygon may have holes given as a second outline.
Shape Polygon(std::vector<Point> corners);
// A stroke with round ends.
Shape Segment(Point from, Point to, float width);
// A stroke along a circle from one angle to another, clockwise on screen, in degrees from the
// positive x axis; square ends.
Shape Arc(Point centre, float radius, float width, float fromDegrees, float toDegrees);
Shape Union(std::vector<Shape> shapes);
Shape Minus(Shape shape, Shape hole);

// The picture as a BMP file: 40-byte header, 32 bits per pixel, blue-green-red-alpha, bottom row
// first.
std::vector<std::uint8_t> BmpBytes(const std::vector<std::array<std::uint8_t, 4>> &pixels, int width, int height);
