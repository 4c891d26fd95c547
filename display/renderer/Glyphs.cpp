// The coordinate glyphs of the board frame, read from "frame.fnt".
#include "display/renderer/Glyphs.h"

#include <cstdint>

namespace {

// The bytes are combined as unsigned values before the cast, so shifting a byte into the top bit
// overflows nothing. A set top bit becomes a negative side, which the range check then rejects.
std::optional<int> ReadSide(std::FILE *file) {
  unsigned char bytes[4];
  if (std::fread(bytes, 1, 4, file) != 4)
    return std::nullopt;
  const auto value = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
  // This rejects zero, negatives and anything above MAX_GLYPH_SIDE.
  if (value < 1 || value > MAX_GLYPH_SIDE)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<GlyphSet> ReadGlyphs(std::FILE *file) {
  GlyphSet glyphs;
  for (Glyph &glyph : glyphs) {
    const std::optional<int> width = ReadSide(file);
    // The height is read only after a valid width, so a failure of either leaves height empty and
    // the single check below covers both.
    const std::optional<int> height = width ? ReadSide(file) : std::nullopt;
    if (!height)
      return std::nullopt;
    glyph.width = *width;
    glyph.height = *height;
    // The size is computed in size_t; at most 1024 × 1024 bytes.
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    // On a short read the partly filled set is discarded.
    if (std::fread(glyph.coverage.data(), 1, glyph.coverage.size(), file) != glyph.coverage.size())
      return std::nullopt;
  }
  return glyphs;
}
