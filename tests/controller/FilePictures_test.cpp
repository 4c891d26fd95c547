// The controller's picture exports and web pages, drawn by the display's writers: failures warn,
// each naming its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FilesFixture.h"
#include "model/DisplayServices.h"
#include "model/FrameType.h"
#include "support/display/ShippedRenderer.h"

namespace {

// Board pictures whose files need more memory than is left.
class PicturesTooLarge : public HtmlBoardPictures {
 public:
  void SetSquareSize(int pixels) override { squareSize = pixels; }
  int GetBoardSize() const override { return 10 * squareSize; }
  std::vector<std::string> CreateImageFiles(const std::string &) override { throw std::bad_alloc(); }
  std::string GetNorthFileName() const override { return "n.png"; }
  std::string GetSouthFileName() const override { return "s.png"; }
  std::string GetWestFileName(int) const override { return "w.png"; }
  std::string GetEastFileName(int) const override { return "e.png"; }
  std::string GetBlackFileName() const override { return "b.png"; }
  std::string GetWhiteFileName() const override { return "w.png"; }
  std::string GetBlackLastFileName() const override { return "bl.png"; }
  std::string GetWhiteLastFileName() const override { return "wl.png"; }
  std::string GetEmptyFileName() const override { return "e.png"; }

 private:
  int squareSize = 0;
};

// Display services that run out of memory drawing any picture.
DisplayServices OutOfMemory() {
  DisplayServices services;
  services.bmpPosition = [](const OthelloBoard &, const char *, int) -> bool { throw std::bad_alloc(); };
  services.pngPosition = services.bmpPosition;
  services.pngGame = [](const OthelloGame &, const char *, int, int) -> bool { throw std::bad_alloc(); };
  services.htmlBoardPictures = [] { return std::unique_ptr<HtmlBoardPictures>(new PicturesTooLarge); };
  return services;
}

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

  // None of the 23 pictures can be written: the first is named, once.
  EXPECT_FALSE(program->ExportHtmlGame("site/pictures.htm", "missing", false, 250));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Cannot open file missing/", 0), 0u) << warnings[0];
  EXPECT_TRUE(std::filesystem::exists("site/pictures.htm"));
}

// A picture too large for the memory left is a file that could not be written, not a crash.
TEST_F(Files, PicturesTooLargeForTheMemoryLeftWarn) {
  HumanGame({"f5", "d6"});
  const DisplayServices previous = SetDisplayServices(OutOfMemory());
  EXPECT_FALSE(program->ExportBmpBoard("board.bmp", 10000));
  EXPECT_FALSE(program->ExportPngBoard("board.png", 10000));
  EXPECT_FALSE(program->ExportPngGame("game.png", 10000, 1));
  EXPECT_FALSE(program->ExportHtmlGame("page.htm", ".", false, 10000));
  SetDisplayServices(previous);
  EXPECT_EQ(warnings, (Calls{"Cannot open file board.bmp for writing.", "Cannot open file board.png for writing.",
                             "Cannot open file game.png for writing.", "Cannot open file page.htm for writing."}));
  for (const char *name : {"board.bmp", "board.png", "game.png", "page.htm"})
    EXPECT_FALSE(std::filesystem::exists(name)) << name;
}

}  // namespace
