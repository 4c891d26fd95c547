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
// top, the side-to-move panel right below it.
struct ColumnPlace {
  int x;
  int infoHeight;
  int sideToMoveY;
};

// The board takes the client height, leaving the column its width; at least 100 pixels even when
// the client area is smaller. In full screen the board and the wider of the two column panels are
// centred together.
BoardArea LayOutBoard(int clientWidth, int clientHeight, int infoWidth, int setupWidth,
                      bool fullScreen);

// The column starts beside the space offered to the board (not its final size), and the
// information panel is as high as the board finally is, less the side-to-move panel when that is
// shown; at least 100 pixels.
ColumnPlace LayOutColumn(const BoardArea &board, int boardHeight, bool sideToMoveShown,
                         int sideToMoveHeight);
