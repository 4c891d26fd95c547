// Textures of the board graphics: reading, tiled access and colour adjustments.
#include "display/renderer/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A 14-byte file header and a 40-byte info header; the width and height are read at offsets 18 and
// 22, and pixel rows are read directly after these 54 bytes.
constexpr int BMP_HEADER_SIZE = 54;
constexpr int WIDTH_OFFSET = 18;
constexpr int HEIGHT_OFFSET = 22;

std::int32_t LittleEndian32(const unsigned char *bytes) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

// In C++ the remainder keeps the sign of the dividend, so Wrap(-1, 5) gives -1 + 5 = 4 rather than
// -1.
int Wrap(int value, int modulus) {
  const int rest = value % modulus;
  return rest < 0 ? rest + modulus : rest;
}

}  // namespace

std::optional<Bitmap> ReadBitmap(std::FILE *file) {
  std::array<unsigned char, BMP_HEADER_SIZE> header;
  if (std::fread(header.data(), 1, header.size(), file) != header.size())
    return std::nullopt;
  Bitmap bitmap;
  bitmap.width = LittleEndian32(header.data() + WIDTH_OFFSET);
  bitmap.height = LittleEndian32(header.data() + HEIGHT_OFFSET);
  // A negative height, which the format uses to mark top-down rows, is rejected here just like
  // zero.
  if (bitmap.width < 1 || bitmap.width > MAX_TEXTURE_SIDE || bitmap.height < 1 ||
      bitmap.height > MAX_TEXTURE_SIDE)
    return std::nullopt;

  const std::size_t rowBytes = 3 * static_cast<std::size_t>(bitmap.width);
  // Each stored row is padded to a multiple of four bytes: width 5 gives 15 bytes of texels plus 1
  // of padding.
  std::vector<unsigned char> row(rowBytes + (4 - rowBytes % 4) % 4);
  bitmap.texels.resize(rowBytes * bitmap.height);
  for (int stored = 0; stored < bitmap.height; ++stored) {
    if (std::fread(row.data(), 1, row.size(), file) != row.size())
      return std::nullopt;
    unsigned char *texel = bitmap.texels.data() + rowBytes * stored;
    for (std::size_t at = 0; at < rowBytes; at += 3) {
      // The file holds blue, green, red; the bytes are swapped into red, green, blue.
      texel[at] = row[at + 2];
      texel[at + 1] = row[at + 1];
      texel[at + 2] = row[at];
    }
  }
  return bitmap;
}

Bitmap UniformBitmap(int width, int height, const wxColour &colour) {
  Bitmap bitmap{width, height, {}};
  bitmap.texels.reserve(3 * static_cast<std::size_t>(width) * height);
  for (int texel = 0; texel < width * height; ++texel)
    bitmap.texels.insert(bitmap.texels.end(), {colour.Red(), colour.Green(), colour.Blue()});
  return bitmap;
}

const unsigned char *BitmapPixel(const Bitmap &bitmap, int x, int y) {
  const int column = Wrap(x, bitmap.width);
  // Rows are flipped with an offset of one: for height 4, y = 0, 1, 2, 3 read stored rows 0, 3, 2,
  // 1.
  const int stored = Wrap(bitmap.height - y, bitmap.height);
  return bitmap.texels.data() + 3 * (static_cast<std::size_t>(stored) * bitmap.width + column);
}

wxColour BitmapAverageColor(const Bitmap &bitmap) {
  // 64-bit sums: a large texture's channel sums exceed 32 bits.
  std::uint64_t sums[3] = {0, 0, 0};
  for (std::size_t at = 0; at < bitmap.texels.size(); ++at)
    sums[at % 3] += bitmap.texels[at];
  const std::uint64_t count = static_cast<std::uint64_t>(bitmap.width) * bitmap.height;
  if (count == 0)
    return wxColour(0, 0, 0);
  return wxColour(static_cast<unsigned char>(sums[0] / count),
                  static_cast<unsigned char>(sums[1] / count),
                  static_cast<unsigned char>(sums[2] / count));
}

void BitmapShiftColor(Bitmap &bitmap, int red, int green, int blue) {
  const int offsets[3] = {red, green, blue};
  for (std::size_t at = 0; at < bitmap.texels.size(); ++at)
    bitmap.texels[at] =
        static_cast<unsigned char>(std::clamp(bitmap.texels[at] + offsets[at % 3], 0, 255));
}
