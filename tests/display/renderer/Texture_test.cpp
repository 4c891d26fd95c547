// Texture files: reading with row padding, tiled access, colour means and shifts, and the damaged
// files that are refused.
#include "display/renderer/Texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "display/pictures/BmpFile.h"
#include "display/renderer/Glyphs.h"
#include "display/renderer/RgbPicture.h"
#include "support/ScratchDirectory.h"

namespace {

// Reads the bytes back through a real file, as the renderer does.
template <typename Reader>
auto ReadBytes(const std::vector<unsigned char> &bytes, Reader read) {
  const ScratchDirectory scratch;
  const std::string path = scratch.write("file", std::string(bytes.begin(), bytes.end()));
  std::FILE *file = std::fopen(path.c_str(), "rb");
  auto result = read(file);
  std::fclose(file);
  return result;
}

// A picture whose pixel in column x and row y from the top is (x, y, 7).
RgbPicture CoordinatePicture(int width, int height) {
  RgbPicture picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char rgb[3] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 7};
      picture.SetPixel(x, y, rgb);
    }
  return picture;
}

std::vector<int> Texel(const Bitmap &bitmap, int x, int y) {
  const unsigned char *texel = BitmapPixel(bitmap, x, y);
  return {texel[0], texel[1], texel[2]};
}

}  // namespace

TEST(Texture, ReadsRowsBottomUpSkippingPaddingAndTilesBothWays) {
  // Widths 1 (one padding byte per row), 3 (three) and 4 (none).
  for (const int width : {1, 3, 4}) {
    const std::optional<Bitmap> bitmap = ReadBytes(EncodeBmp(CoordinatePicture(width, 5)), ReadBitmap);
    ASSERT_TRUE(bitmap) << "width " << width;
    ASSERT_EQ(bitmap->width, width);
    ASSERT_EQ(bitmap->height, 5);
    // Position (x, y) is the picture's column x and row y - 1 from the top, wrapped.
    EXPECT_EQ(Texel(*bitmap, 0, 1), (std::vector<int>{0, 0, 7}));
    EXPECT_EQ(Texel(*bitmap, width - 1, 5), (std::vector<int>{width - 1, 4, 7}));
    EXPECT_EQ(Texel(*bitmap, -1, 3), (std::vector<int>{width - 1, 2, 7}));
    EXPECT_EQ(Texel(*bitmap, 0, 0), (std::vector<int>{0, 4, 7})) << "y 0 is the bottom row";
    EXPECT_EQ(Texel(*bitmap, 2 * width, 11), (std::vector<int>{0, 0, 7}));
  }
}

TEST(Texture, DamagedFilesAreRefused) {
  std::vector<unsigned char> good = EncodeBmp(CoordinatePicture(4, 4));
  const auto withSide = [&](int offset, int value) {
    std::vector<unsigned char> bytes = good;
    for (int at = 0; at < 4; ++at)
      bytes[offset + at] = static_cast<unsigned char>(value >> (8 * at));
    return bytes;
  };
  EXPECT_TRUE(ReadBytes(good, ReadBitmap));
  EXPECT_FALSE(ReadBytes(withSide(18, 0), ReadBitmap)) << "zero width";
  EXPECT_FALSE(ReadBytes(withSide(22, 0), ReadBitmap)) << "zero height";
  EXPECT_FALSE(ReadBytes(withSide(22, -4), ReadBitmap)) << "top-down rows";
  EXPECT_FALSE(ReadBytes(withSide(18, 1 << 30), ReadBitmap)) << "absurd width";
  EXPECT_FALSE(ReadBytes(withSide(18, 5), ReadBitmap)) << "rows longer than the file";
  good.pop_back();
  EXPECT_FALSE(ReadBytes(good, ReadBitmap)) << "one byte short";
  EXPECT_FALSE(ReadBytes(std::vector<unsigned char>(53, 0), ReadBitmap)) << "short header";
}

TEST(Texture, GlyphFilesNeedSixteenCompleteRecordsOfPositiveSize) {
  std::vector<unsigned char> bytes;
  for (int glyph = 0; glyph < GLYPH_COUNT; ++glyph) {
    bytes.insert(bytes.end(), {2, 0, 0, 0, 3, 0, 0, 0});
    for (int at = 0; at < 6; ++at)
      bytes.push_back(static_cast<unsigned char>(glyph * 10 + at));
  }
  const std::optional<GlyphSet> glyphs = ReadBytes(bytes, ReadGlyphs);
  ASSERT_TRUE(glyphs);
  EXPECT_EQ((*glyphs)[15].At(1, 2), 155);

  std::vector<unsigned char> zero = bytes;
  zero[14 * 14] = 0;  // the width of glyph 14
  EXPECT_FALSE(ReadBytes(zero, ReadGlyphs));
  std::vector<unsigned char> huge = bytes;
  huge[3] = 0x40;  // glyph 0 claims a width of a billion
  EXPECT_FALSE(ReadBytes(huge, ReadGlyphs));
  bytes.pop_back();
  EXPECT_FALSE(ReadBytes(bytes, ReadGlyphs));
}

TEST(Texture, AverageColourTruncatesAndDoesNotOverflow) {
  const Bitmap uniform = UniformBitmap(3, 3, wxColour(10, 20, 30));
  EXPECT_EQ(BitmapAverageColor(uniform), wxColour(10, 20, 30));

  Bitmap halves = UniformBitmap(2, 1, wxColour(1, 0, 0));
  halves.texels[3] = 2;
  EXPECT_EQ(BitmapAverageColor(halves).Red(), 1);

  // 16.7 million white texels: the channel sums pass 2^32.
  EXPECT_EQ(BitmapAverageColor(UniformBitmap(4096, 4096, wxColour(255, 255, 255))), wxColour(255, 255, 255));
}

TEST(Texture, ColourShiftsAreClamped) {
  Bitmap bitmap = UniformBitmap(2, 1, wxColour(0, 0, 5));
  bitmap.texels[3] = 253;
  bitmap.texels[4] = 255;
  bitmap.texels[5] = 255;
  BitmapShiftColor(bitmap, 4, 0, -8);
  EXPECT_EQ(Texel(bitmap, 0, 1), (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(Texel(bitmap, 1, 1), (std::vector<int>{255, 255, 247}));
}
