// The renderer's data files: a missing or damaged file ends the program with the report of a file
// that cannot be read, naming the first one in reading order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "display/renderer/Renderer.h"
#include "model/ProgramGlobals.h"
#include "support/ScratchDirectory.h"
#include "support/display/SyntheticRenderer.h"
#include "texts/English.h"

namespace {

void ConstructRendererIn(const std::string &home) {
  globalHomeDirectory = wxString::FromUTF8(home);
  const English english;
  Renderer renderer(&english);
  std::exit(0);
}

}  // namespace

TEST(RendererFilesDeathTest, MissingAndDamagedFilesAreFatalNamingTheFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScratchDirectory home(ScratchDirectory::WorkIn::Yes);
  const std::string root = home.root().string();
  WriteTextureFiles(UniformTextures(), root);
  EXPECT_EXIT(ConstructRendererIn(root), ::testing::ExitedWithCode(0), "");

  std::filesystem::remove(root + "/bitmaps/white.bmp");
  std::filesystem::remove(root + "/bitmaps/frame.fnt");
  EXPECT_EXIT(ConstructRendererIn(root), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Cannot open file .*/bitmaps/white.bmp for reading");

  WriteTextureFiles(UniformTextures(), root);
  std::filesystem::resize_file(root + "/bitmaps/rosewood.bmp", 100);
  EXPECT_EXIT(ConstructRendererIn(root), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Cannot open file .*/bitmaps/rosewood.bmp for reading");

  WriteTextureFiles(UniformTextures(), root);
  std::ofstream(root + "/bitmaps/frame.fnt", std::ios::binary) << std::string(8, '\0');
  EXPECT_EXIT(ConstructRendererIn(root), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Cannot open file .*/bitmaps/frame.fnt for reading");
}
