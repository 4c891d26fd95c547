// Fuzz target: the board graphics' data files, read as textures (BMP) and as coordinate glyphs.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "display/renderer/Glyphs.h"
#include "display/renderer/Texture.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  enter_fuzz_directory();
  const FuzzInputFile input(data, size);
  std::FILE *file = std::fopen(input.path(), "rb");
  if (file == nullptr)
    return 0;
  if (const std::optional<Bitmap> texture = ReadBitmap(file)) {
    BitmapAverageColor(*texture);
    BitmapPixel(*texture, -1, 0);
  }
  std::rewind(file);
  if (const std::optional<GlyphSet> glyphs = ReadGlyphs(file))
    (*glyphs)[15].At((*glyphs)[15].width - 1, (*glyphs)[15].height - 1);
  std::fclose(file);
  return 0;
}
