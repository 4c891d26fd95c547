// The Gaussian weights of the sub-samples of one pixel, shared by every anti-aliased picture.
#pragma once

#include <vector>

// width × height sub-samples spread evenly over a pixel; each weighs exp(-d² / (2 sigma²)) with d
// its distance from the pixel's centre in pixel units and sigma 0.4.
class AntiAliasMap {
 public:
  static constexpr double sigma = 0.4;

  AntiAliasMap(int width, int height);

  double GetWeight(int column, int row) const { return weights[column + row * width]; }
  double GetTotalWeight() const { return totalWeight; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }

 private:
  int width;
  int height;
  double totalWeight = 0;
  std::vector<double> weights;
};
