// The supersampled canvas, its shapes and the BMP writer.
#include "IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Samples per side of the canvas: each of the SIZE pixels is split into SAMPLES by SAMPLES
// samples.
constexpr int GRID = IconCanvas::SIZE * IconCanvas::SAMPLES;

void PutLittleEndian(std::vector<std::uint8_t> &bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; i++)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Rounds to the nearest integer, then clamps to 0 to 255, so 255.6 gives 255 and -0.4 gives 0.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

// Every sample starts with zero colour and zero coverage, so pixels no shape touches come out
// fully transparent.
IconCanvas::IconCanvas() : samples(GRID * GRID, Sample{0, 0, 0, 0}) {}

void IconCanvas::Fill(const Shape &shape, Colour colour, float opacity) {
  Fill(
      shape, [colour](float, float) { return colour; }, opacity);
}

// Each sample is tested at its centre in pixel units: with SAMPLES 4, column 5 lies at x = 1.375.
// The paint is asked for a colour only where the shape holds. The colour is mixed over the sample
// in premultiplied form: a 0.5 fill of red 200 on an empty sample stores r 100 and a 0.5.
void IconCanvas::Fill(const Shape &shape, const Paint &paint, float opacity) {
  for (int row = 0; row < GRID; row++) {
    for (int column = 0; column < GRID; column++) {
      const float x = (column + 0.5f) / SAMPLES;
      const float y = (row + 0.5f) / SAMPLES;
      if (!shape(x, y))
        continue;
      const Colour c = paint(x, y);
      Sample &s = samples[static_cast<std::size_t>(row * GRID + column)];
      const float keep = 1.0f - opacity;
      s = {c.r * opacity + s.r * keep, c.g * opacity + s.g * keep, c.b * opacity + s.b * keep, opacity + s.a * keep};
    }
  }
}

// Sums the SAMPLES by SAMPLES block of each pixel, row by row from the top. The colour is the
// summed premultiplied colour divided by the summed coverage, which undoes the premultiplication:
// r 100 over a 0.5 gives 200. Alpha is the mean coverage scaled to 255. A block with no coverage
// becomes transparent black and avoids the division by zero.
std::vector<std::array<std::uint8_t, 4>> IconCanvas::Pixels() const {
  std::vector<std::array<std::uint8_t, 4>> pixels;
  for (int y = 0; y < SIZE; y++) {
    for (int x = 0; x < SIZE; x++) {
      Sample sum{0, 0, 0, 0};
      for (int dy = 0; dy < SAMPLES; dy++) {
        for (int dx = 0; dx < SAMPLES; dx++) {
          const Sample &s = samples[static_cast<std::size_t>((y * SAMPLES + dy) * GRID + x * SAMPLES + dx)];
          sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
        }
      }
      if (sum.a <= 0) {
        pixels.push_back({0, 0, 0, 0});
        continue;
      }
      pixels.push_back(
          {Byte(sum.r / sum.a), Byte(sum.g / sum.a), Byte(sum.b / sum.a), Byte(255 * sum.a / (SAMPLES * SAMPLES))});
    }
  }
  return pixels;
}

Shape Circle(Point c, float radius) {
  return [=](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius; };
}

// A band of the given width centred on the circle of that radius.
Shape Ring(Point c, float radius, float width) {
  return [=](float x, float y) {
    const float distance = std::hypot(x - c.x, y - c.y);
    return std::abs(distance - radius) <= width / 2;
  };
}

// The point is clamped into the rectangle shrunk by radius on each side, and is inside when it
// lies within radius of that clamped point, which rounds only the corners. The radius must not
// exceed half the width or height, since std::clamp needs its low bound not above its high bound.
Shape RoundRect(Point a, Point b, float radius) {
  return [=](float x, float y) {
    if (x < a.x || x > b.x || y < a.y || y > b.y)
      return false;
    const float cx = std::clamp(x, a.x + radius, b.x - radius);
    const float cy = std::clamp(y, a.y + radius, b.y - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

// Even-odd rule: each edge crossing the point's height to the right of the point flips inside, so
// self-overlapping regions cancel in pairs.
Shape Polygon(std::vector<Point> corners) {
  return [corners = std::move(corners)](float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point &p = corners[i];
      const Point &q = corners[j];
      if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x)
        inside = !inside;
    }
    return inside;
  };
}

// The point is projected onto the segment with t clamped to 0..1, so the ends come out round; a
// zero-length segment gives a disc around from.
Shape Segment(Point from, Point to, float width) {
  return [=](float x, float y) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((x - from.x) * dx + (y - from.y) * dy) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - (from.x + t * dx), y - (from.y + t * dy)) <= width / 2;
  };
}

// Angles come from atan2 in degrees; y grows downward on the canvas, so they turn clockwise on
// screen. Each angle is moved into [from, from + 360) before it is compared with to. For -90 to
// 90, a point at 0 is kept, while -170 becomes 190 and is dropped.
Shape Arc(Point c, float radius, float width, float fromDegrees, float toDegrees) {
  return [=](float x, float y) {
    if (std::abs(std::hypot(x - c.x, y - c.y) - radius) > width / 2)
      return false;
    float angle = std::atan2(y - c.y, x - c.x) * 180.0f / std::numbers::pi_v<float>;
    while (angle < fromDegrees)
      angle += 360.0f;
    while (angle >= fromDegrees + 360.0f)
      angle -= 360.0f;
    return angle <= toDegrees;
  };
}

// An empty list of shapes contains no point.
Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](float x, float y) {
    return std::any_of(shapes.begin(), shapes.end(), [x, y](const Shape &s) { return s(x, y); });
  };
}

Shape Minus(Shape shape, Shape hole) {
  return [shape = std::move(shape), hole = std::move(hole)](float x, float y) { return shape(x, y) && !hole(x, y); };
}

// A 14-byte file header and a 40-byte info header, then 32-bit pixels with no compression. The
// four bytes per pixel mean rows need no padding.
std::vector<std::uint8_t> BmpBytes(const std::vector<std::array<std::uint8_t, 4>> &pixels, int width, int height) {
  constexpr std::uint32_t FILE_HEADER = 14;
  constexpr std::uint32_t INFO_HEADER = 40;
  const std::uint32_t data = static_cast<std::uint32_t>(width * height * 4);
  std::vector<std::uint8_t> bytes = {'B', 'M'};
  PutLittleEndian(bytes, FILE_HEADER + INFO_HEADER + data, 4);
  // Reserved field, always zero.
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, FILE_HEADER + INFO_HEADER, 4);
  PutLittleEndian(bytes, INFO_HEADER, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 32, 2);  // bits per pixel
  PutLittleEndian(bytes, 0, 4);   // no compression
  PutLittleEndian(bytes, data, 4);
  PutLittleEndian(bytes, 2835, 4);  // 72 dots per inch
  PutLittleEndian(bytes, 2835, 4);
  // The palette colour counts are zero, as a 32-bit image has no palette.
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 0, 4);
  // A positive height means BMP rows run from the bottom up, so the last row is written first.
  for (int y = height - 1; y >= 0; y--) {
    for (int x = 0; x < width; x++) {
      const auto &p = pixels[static_cast<std::size_t>(y * width + x)];
      // BMP stores each pixel as blue, green, red, alpha.
      bytes.insert(bytes.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  return bytes;
}
