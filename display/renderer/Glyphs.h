// The coordinate glyphs of the board frame, read from "frame.fnt".
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

// One glyph: width × height coverage bytes (0 background, 255 fully covered), rows from the top.
struct Glyph {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> coverage;

  unsigned char At(int column, int row) const { return coverage[row * width + column]; }
};

// Glyphs 0 to 7 are the column labels a to h, glyphs 8 to 15 the row labels 1 to 8.
constexpr int GLYPH_COUNT = 16;
using GlyphSet = std::array<Glyph, GLYPH_COUNT>;

// The largest side, in pixels, a glyph may declare; larger ones are taken as damaged.
constexpr int MAX_GLYPH_SIDE = 1024;

// Reads the 16 records of a glyph file, each a little-endian 32-bit width and height followed by
// the coverage bytes. Nothing when a side is not 1 to MAX_GLYPH_SIDE or the file ends early.
std::optional<GlyphSet> ReadGlyphs(std::FILE *file);
