// Renderers over textures and glyphs made by the tests.
#include "support/display/SyntheticRenderer.h"

#include <cstdint>
#include <filesystem>

#include "display/pictures/BmpFile.h"
#include "display/pictures/PictureFile.h"
#include "display/renderer/Renderer.h"
#include "model/ProgramGlobals.h"
#include "texts/English.h"

// Fills the whole rectangle from (0, 0) with the one colour triple.
RgbPicture UniformPicture(int width, int height, unsigned char red, unsigned char green, unsigned char blue) {
  RgbPicture picture(width, height);
  const unsigned char colour[3] = {red, green, blue};
  picture.Fill(0, 0, width, height, colour);
  return picture;
}

// rosewood starts as a blank 64 × 64 picture, and glyphs start value-initialised. Both are filled
// by the loops below.
TextureSet UniformTextures() {
  TextureSet set{UniformPicture(16, 16, 10, 20, 30),
                 UniformPicture(16, 16, 200, 210, 220),
                 UniformPicture(16, 16, 20, 128, 40),
                 RgbPicture(64, 64),
                 {}};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // x and y stay below 64, so they fit in a byte. For example, column 3, row 10 gets (3, 10,
      // 50).
      const unsigned char texel[3] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 50};
      set.rosewood.SetPixel(x, y, texel);
    }
  }
  // 4 × 8 = 32 coverage bytes, all 255, so every glyph is fully covered.
  for (Glyph &glyph : set.glyphs)
    glyph = Glyph{4, 8, std::vector<unsigned char>(32, 255)};
  return set;
}

void WriteTextureFiles(const TextureSet &textures, const std::string &home) {
  const std::string directory = home + "/bitmaps/";
  std::filesystem::create_directories(directory);
  WriteFileBytes(directory + "black.bmp", EncodeBmp(textures.black));
  WriteFileBytes(directory + "white.bmp", EncodeBmp(textures.white));
  WriteFileBytes(directory + "green.bmp", EncodeBmp(textures.green));
  WriteFileBytes(directory + "rosewood.bmp", EncodeBmp(textures.rosewood));
  std::vector<unsigned char> glyphBytes;
  for (const Glyph &glyph : textures.glyphs) {
    // Each glyph is written as its width, then its height, each as four bytes with the lowest
    // first (width 4 gives 04 00 00 00), followed by its coverage bytes.
    for (const std::int32_t side : {glyph.width, glyph.height})
      for (int at = 0; at < 4; ++at)
        glyphBytes.push_back(static_cast<unsigned char>(side >> (8 * at)));
    glyphBytes.insert(glyphBytes.end(), glyph.coverage.begin(), glyph.coverage.end());
  }
  WriteFileBytes(directory + "frame.fnt", glyphBytes);
}

// home is declared before renderer, so the files exist before the renderer reads them, and the
// renderer is destroyed before the directory is removed.
SyntheticRenderer::SyntheticRenderer(const TextureSet &textures) {
  WriteTextureFiles(textures, home.root().string());
  // The Renderer constructor reads its files from globalHomeDirectory. The old value is put back
  // afterwards so that other code sees the home it had before.
  const wxString previous = globalHomeDirectory;
  globalHomeDirectory = wxString::FromUTF8(home.root().string());
  const English english;
  renderer = std::make_unique<Renderer>(&english);
  globalHomeDirectory = previous;
}

SyntheticRenderer::~SyntheticRenderer() = default;
