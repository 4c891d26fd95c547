// Where the main window puts its panels.
#include "window/frame/FrameLayout.h"

#include <algorithm>

#include "display/board/BoardGeometry.h"

namespace {

// Pixels between the client area's edges, the board and the column.
constexpr int MARGIN = 10;
// The smallest board side and information panel height, whatever the client area.
constexpr int SMALLEST_PANEL = 100;

// The height of the column's top panel beside a board offered the client height: the board's own
// height (its squares are never the smallest at 100 pixels or more) less the side-to-move panel.
int ColumnRoom(int clientHeight, const LeastSizeNeeds &needs) {
  const int square = LargestSquareSize(std::max(SMALLEST_PANEL, clientHeight - 2 * MARGIN), 1);
  const int below = needs.sideToMoveShown ? square + needs.sideToMoveBorder : 0;
  return BoardSizeFor(square) - below;
}

}  // namespace

BoardArea LayOutBoard(int clientWidth, int clientHeight, int columnWidth, bool fullScreen) {
  const int side = std::max(
      SMALLEST_PANEL, std::min(clientHeight - 2 * MARGIN, clientWidth - columnWidth - 3 * MARGIN));
  // Division truncating towards zero, as the centring has always been computed.
  const int offset = fullScreen ? (clientWidth - side - columnWidth) / 2 - MARGIN : 0;
  return {offset + MARGIN, MARGIN, side};
}

ColumnPlace LayOutColumn(const BoardArea &board, int boardHeight, bool sideToMoveShown,
                         int sideToMoveHeight) {
  const int infoHeight =
      std::max(SMALLEST_PANEL, boardHeight - (sideToMoveShown ? sideToMoveHeight : 0));
  return {board.x + board.side + MARGIN, infoHeight, board.y + infoHeight};
}

ClientArea LeastClientArea(const LeastSizeNeeds &needs) {
  int height = std::max(SMALLEST_PANEL, needs.columnHeight) + 2 * MARGIN;
  while (ColumnRoom(height, needs) < needs.columnHeight)
    height++;
  // Room beside the column for the board of the least height, where the column needs that board.
  const int boardBeside = (needs.columnAsHighAsBoard ? height - 2 * MARGIN : SMALLEST_PANEL) +
                          needs.columnWidth + 3 * MARGIN;
  const int width =
      std::max({needs.menuBarWidth, needs.toolBarWidth, needs.statusBarWidth, boardBeside});
  return {width, height};
}

std::optional<ClientArea> OuterSizeToAskAgain(const FrameSizes &before, const FrameSizes &now) {
  const bool onlyTheEdgesChanged = now.client == before.client && now.frame != before.frame;
  if (!onlyTheEdgesChanged)
    return std::nullopt;
  return before.frame;
}
