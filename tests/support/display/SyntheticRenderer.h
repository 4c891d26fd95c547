// Renderers over textures and glyphs made by the tests, so that pictures have exact expectations:
// the files are written into a scratch home directory and read by the real renderer.
#pragma once

#include <memory>
#include <string>

#include "display/renderer/Glyphs.h"
#include "display/renderer/RgbPicture.h"
#include "support/ScratchDirectory.h"

class Renderer;

struct TextureSet {
  RgbPicture black;
  RgbPicture white;
  RgbPicture green;
  RgbPicture rosewood;
  GlyphSet glyphs;
};

// A picture of one colour.
RgbPicture UniformPicture(int width, int height, unsigned char red, unsigned char green, unsigned char blue);

// Discs (10, 20, 30) and (200, 210, 220), cloth (20, 128, 40) (read as (24, 128, 32)), wood coded
// by position: the texel in column x and row y from the top is (x, y, 50); glyphs fully covered,
// 4 × 8.
TextureSet UniformTextures();

// Writes the set as the data files of home/bitmaps.
void WriteTextureFiles(const TextureSet &textures, const std::string &home);

// A renderer over the set, read from a scratch home.
class SyntheticRenderer {
 public:
  explicit SyntheticRenderer(const TextureSet &textures = UniformTextures());
  ~SyntheticRenderer();

  Renderer &Get() { return *renderer; }

 private:
  ScratchDirectory home;
  std::unique_ptr<Renderer> renderer;
};
