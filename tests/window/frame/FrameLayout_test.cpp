// The main window's layout: board side, full-screen centring and the column beside the board.
#include "window/frame/FrameLayout.h"

#include <gtest/gtest.h>

namespace {

struct BoardCase {
  const char *name;
  int clientWidth, clientHeight, infoWidth, setupWidth;
  bool fullScreen;
  int x, side, columnX;
};

TEST(FrameLayoutTest, BoardTakesTheHeightAndLeavesTheColumnItsWidth) {
  const BoardCase cases[] = {
      {"height decides", 760, 500, 240, 200, false, 10, 480, 500},
      {"width decides", 600, 800, 240, 200, false, 10, 330, 350},
      {"too narrow: at least 100", 300, 500, 240, 200, false, 10, 100, 120},
      {"too low: at least 100", 760, 90, 240, 200, false, 10, 100, 120},
      {"full screen centres board and column", 1280, 1000, 240, 200, true, 30, 980, 1020},
      {"full screen centres on the wider panel", 1280, 1000, 200, 240, true, 30, 980, 1020},
      {"odd negative room truncates towards zero", 301, 1000, 240, 200, true, -19, 100, 91},
  };
  for (const BoardCase &c : cases) {
    const BoardArea board =
        LayOutBoard(c.clientWidth, c.clientHeight, c.infoWidth, c.setupWidth, c.fullScreen);
    EXPECT_EQ(board.x, c.x) << c.name;
    EXPECT_EQ(board.y, 10) << c.name;
    EXPECT_EQ(board.side, c.side) << c.name;
    EXPECT_EQ(LayOutColumn(board, c.side, false, 0).x, c.columnX) << c.name;
  }
}

TEST(FrameLayoutTest, ColumnFollowsTheBoardsFinalHeight) {
  const BoardArea board{10, 10, 480};
  // The column starts beside the space offered, whatever size the board panel ends up.
  const ColumnPlace hidden = LayOutColumn(board, 470, false, 100);
  EXPECT_EQ(hidden.x, 500);
  EXPECT_EQ(hidden.infoHeight, 470);
  EXPECT_EQ(hidden.sideToMoveY, 480);

  const ColumnPlace shown = LayOutColumn(board, 480, true, 100);
  EXPECT_EQ(shown.infoHeight, 380);
  EXPECT_EQ(shown.sideToMoveY, 390);

  const ColumnPlace cramped = LayOutColumn(board, 150, true, 100);
  EXPECT_EQ(cramped.infoHeight, 100);
  EXPECT_EQ(cramped.sideToMoveY, 110);
}

}  // namespace
