// Flip frames: the turned disc shows the right face at each angle, the edge between them, and a
// shadow that stays to the lower right.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <numbers>

#include "display/renderer/Lighting.h"
#include "display/renderer/Renderer.h"
#include "support/display/SyntheticRenderer.h"

namespace {

using Rgb = std::array<int, 3>;

Rgb At(const RgbPicture &picture, int x, int y) {
  const unsigned char *pixel = picture.Pixel(x, y);
  return {pixel[0], pixel[1], pixel[2]};
}

bool Near(const Rgb &a, const Rgb &b, int tolerance) {
  for (int channel = 0; channel < 3; ++channel)
    if (std::abs(a[channel] - b[channel]) > tolerance)
      return false;
  return true;
}

const Rgb CLOTH{24, 128, 32};

class FlipsTest : public ::testing::Test {
 protected:
  // Frame k of the 59 the board uses, at 40 pixels.
  void Render(int frame) { renderer.RenderFlips(40, 3, frame * std::numbers::pi / 59, &blackToWhite, &whiteToBlack); }

  SyntheticRenderer synthetic;
  Renderer &renderer = synthetic.Get();
  RgbPicture blackToWhite, whiteToBlack;
};

}  // namespace

TEST_F(FlipsTest, EarlyFramesShowTheOldFaceAndLateFramesTheNewOne) {
  const RgbPicture black = renderer.RenderBlackDisc(40, 5, false, false);
  const RgbPicture white = renderer.RenderWhiteDisc(40, 5, false, false);
  Render(1);
  EXPECT_TRUE(Near(At(blackToWhite, 20, 20), At(black, 20, 20), 2));
  EXPECT_TRUE(Near(At(whiteToBlack, 20, 20), At(white, 20, 20), 2));
  Render(58);
  EXPECT_TRUE(Near(At(blackToWhite, 20, 20), At(white, 20, 20), 2));
  EXPECT_TRUE(Near(At(whiteToBlack, 20, 20), At(black, 20, 20), 2));
  Render(40);
  EXPECT_GT(At(blackToWhite, 20, 20)[0], 100) << "past half-way the seen face is the new colour";
}

TEST_F(FlipsTest, ADiscOnItsEdgeShowsBothMeanColoursAcrossTheDiagonal) {
  Render(29);
  ASSERT_EQ(blackToWhite.Width(), 40);
  // Along the anti-diagonal through the centre the edge band shows a dark and a light half.
  int dark = 0, light = 0;
  for (int t = -6; t <= 6; ++t) {
    const Rgb pixel = At(blackToWhite, 20 + t, 20 - t);
    dark += pixel[0] < 40;
    light += pixel[0] > 120;
  }
  EXPECT_GT(dark, 0);
  EXPECT_GT(light, 0);
}

TEST_F(FlipsTest, TheShadowFallsToTheLowerRightAtEveryAngle) {
  for (const int frame : {1, 15, 28, 30, 44, 58}) {
    Render(frame);
    for (const RgbPicture *picture : {&blackToWhite, &whiteToBlack}) {
      EXPECT_EQ(At(*picture, 0, 0), CLOTH) << frame;
      EXPECT_EQ(At(*picture, 3, 36), CLOTH) << frame;
      EXPECT_EQ(At(*picture, 36, 3), CLOTH) << frame;
      bool shadow = false;
      for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
          shadow |= At(*picture, x, y) == Rgb{12, 64, 16};
      EXPECT_TRUE(shadow) << frame;
    }
  }
}
