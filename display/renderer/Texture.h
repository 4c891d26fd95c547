// Textures of the board graphics: 24-bit BMP pictures read into memory and sampled with tiling.
#pragma once

#include <cstdio>
#include <optional>
#include <vector>

#include <wx/colour.h>

// A texture in memory. Stored row 0 is the first row of the file, which is the bottom row of the
// picture; each texel is a red, a green and a blue byte.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> texels;
};

// The largest side, in texels, a texture file may declare; larger ones are taken as damaged.
constexpr int MAX_TEXTURE_SIDE = 8192;

// Reads an uncompressed bottom-up 24-bit BMP file whose pixel data follows its 54-byte header,
// skipping the padding that ends every row. Nothing when a side is not 1 to MAX_TEXTURE_SIDE or
// the file ends early.
std::optional<Bitmap> ReadBitmap(std::FILE *file);

// A texture of one colour.
Bitmap UniformBitmap(int width, int height, const wxColour &colour);

// The texel for picture position (x, y), any integers: column x and row y - 1 from the top, both
// wrapped into the texture, so that textures tile in both directions.
const unsigned char *BitmapPixel(const Bitmap &bitmap, int x, int y);

// The mean of each channel over all texels, truncated.
wxColour BitmapAverageColor(const Bitmap &bitmap);

// Adds the offsets to every texel's channels, clamped to 0 to 255.
void BitmapShiftColor(Bitmap &bitmap, int red, int green, int blue);
