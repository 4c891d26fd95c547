// Deterministic noise for the board textures: a fixed-seed generator and smooth value noise that
// tiles with a given period. Only exact arithmetic is used, so every machine makes the same bytes.
#pragma once

#include <cstdint>

// splitmix64: a small generator with a fixed seed, independent of the engine's.
class NoiseGenerator {
 public:
  explicit NoiseGenerator(std::uint64_t seed) : state(seed) {}
  std::uint64_t Next();
  // A number in [0, 1).
  double Uniform();

 private:
  std::uint64_t state;
};

// Value noise in [0, 1] on a lattice of cellsX × cellsY cells over a tile of periodX × periodY
// pixels, smoothly interpolated and wrapping at the tile's edges.
class TiledNoise {
 public:
  TiledNoise(std::uint64_t seed, int cellsX, int cellsY, int periodX, int periodY);
  double At(double x, double y) const;

 private:
  double Lattice(int i, int j) const;

  std::uint64_t seed;
  int cellsX, cellsY;
  double cellWidth, cellHeight;
};
