// Where the main window puts its panels: the board at the left, the column of side panels at its
// right, both given the whole height of the client area.
#pragma once

// The square space the board panel is offered; the panel then shrinks to its board.
struct BoardArea {
  int x;
  int y;
  int side;
};

// The column beside the board: the information panel (or the set-up panel in its place) at the
// top, the side-to-move panel right below it. The column is as wide as the wider of the
// information and set-up panels needs, so that the board keeps its size from one session to the
// next.
struct ColumnPlace {
  int x;
  int infoHeight;
  int sideToMoveY;
};

// The board takes the client height, leaving the column its width; at least 100 pixels even when
// the client area is smaller. In full screen the board and the column are centred together.
BoardArea LayOutBoard(int clientWidth, int clientHeight, int columnWidth, bool fullScreen);

// The client width at which the board takes the whole client height and the column its width.
int FittingClientWidth(int clientHeight, int columnWidth);

// The column starts beside the space offered to the board (not its final size), and the
// information panel is as high as the board finally is, less the side-to-move panel when that is
// shown (in a game, with the option on); at least 100 pixels.
ColumnPlace LayOutColumn(const BoardArea &board, int boardHeight, bool sideToMoveShown,
                         int sideToMoveHeight);
