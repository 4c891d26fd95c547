// Texts on squares, drawn by the window system: the largest bold font that fits, whatever was
// drawn before; the text with its shadow over the cloth; texts wider than the square.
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

const Rgb CLOTH{24, 128, 32};
const Rgb SHADOW{12, 64, 16};
const wxColour INK(255, 200, 80);

PlacedBitmap Text(Renderer &renderer, int size, const char *text) {
  return renderer.RenderTextInSquare(size, text, INK, 0.9, 0.55);
}

}  // namespace

TEST(SquareText, TheTextFillsTheSquareOverTheClothWithItsShadow) {
  SyntheticRenderer synthetic;
  for (const int size : {24, 48, 80}) {
    for (const char *text : {"+3", "-12", "+0.5"}) {
      const PlacedBitmap placed = Text(synthetic.Get(), size, text);
      const RgbPicture &picture = placed.bitmap;
      EXPECT_EQ(placed.x, (size - picture.Width()) / 2);
      EXPECT_EQ(placed.y, (size - picture.Height()) / 2);
      // The first font size that overflows 0.9 of the width or 0.55 of the height.
      EXPECT_GT(picture.Width(), size / 3) << text << " at " << size;
      EXPECT_LE(picture.Width(), size + 2) << text << " at " << size;
      EXPECT_GT(picture.Height(), size / 3) << text << " at " << size;
      EXPECT_LT(picture.Height(), size * 4 / 5) << text << " at " << size;
      int ink = 0, shadow = 0;
      for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
          ink += At(picture, x, y) == Rgb{INK.Red(), INK.Green(), INK.Blue()};
          shadow += At(picture, x, y) == SHADOW;
        }
      EXPECT_GT(ink, 0) << text << " at " << size;
      EXPECT_GT(shadow, 0) << text << " at " << size;
      EXPECT_EQ(At(picture, 0, 0), CLOTH);
    }
  }
}

TEST(SquareText, TheSizeFoundDoesNotDependOnTheTextsBefore) {
  SyntheticRenderer fresh, used;
  const RgbPicture alone = Text(fresh.Get(), 48, "+7").bitmap;
  // After a long text the search starts low and grows; after a short one at a large square it
  // starts too high and begins again from the smallest size.
  Text(used.Get(), 48, "-12.75");
  EXPECT_TRUE(Text(used.Get(), 48, "+7").bitmap == alone);
  Text(used.Get(), 120, "8");
  EXPECT_TRUE(Text(used.Get(), 48, "+7").bitmap == alone);
}

TEST(SquareText, ATextWiderThanItsSquareReachesBeyondIt) {
  SyntheticRenderer synthetic;
  const PlacedBitmap placed = Text(synthetic.Get(), 8, "WWWWWWWWWWWWWWWWWWWW");
  EXPECT_GT(placed.bitmap.Width(), 8);
  EXPECT_LT(placed.x, 0);
}
