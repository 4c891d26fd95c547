// The renderer's data files: a missing, damaged or irregular file ends the program with the report
// of a file that cannot be read, naming the first one in reading order.
#include <gtest/gtest.h>

#include <sys/stat.h>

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

  // A pipe in a file's place is refused at once, not waited on.
  WriteTextureFiles(UniformTextures(), root);
  std::filesystem::remove(root + "/bitmaps/green.bmp");
  ASSERT_EQ(::mkfifo((root + "/bitmaps/green.bmp").c_str(), 0600), 0);
  EXPECT_EXIT(ConstructRendererIn(root), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Cannot open file .*/bitmaps/green.bmp for reading");
  std::filesystem::remove(root + "/bitmaps/green.bmp");

  WriteTextureFiles(UniformTextures(), root);
  std::filesystem::resize_file(root + "/bitmaps/rosewood.bmp", 100);
  EXPECT_EXIT(ConstructRendererIn(root), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Cannot open file .*/bitmaps/rosewood.bmp for reading");

  WriteTextureFiles(UniformTextures(), root);
  std::ofstream(root + "/bitmaps/frame.fnt", std::ios::binary) << std::string(8, '\0');
  EXPECT_EXIT(ConstructRendererIn(root), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Cannot open file .*/bitmaps/frame.fnt for reading");
}
