// The board's textures, from fixed seeds.
#include "Textures.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace {

constexpr int DISC_SIDE = 128;
constexpr int CLOTH_SIDE = 256;
constexpr int WOOD_SIDE = 512;

struct Colour {
  double red, green, blue;
};

Colour Mix(const Colour &a, const Colour &b, double t) {
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

// Brightness is added to each channel alike; each channel is then rounded and clamped to 0..255,
// so a base near either end saturates instead of wrapping round.
void Store(RgbPicture &picture, int x, int y, const Colour &colour, double brightness) {
  const auto byte = [](double value) { return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L)); };
  const unsigned char rgb[3] = {byte(colour.red + brightness), byte(colour.green + brightness),
                                byte(colour.blue + brightness)};
  picture.SetPixel(x, y, rgb);
}

// A flat colour with a faint mottle and fine grain, both in brightness only.
RgbPicture MottledTexture(std::uint64_t seed, int side, const Colour &base, double mottle, double grain) {
  // broad has an 8 × 8 lattice of slow patches and fine a cell every two pixels; both take the
  // picture's side as period so the texture tiles.
  const TiledNoise broad(seed, 8, 8, side, side);
  const TiledNoise fine(seed + 1, side / 2, side / 2, side, side);
  NoiseGenerator speckle(seed + 2);
  RgbPicture picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The mottle term spans ±mottle and the grain term ±grain; for the discs, 1.5 and 3, a
      // channel moves at most 4.5 levels.
      const double brightness =
          mottle * (broad.At(x, y) - 0.5) * 2 + grain * ((fine.At(x, y) - 0.5) + (speckle.Uniform() - 0.5));
      Store(picture, x, y, base, brightness);
    }
  }
  return picture;
}

}  // namespace

RgbPicture MakeBlackDiscTexture() { return MottledTexture(0x6B1AC4D15CULL, DISC_SIDE, {27, 27, 30}, 1.5, 3); }

RgbPicture MakeWhiteDiscTexture() { return MottledTexture(0x3417E0D15CULL, DISC_SIDE, {238, 236, 228}, 1.5, 3); }

RgbPicture MakeClothTexture() {
  // The renderer adds 4 to red and takes 8 from blue.
  return MottledTexture(0xC107B0A2DULL, CLOTH_SIDE, {24, 120, 66}, 4, 10);
}

RgbPicture MakeRosewoodTexture() {
  const std::uint64_t seed = 0x905E300DULL;
  // The grain runs along x; the rings wander across it.
  const TiledNoise wander(seed, 4, 4, WOOD_SIDE, WOOD_SIDE);
  const TiledNoise ripple(seed + 1, 16, 16, WOOD_SIDE, WOOD_SIDE);
  const TiledNoise bands(seed + 2, 1, 32, WOOD_SIDE, WOOD_SIDE);
  const TiledNoise rings(seed + 3, 1, 96, WOOD_SIDE, WOOD_SIDE);
  const TiledNoise lines(seed + 4, 1, 256, WOOD_SIDE, WOOD_SIDE);
  const TiledNoise pores(seed + 5, 48, 256, WOOD_SIDE, WOOD_SIDE);
  NoiseGenerator speckle(seed + 6);
  const Colour light{152, 74, 44}, dark{66, 26, 16};

  RgbPicture picture(WOOD_SIDE, WOOD_SIDE);
  for (int y = 0; y < WOOD_SIDE; ++y) {
    for (int x = 0; x < WOOD_SIDE; ++x) {
      // t bends each row: wander shifts it up to ±9 rows and ripple ±2. The band, ring and line
      // noises have one cell across, so they depend on t alone.
      const double t = y + 18 * (wander.At(x, y) - 0.5) + 4 * (ripple.At(x, y) - 0.5);
      double darkness = 0.45 * bands.At(0, t) + 0.35 * rings.At(0, t) + 0.2 * lines.At(0, t);
      // The weights sum to 1; subtracting 0.3 and scaling by 1.6 stretches 0.3..0.925 over 0..1
      // and clamps the rest, raising contrast.
      darkness = std::clamp((darkness - 0.3) * 1.6, 0.0, 1.0);
      // Dark streaks where the broad bands run deep, and short pores along the grain.
      if (bands.At(0, t) > 0.7)
        darkness = std::min(1.0, darkness + (bands.At(0, t) - 0.7) * 2);
      // A pore cell is about 10.7 pixels along x and 2 across, so the spots above 0.8 stretch
      // along the grain.
      if (pores.At(x, t) > 0.8)
        darkness = std::min(1.0, darkness + 0.22);
      Store(picture, x, y, Mix(light, dark, darkness), 6 * (speckle.Uniform() - 0.5));
    }
  }
  return picture;
}
