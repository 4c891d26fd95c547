// The controller's picture exports, drawn by the display's writers: failures warn.
#include <gtest/gtest.h>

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

}  // namespace
