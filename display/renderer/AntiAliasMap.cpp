// The Gaussian weights of the sub-samples of one pixel.
#include "display/renderer/AntiAliasMap.h"

#include <cmath>

AntiAliasMap::AntiAliasMap(int width_, int height_)
    : width(width_), height(height_), weights(static_cast<std::size_t>(width_) * height_) {
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      // This is the sub-sample centre's offset from the pixel centre, as a share of the pixel;
      // with width 4 and i 0 it is (2 - 0.5) / 4 = 0.375. The weights are not normalised, and
      // totalWeight keeps their sum.
      const double dx = (width * 0.5 - (i + 0.5)) / width;
      const double dy = (height * 0.5 - (j + 0.5)) / height;
      const double weight = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
      weights[i + j * width] = weight;
      totalWeight += weight;
    }
  }
}
