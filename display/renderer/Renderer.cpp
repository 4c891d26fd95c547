// The renderer's construction: the textures and glyphs it reads and the colours it derives.
#include "display/renderer/Renderer.h"

#include <cstdio>
#include <memory>
#include <string>

#include "model/ErrorReport.h"
#include "model/ProgramAssert.h"
#include "model/ProgramGlobals.h"
#include "storage/RegularFile.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

Renderer *theRenderer = nullptr;

Renderer &TheRenderer() {
  PROGRAM_ASSERT(theRenderer != nullptr, "Renderer");
  return *theRenderer;
}

namespace {

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};

// Ends the program with the report of a file that cannot be read, missing or damaged alike. The
// translated text is not used as a format: its "%s" is the path.
[[noreturn]] void CannotRead(const Language *language, const std::string &path) {
  wxString message =
      (language != nullptr ? *language : CurrentLanguage()).Text(TXT_CANNOT_OPEN_FOR_READING);
  message.Replace("%s", wxString::FromUTF8(path), false);
  fatal_error("%s", message.utf8_str().data());
}

// Opens home/bitmaps/name and reads it with the reader, or ends the program.
template <typename Reader>
auto ReadDataFile(const Language *language, const char *name, Reader read) {
  const std::string path = globalHomeDirectory.utf8_string() + "/bitmaps/" + name;
  const std::unique_ptr<std::FILE, FileCloser> file(OpenRegularFile(path.c_str(), "rb"));
  if (!file)
    CannotRead(language, path);
  auto contents = read(file.get());
  if (!contents)
    CannotRead(language, path);
  return std::move(*contents);
}

}  // namespace

Renderer::Renderer(const Language *language) {
  blackTexture = ReadDataFile(language, "black.bmp", ReadBitmap);
  whiteTexture = ReadDataFile(language, "white.bmp", ReadBitmap);
  boardTexture = ReadDataFile(language, "green.bmp", ReadBitmap);
  frameTexture = ReadDataFile(language, "rosewood.bmp", ReadBitmap);
  glyphs = ReadDataFile(language, "frame.fnt", ReadGlyphs);
  // The cloth a little redder and less blue than the file.
  BitmapShiftColor(boardTexture, 4, 0, -8);
  blackAverage = BitmapAverageColor(blackTexture);
  whiteAverage = BitmapAverageColor(whiteTexture);
}
