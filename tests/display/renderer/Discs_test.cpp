// Still discs, dimmed and marked discs, discs on a plain colour, crosses and dots, over uniform
// textures whose colours give exact expectations.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "display/renderer/Lighting.h"
#include "display/renderer/Renderer.h"
#include "engine/myrandom.h"
#include "support/display/SyntheticRenderer.h"

namespace {

using Rgb = std::array<int, 3>;

Rgb At(const RgbPicture &picture, int x, int y) {
  const unsigned char *pixel = picture.Pixel(x, y);
  return {pixel[0], pixel[1], pixel[2]};
}

Rgb Scaled(Rgb colour, double factor) {
  for (int &channel : colour)
    channel = static_cast<int>(factor * channel);
  return colour;
}

// The cloth as the renderer reads it: 4 more red and 8 less blue than the file.
const Rgb CLOTH{24, 128, 32};
const Rgb BLACK{10, 20, 30};
const Rgb WHITE{200, 210, 220};

class DiscsTest : public ::testing::Test {
 protected:
  SyntheticRenderer synthetic;
  Renderer &renderer = synthetic.Get();
  const double flatTop = lighting::BouknightIntensity(lighting::LightSourceProjection(0, 0, 1));
};

}  // namespace

TEST_F(DiscsTest, FlatTopShadedCornerOfClothShadowToTheLowerRight) {
  const RgbPicture black = renderer.RenderBlackDisc(80, 5, false, false);
  const RgbPicture white = renderer.RenderWhiteDisc(80, 5, false, false);
  ASSERT_EQ(black.Width(), 80);
  EXPECT_EQ(At(black, 40, 40), Scaled(BLACK, flatTop));
  EXPECT_EQ(At(white, 40, 40), Scaled(WHITE, flatTop));
  EXPECT_EQ(At(black, 0, 0), CLOTH);
  EXPECT_EQ(At(white, 79, 79), CLOTH);

  // Where the shadow covers whole pixels they are the cloth at half strength; it never shows on
  // the upper left of the disc.
  int fullShadow = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      const double dx = (x + 0.5) / 80 - 0.5, dy = (y + 0.5) / 80 - 0.5;
      if (dx * dx + dy * dy < 0.45 * 0.45)
        continue;
      if (At(black, x, y) == Scaled(CLOTH, 0.5))
        ++fullShadow;
      if (dx < 0 && dy < 0) {
        EXPECT_EQ(At(black, x, y), CLOTH) << x << "," << y;
      }
    }
  }
  EXPECT_GT(fullShadow, 0);

  // The rim is brighter towards the light than away from it.
  const auto brightness = [&](int x, int y) {
    const Rgb c = At(white, x, y);
    return c[0] + c[1] + c[2];
  };
  EXPECT_GT(brightness(17, 17), brightness(62, 62));
}

TEST_F(DiscsTest, DimmedDiscsDitherWithOneEngineRandomNumberPerPixel) {
  const RgbPicture plain = renderer.RenderBlackDisc(24, 5, false, false);
  const RgbPicture empty = renderer.RenderEmptySquare(24);
  my_srandom(1234);
  const RgbPicture dimmed = renderer.RenderBlackDisc(24, 5, true, false);
  const long after = my_random();

  // Row by row from the top left, a pixel shows the empty square where bit 0x2000 of its number
  // is set and the disc elsewhere: about half of each.
  my_srandom(1234);
  int fromDisc = 0, fromCloth = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const bool cloth = (my_random() & 0x2000) != 0;
      EXPECT_EQ(At(dimmed, x, y), At(cloth ? empty : plain, x, y)) << x << "," << y;
      ++(cloth ? fromCloth : fromDisc);
    }
  }
  EXPECT_EQ(my_random(), after) << "exactly size² numbers drawn";
  EXPECT_GT(fromDisc, 200);
  EXPECT_GT(fromCloth, 200);

  // The numbers go on: the next dimmed picture of the same disc differs.
  my_srandom(1234);
  renderer.RenderBlackDisc(24, 5, true, false);
  EXPECT_FALSE(renderer.RenderBlackDisc(24, 5, true, false) == dimmed);
}

