// Small sound board graphics files for the renderer's fuzz target: seeds of its corpus, and the
// files it reads beside the one it fuzzes.
#pragma once

#include <string>
#include <vector>

#include "display/pictures/BmpFile.h"
#include "display/renderer/Glyphs.h"
#include "display/renderer/RgbPicture.h"

// A 3 × 2 texture, whose rows need padding.
inline std::string sample_texture_file() {
  RgbPicture texture(3, 2);
  const unsigned char colour[3] = {120, 60, 30};
  texture.Fill(1, 0, 2, 2, colour);
  const std::vector<unsigned char> bmp = EncodeBmp(texture);
  return std::string(bmp.begin(), bmp.end());
}

// Sixteen glyphs of 2 × 3 pixels, each of one coverage.
inline std::string sample_glyph_file() {
  std::string glyphs;
  for (int glyph = 0; glyph < GLYPH_COUNT; ++glyph)
    glyphs += std::string("\x02\0\0\0\x03\0\0\0", 8) + std::string(6, static_cast<char>(glyph * 16));
  return glyphs;
}
