// The wooden frame's strips: sizes, mitred corners, bevel intensities, glyphs with their shadow,
// and glyphs too wide for their place.
#include <gtest/gtest.h>

#include <array>

#include "display/renderer/Renderer.h"
#include "support/display/SyntheticRenderer.h"

namespace {

using Rgb = std::array<int, 3>;

Rgb At(const RgbPicture &picture, int x, int y) {
  const unsigned char *pixel = picture.Pixel(x, y);
  return {pixel[0], pixel[1], pixel[2]};
}

// The coded wood at texture position (x, y) — column x and row y - 1 of 64, wrapped — shaded.
Rgb Wood(int x, int y, double intensity) {
  const int column = ((x % 64) + 64) % 64, row = (((y - 1) % 64) + 64) % 64;
  return {static_cast<int>(intensity * column), static_cast<int>(intensity * row), static_cast<int>(intensity * 50)};
}

constexpr double UP = 0.821636, LEFT = 0.800621, DOWN = 0.5;
const Rgb GLYPH{200, 200, 100};

struct Strips {
  RgbPicture top, right, bottom, left;
};

}  // namespace

TEST(FrameStrips, WoodBevelsAndMitredCornersOfASquareSize24Board) {
  SyntheticRenderer synthetic;
  Strips s;
  // Square size 24: frame 15, board 231.
  synthetic.Get().RenderFrame(216, 15, 5, s.top, s.right, s.bottom, s.left);
  EXPECT_EQ(s.top.Width(), 216);
  EXPECT_EQ(s.top.Height(), 15);
  EXPECT_EQ(s.right.Width(), 15);
  EXPECT_EQ(s.right.Height(), 216);
  EXPECT_EQ(s.bottom.Width(), 216);
  EXPECT_EQ(s.left.Height(), 216);

  const struct {
    const RgbPicture *strip;
    int x, y;
    Rgb expected;
  } cases[] = {
      {&s.top, 3, 5, Wood(-10, 3, 1)},       // the corner triangle holds the left strip's wood
      {&s.top, 0, 7, Wood(-8, 0, LEFT)},     // on the left outer bevel
      {&s.top, 90, 0, Wood(90, 0, UP)},      // the top outer bevel
      {&s.top, 90, 14, Wood(90, 14, DOWN)},  // the inner bevel, towards the board
      {&s.top, 90, 7, Wood(90, 7, 1)},
      {&s.right, 14, 0, Wood(230, 0, UP)},  // the upper-right corner belongs to the top strip
      {&s.right, 7, 100, Wood(100, 7, 1)},  // the vertical strips run across the wood
      {&s.bottom, 100, 14, Wood(100, 14, DOWN)},
      {&s.bottom, 215, 14, Wood(230, 14, 0.5)},  // the lower-right corner holds the right strip's
      {&s.left, 7, 100, Wood(100, 7, 1)},
  };
  for (const auto &c : cases)
    EXPECT_EQ(At(*c.strip, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(FrameStrips, GlyphsFillTheirCellsCentredWithAShadowOnePixelDownRight) {
  SyntheticRenderer synthetic;
  Strips s;
  synthetic.Get().RenderFrame(216, 15, 5, s.top, s.right, s.bottom, s.left);
  // Glyphs 7 high and 3 wide; cells 25 long; a from x = 15 + (25 - 3) / 2 = 26, y = 4 to 10.
  for (int x = 26; x <= 28; ++x)
    for (int y = 4; y <= 10; ++y)
      EXPECT_EQ(At(s.top, x, y), GLYPH) << x << "," << y;
  EXPECT_EQ(At(s.top, 29, 11), Wood(29, 11, 0.5));
  EXPECT_EQ(At(s.top, 25, 7), Wood(25, 7, 1));
  EXPECT_EQ(At(s.top, 26 + 7 * 25, 4), GLYPH) << "h";
  // Row labels on the left strip: 1 from x = 6, y = 9.
  EXPECT_EQ(At(s.left, 6, 9), GLYPH);
  EXPECT_EQ(At(s.left, 8, 9 + 7 * 25 + 6), GLYPH) << "8";
  EXPECT_EQ(At(s.left, 9, 9 + 7 * 25 + 7), Wood(9 + 7 * 25 + 7, 9, 0.5));
}

TEST(FrameStrips, SmallFramesHaveNoGlyphShadowAndWideGlyphsStayInside) {
  TextureSet textures = UniformTextures();
  for (Glyph &glyph : textures.glyphs)
    glyph = Glyph{100, 8, std::vector<unsigned char>(800, 255)};
  SyntheticRenderer synthetic(textures);
  Strips s;
  // Square size 19: frame 12, glyphs 6 high, no shadow.
  synthetic.Get().RenderFrame(173, 12, 5, s.top, s.right, s.bottom, s.left);
  // A glyph wider than its cell is narrowed to the cell; on the left strip to the strip.
  EXPECT_EQ(At(s.left, 0, 8), GLYPH);
  EXPECT_EQ(At(s.left, 11, 8), GLYPH);
  EXPECT_EQ(At(s.top, 12, 3), GLYPH);
  EXPECT_EQ(At(s.top, 12 + 19, 3), GLYPH);
  EXPECT_EQ(At(s.left, 5, 13), Wood(13, 5, 1)) << "no shadow below the glyph";
}