TEST_F(DiscsTest, TheMarkChangesOnlyTheUpperLeftCornerWithABlueBead) {
  const RgbPicture plain = renderer.RenderWhiteDisc(80, 5, false, false);
  const RgbPicture marked = renderer.RenderWhiteDisc(80, 5, false, true);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      if (x >= 20 || y >= 20) {
        EXPECT_EQ(At(marked, x, y), At(plain, x, y)) << x << "," << y;
      }
    }
  }
  const Rgb bead = At(marked, 8, 11);
  EXPECT_EQ(bead[0], bead[1]);
  EXPECT_GT(bead[2], bead[0] + 50);

  // Dimmed and marked: the bead lies on top of the dithering.
  const RgbPicture both = renderer.RenderWhiteDisc(80, 5, true, true);
  EXPECT_EQ(At(both, 8, 11), bead);
}

TEST_F(DiscsTest, DiscsOnAPlainColourLeaveTheBoardDiscsToBeRenderedAgain) {
  const wxImage mono = renderer.RenderBlackDiscOnMono(24, 3, wxColour(200, 100, 50));
  ASSERT_EQ(mono.GetWidth(), 24);
  EXPECT_EQ((Rgb{mono.GetRed(0, 0), mono.GetGreen(0, 0), mono.GetBlue(0, 0)}), (Rgb{200, 100, 50}));
  const wxImage whiteMono = renderer.RenderWhiteDiscOnMono(24, 3, wxColour(200, 100, 50));
  EXPECT_EQ(whiteMono.GetRed(12, 12), Scaled(WHITE, flatTop)[0]);
  EXPECT_EQ(At(renderer.RenderBlackDisc(24, 5, false, false), 0, 0), CLOTH);
}

TEST_F(DiscsTest, CrossesInTheirColoursWithinTheirBox) {
  const struct {
    RgbPicture picture;
    Rgb colour;
  } crosses[] = {{renderer.RenderRedCross(80, 5), {255, 64, 64}}, {renderer.RenderBlueCross(80, 5), {128, 128, 255}}};
  for (const auto &cross : crosses) {
    EXPECT_EQ(At(cross.picture, 40, 40), cross.colour);
    EXPECT_EQ(At(cross.picture, 5, 5), CLOTH);
    EXPECT_EQ(At(cross.picture, 40, 20), CLOTH) << "between the arms";
    // The shadow falls below the lower right arm's end.
    bool shadow = false;
    for (int y = 50; y < 62; ++y)
      for (int x = 50; x < 62; ++x)
        shadow |= At(cross.picture, x, y) == Scaled(CLOTH, 0.5);
    EXPECT_TRUE(shadow);
  }
}

TEST_F(DiscsTest, DotsCentreOnACrossingWithTheMiddleRowAndColumnAlwaysColoured) {
  const RgbPicture tiny = renderer.RenderSmallCircle(7, 5, wxColour(0, 96, 0));
  ASSERT_EQ(tiny.Width(), 1);
  EXPECT_EQ(At(tiny, 0, 0), (Rgb{0, 96, 0}));

  const RgbPicture dot = renderer.RenderSmallCircle(10, 5, wxColour(0, 96, 0));
  ASSERT_EQ(dot.Width(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(At(dot, 1, i), (Rgb{0, 96, 0}));
    EXPECT_EQ(At(dot, i, 1), (Rgb{0, 96, 0}));
  }
  for (const auto &[x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}})
    EXPECT_EQ(At(dot, x, y), CLOTH);
  EXPECT_EQ(renderer.RenderSmallCircle(80, 5, *wxBLACK).Width(), 9);
}
