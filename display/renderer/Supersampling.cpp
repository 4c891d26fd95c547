// Sub-sample positions and weighted pixel colours.
#include "display/renderer/Supersampling.h"

#include <algorithm>

// Entries for one pixel are contiguous, so the n sub-samples of pixel a start at a * n; with count
// 2, size 2 and n 2 they are 0.125, 0.375, 0.625 and 0.875.
std::vector<double> SamplePositions(int count, int size, int n) {
  std::vector<double> positions(static_cast<std::size_t>(count) * n);
  for (int a = 0; a < count; ++a)
    for (int c = 0; c < n; ++c)
      positions[a * n + c] = SamplePosition(a, size, c, n);
  return positions;
}

// The specular term is added after scaling, and the cap applies only above; a channel below 0 is
// left for StoreShade to clamp.
Shade Lit(const unsigned char *texel, double intensity, double specular) {
  return {std::min(intensity * texel[0] + specular, 255.0),
          std::min(intensity * texel[1] + specular, 255.0),
          std::min(intensity * texel[2] + specular, 255.0)};
}

Shade Plain(const unsigned char *texel) { return {1.0 * texel[0], 1.0 * texel[1], 1.0 * texel[2]}; }

void ShadeSum::Add(double weight, const Shade &shade) {
  sum.red += weight * shade.red;
  sum.green += weight * shade.green;
  sum.blue += weight * shade.blue;
}

void ShadeSum::Store(double totalWeight, unsigned char *pixel) const {
  // A pixel whose sub-samples all have one colour keeps it exactly, despite rounding in the sum.
  constexpr double rounding = 1e-9;
  const double scale = 1 / totalWeight;
  StoreShade(
      {sum.red * scale + rounding, sum.green * scale + rounding, sum.blue * scale + rounding},
      pixel);
}

// Out-of-range channels saturate to 0 or 255, and the cast truncates, so 254.9 is stored as 254.
void StoreShade(const Shade &shade, unsigned char *pixel) {
  pixel[0] = static_cast<unsigned char>(std::clamp(shade.red, 0.0, 255.0));
  pixel[1] = static_cast<unsigned char>(std::clamp(shade.green, 0.0, 255.0));
  pixel[2] = static_cast<unsigned char>(std::clamp(shade.blue, 0.0, 255.0));
}
