// The main window's layout: board side, full-screen centring and the column beside the board.
#include "window/frame/FrameLayout.h"

#include <gtest/gtest.h>

#include <optional>

#include "display/board/BoardGeometry.h"

namespace {

struct BoardCase {
  const char *name;
  int clientWidth, clientHeight, columnWidth;
  bool fullScreen;
  int x, side, columnX;
};

TEST(FrameLayoutTest, BoardTakesTheHeightAndLeavesTheColumnItsWidth) {
  const BoardCase cases[] = {
      {"height decides", 760, 500, 240, false, 10, 480, 500},
      {"width decides", 600, 800, 240, false, 10, 330, 350},
      {"too narrow: at least 100", 300, 500, 240, false, 10, 100, 120},
      {"too low: at least 100", 760, 90, 240, false, 10, 100, 120},
      {"full screen centres board and column", 1280, 1000, 240, true, 30, 980, 1020},
      {"odd negative room truncates towards zero", 301, 1000, 240, true, -19, 100, 91},
  };
  for (const BoardCase &c : cases) {
    const BoardArea board = LayOutBoard(c.clientWidth, c.clientHeight, c.columnWidth, c.fullScreen);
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

  // A client area narrower than high keeps the board lower than the room, and the column with it.
  const BoardArea narrow{10, 10, 300};
  const ColumnPlace low = LayOutColumn(narrow, 293, true, 50);
  EXPECT_EQ(low.infoHeight, 243);
  EXPECT_EQ(low.sideToMoveY, 253);

  const ColumnPlace cramped = LayOutColumn({10, 10, 150}, 150, true, 100);
  EXPECT_EQ(cramped.infoHeight, 100);
  EXPECT_EQ(cramped.sideToMoveY, 110);
}

// The information panel's height in a client area of the given size, laid out as the window lays it out: the board
// panel ends at its board's size, the side-to-move panel below the column is a square high and its border.
int InfoHeightIn(int clientWidth, int clientHeight, const LeastSizeNeeds &needs) {
  const BoardArea board = LayOutBoard(clientWidth, clientHeight, needs.columnWidth, false);
  const int square = LargestSquareSize(board.side, 7);
  return LayOutColumn(board, BoardSizeFor(square), needs.sideToMoveShown, square + needs.sideToMoveBorder).infoHeight;
}

TEST(FrameLayoutTest, TheLeastSizeShowsTheToolBarTheStatusBarAndTheWholeColumn) {
  const struct {
    const char *name;
    LeastSizeNeeds needs;
    int width;
  } cases[] = {
      {"the tool bar decides", {640, 731, 520, 250, 380, true, 20, true}, 731},
      {"the menu bar decides", {771, 731, 520, 250, 380, true, 20, true}, 771},
      {"the status bar decides", {640, 731, 812, 250, 380, true, 20, true}, 812},
      {"the column beside the board it needs decides", {300, 300, 280, 286, 380, false, 20, true}, 697},
      {"a low column", {640, 731, 520, 250, 60, false, 20, true}, 731},
      {"a high column in a game: the board it needs decides", {640, 731, 520, 250, 511, true, 24, true}, 885},
      {"a high column elsewhere", {640, 731, 520, 250, 511, false, 24, true}, 791},
      {"the set-up panel, as high as it needs whatever the board", {640, 731, 520, 250, 511, false, 24, false}, 731},
      {"the set-up panel beside the smallest board", {300, 300, 280, 286, 380, false, 20, false}, 416},
  };
  for (const auto &c : cases) {
    const ClientArea least = LeastClientArea(c.needs);
    EXPECT_EQ(least.width, c.width) << c.name;
    // The column, as high as the board, shows whole at the least height however wide the window,
    // and at the least width however high; the set-up panel fits the least height. Either would
    // be cut one pixel lower in a window wide enough for the board to take the whole height.
    if (c.needs.columnAsHighAsBoard) {
      for (const int width : {least.width, least.width + 150, 2000})
        EXPECT_GE(InfoHeightIn(width, least.height, c.needs), c.needs.columnHeight) << c.name;
      for (const int height : {least.height, least.height + 150, 2000})
        EXPECT_GE(InfoHeightIn(least.width, height, c.needs), c.needs.columnHeight) << c.name;
    } else {
      EXPECT_GE(least.height, c.needs.columnHeight + 20) << c.name;
    }
    if (c.needs.columnHeight > 100)
      EXPECT_LT(InfoHeightIn(2000, least.height - 1, c.needs), c.needs.columnHeight) << c.name;
    else
      EXPECT_EQ(least.height, 120) << c.name;
  }
}

// The size events a window manager brings about under openbox (decorations 1, 1, 20 and 5 pixels
// wide) at a start with the saved size 820 x 620.
TEST(FrameLayoutTest, TheFrameTakesItsOuterSizeBackFromDecorationsToldLate) {
  const FrameSizes shown = {{820, 620}, {820, 537}};
  const FrameSizes grown = {{822, 645}, {820, 537}};
  const struct {
    const char *name;
    FrameSizes before, now;
    std::optional<ClientArea> askedFor;
  } cases[] = {
      {"decorations told once the frame is shown", shown, grown, ClientArea{820, 620}},
      {"decorations told before, the client area shrinks", shown, {{820, 620}, {818, 512}}, std::nullopt},
      {"the user's size", {{820, 620}, {818, 512}}, {{900, 700}, {898, 592}}, std::nullopt},
      {"nothing changed", grown, grown, std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(OuterSizeToAskAgain(c.before, c.now), c.askedFor) << c.name;
}

}  // namespace
