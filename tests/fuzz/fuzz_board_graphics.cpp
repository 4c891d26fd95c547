// Fuzz target: the board graphics' data files, read by the renderer as the program reads them at
// start: the input as every texture (BMP) beside sound coordinate glyphs, then as the glyph file
// beside sound textures. A renderer that accepts the files draws discs, a flip frame and the
// wooden frame with its coordinates.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "display/renderer/Renderer.h"
#include "fuzz_board_samples.h"
#include "fuzz_input.h"
#include "model/ErrorReport.h"
#include "model/ProgramGlobals.h"

namespace {

// A damaged data file ends the program through a fatal report; here the report ends the renderer's
// construction instead, and the target goes on with the next input.
struct DataFileRefused {};

void refuse_on_fatal_report(const wxString &, const wxString &, ReportKind kind) {
  if (kind == ReportKind::Fatal)
    throw DataFileRefused();
}

const char *const TEXTURE_FILES[] = {"black.bmp", "white.bmp", "green.bmp", "rosewood.bmp"};
const char *const GLYPH_FILE = "frame.fnt";

void write_data_file(const std::string &name, const std::string &bytes) {
  std::ofstream(std::filesystem::path("bitmaps") / name, std::ios::binary) << bytes;
}

// The fuzz directory as the program's home, its reports turned into exceptions.
void prepare_home() {
  static bool prepared = false;
  if (prepared)
    return;
  prepared = true;
  enter_fuzz_directory();
  SetReportPresenter(refuse_on_fatal_report);
  globalHomeDirectory = wxString::FromUTF8(std::filesystem::current_path().string());
  std::filesystem::create_directories("bitmaps");
}

// Every picture the board caches, at a small size.
void draw(const Renderer &renderer) {
  constexpr int size = 8;
  for (const bool dim : {false, true}) {
    renderer.RenderBlackDisc(size, 2, dim, !dim);
    renderer.RenderWhiteDisc(size, 2, dim, dim);
  }
  renderer.RenderEmptySquare(size);
  renderer.RenderRedCross(size, 2);
  RgbPicture blackToWhite, whiteToBlack;
  renderer.RenderFlips(size, 2, 1.0, &blackToWhite, &whiteToBlack);
  RgbPicture top, right, bottom, left;
  renderer.RenderFrame(8 * size, size, 2, top, right, bottom, left);
}

void read_and_draw() {
  try {
    const Renderer renderer(nullptr);
    draw(renderer);
  } catch (const DataFileRefused &) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  prepare_home();
  const std::string input = input_text(data, size);
  const std::string texture = sample_texture_file();
  for (const char *name : TEXTURE_FILES)
    write_data_file(name, input);
  write_data_file(GLYPH_FILE, sample_glyph_file());
  read_and_draw();
  for (const char *name : TEXTURE_FILES)
    write_data_file(name, texture);
  write_data_file(GLYPH_FILE, input);
  read_and_draw();
  return 0;
}
