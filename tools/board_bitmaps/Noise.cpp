// Deterministic noise for the board textures.
#include "Noise.h"

#include <cmath>

namespace {

// Rises from 0 at 0 to 1 at 1 with zero slope at both ends, so neighbouring cells join without
// creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }

// The % operator keeps the dividend's sign, so -1 % 8 gives -1; adding the modulus turns it into
// 7, which wraps negative lattice indices.
int Wrap(int value, int modulus) {
  const int rest = value % modulus;
  return rest < 0 ? rest + modulus : rest;
}

}  // namespace

std::uint64_t NoiseGenerator::Next() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The shift keeps 53 bits, and dividing by 2 to the 53rd gives a value a double holds exactly,
// below 1.
double NoiseGenerator::Uniform() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

TiledNoise::TiledNoise(std::uint64_t seed_, int cellsX_, int cellsY_, int periodX, int periodY)
    : seed(seed_),
      cellsX(cellsX_),
      cellsY(cellsY_),
      cellWidth(static_cast<double>(periodX) / cellsX_),
      cellHeight(static_cast<double>(periodY) / cellsY_) {}

// Each lattice value comes from a fresh generator seeded by the wrapped indices, so no table is
// stored and index cellsX reads the same value as 0, which makes the noise tile.
double TiledNoise::Lattice(int i, int j) const {
  NoiseGenerator generator(seed ^ (static_cast<std::uint64_t>(Wrap(i, cellsX)) << 32) ^
                           static_cast<std::uint64_t>(Wrap(j, cellsY)));
  return generator.Uniform();
}

double TiledNoise::At(double x, double y) const {
  const double u = x / cellWidth, v = y / cellHeight;
  const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
  const double fu = Smooth(u - i), fv = Smooth(v - j);
  const double top = Lattice(i, j) + (Lattice(i + 1, j) - Lattice(i, j)) * fu;
  const double bottom = Lattice(i, j + 1) + (Lattice(i + 1, j + 1) - Lattice(i, j + 1)) * fu;
  return top + (bottom - top) * fv;
}
