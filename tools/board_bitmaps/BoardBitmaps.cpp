// The data files of the board graphics.
#include "BoardBitmaps.h"

#include <cstdint>
#include <cstdio>

#include "GlyphOutlines.h"
#include "Textures.h"
#include "display/pictures/BmpFile.h"

namespace {

// Writes the four bytes least significant first; casting to unsigned before shifting keeps
// negative values well defined.
void AppendInt32(std::vector<unsigned char> &bytes, std::int32_t value) {
  for (int at = 0; at < 4; ++at)
    bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * at)));
}

// Each glyph becomes its width, its height, then width × height coverage bytes, glyph after glyph,
// with no count or index; nothing records how many glyphs follow.
std::vector<unsigned char> EncodeGlyphs(const GlyphSet &glyphs) {
  std::vector<unsigned char> bytes;
  for (const Glyph &glyph : glyphs) {
    AppendInt32(bytes, glyph.width);
    AppendInt32(bytes, glyph.height);
    bytes.insert(bytes.end(), glyph.coverage.begin(), glyph.coverage.end());
  }
  return bytes;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<unsigned char>>> MakeBoardBitmaps() {
  return {{"black.bmp", EncodeBmp(MakeBlackDiscTexture())},
          {"white.bmp", EncodeBmp(MakeWhiteDiscTexture())},
          {"green.bmp", EncodeBmp(MakeClothTexture())},
          {"rosewood.bmp", EncodeBmp(MakeRosewoodTexture())},
          {"frame.fnt", EncodeGlyphs(MakeCoordinateGlyphs())}};
}

bool WriteBoardBitmaps(const std::string &directory) {
  for (const auto &[name, bytes] : MakeBoardBitmaps()) {
    const std::string path = directory + "/" + name;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs whenever the file opened, even after a short write, so the handle is released;
    // either failure names the path and stops, leaving files already written in place.
    if ((file != nullptr && std::fclose(file) != 0) || !written) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}
