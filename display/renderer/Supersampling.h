// Sub-sample positions and weighted pixel colours, shared by every anti-aliased picture: a
// picture of size pixels with n × n sub-samples per pixel covers the square [0, 1] × [0, 1].
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "display/renderer/AntiAliasMap.h"

// Position of sub-sample c of e inside pixel a of a picture b pixels wide, in square units.
inline double SamplePosition(int a, int b, int c, int e) { return (a + (c + 0.5) / e) / b; }

// The positions of all n sub-samples of each of the first count pixels of a picture size pixels
// wide: entry a * n + c is SamplePosition(a, size, c, n).
std::vector<double> SamplePositions(int count, int size, int n);

// The centre of pixel a of a picture size pixels wide.
inline double PixelCentre(int a, int size) { return (a + 0.5) / size; }

inline double sqr(double value) { return value * value; }

// A colour with double channels, before it is truncated to bytes.
struct Shade {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// A texel scaled by an intensity, with a specular term added and each channel capped at 255.
Shade Lit(const unsigned char *texel, double intensity, double specular = 0);
// A texel unchanged.
Shade Plain(const unsigned char *texel);

// The weighted sum of a pixel's sub-samples.
class ShadeSum {
 public:
  void Add(double weight, const Shade &shade);
  // The weighted mean, each channel truncated to a byte.
  void Store(double totalWeight, unsigned char *pixel) const;

 private:
  Shade sum;
};

// Each channel of the shade truncated to a byte.
void StoreShade(const Shade &shade, unsigned char *pixel);

// The n × n weighted sub-samples of every pixel of a square picture size pixels wide, and the
// pass over one pixel's sub-samples that every anti-aliased picture makes.
class Supersampler {
 public:
  Supersampler(int size, int perSide)
      : n(perSide), weights(perSide, perSide), positions(SamplePositions(size, size, perSide)) {}

  // Position in square units of sub-sample i of pixel a, along either axis.
  double Position(int a, int i) const { return positions[a * n + i]; }

  // Passes over the sub-samples of pixel (x, y), the columns i outside the rows j: shadesAt(sx, sy,
  // column, row) gives each sub-sample's shade in each of count pictures from its position in
  // square units and its column and row among the picture's size × n sub-samples. Stores each
  // picture's weighted mean in its pixel.
  template <std::size_t count, typename ShadesAt>
  void Sample(int x, int y, ShadesAt shadesAt,
              const std::array<unsigned char *, count> &pixels) const {
    std::array<ShadeSum, count> sums;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        const std::array<Shade, count> shades =
            shadesAt(Position(x, i), Position(y, j), x * n + i, y * n + j);
        for (std::size_t k = 0; k < count; ++k)
          sums[k].Add(weights.GetWeight(i, j), shades[k]);
      }
    for (std::size_t k = 0; k < count; ++k)
      sums[k].Store(weights.GetTotalWeight(), pixels[k]);
  }

 private:
  int n;
  AntiAliasMap weights;
  std::vector<double> positions;
};
