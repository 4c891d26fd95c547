// The controller's picture exports and web pages, drawn by the display's writers: failures warn,
// each naming its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FilesFixture.h"
#include "model/FrameType.h"
#include "support/display/ShippedRenderer.h"

namespace {

TEST_F(Files, PicturesThatCannotBeWrittenWarn) {
  const ShippedRenderer renderer;
  HumanGame({"f5", "d6"});
  ASSERT_TRUE(program->ExportBmpBoard("board.bmp", 100));
  ASSERT_TRUE(program->ExportEpsGame("game.eps", 144, true, 1, FRAME_LOWER_CASE));
  EXPECT_TRUE(warnings.empty());
  // A full disk: the files open, their writes fail.
  EXPECT_FALSE(program->ExportBmpBoard("/dev/full", 100));
  EXPECT_FALSE(program->ExportPngBoard("/dev/full", 100));
  EXPECT_FALSE(program->ExportEpsBoard("/dev/full", 144, true, true, FRAME_NONE));
  EXPECT_FALSE(program->ExportEpsGame("/dev/full", 144, true, 1, FRAME_NONE));
  EXPECT_EQ(warnings, Calls(4, "Cannot open file /dev/full for writing."));
}

// Each file of a web page that cannot be written is named, and the export fails; the page itself is
// written without it: pictures in a missing directory. The applet page has no pictures.
TEST_F(Files, WebPagePartsThatCannotBeWrittenWarn) {
  const ShippedRenderer renderer;
  HumanGame({"f5", "d6"});
  // The working directory is the home directory, with the program's applet archive.
  std::ofstream("Trelvane.jar") << "applet";
  std::filesystem::create_directory("site");
  ASSERT_TRUE(program->ExportHtmlGame("site/page.htm", "missing", true, 250));
  ASSERT_TRUE(warnings.empty());

  EXPECT_FALSE(program->ExportHtmlGame("site/pictures.htm", "missing", false, 250));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Cannot open file missing/", 0), 0u) << warnings[0];
  EXPECT_TRUE(std::filesystem::exists("site/pictures.htm"));
}

}  // namespace
