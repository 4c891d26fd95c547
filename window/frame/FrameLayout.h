// Where the main window puts its panels: the board at the left, as large as the client area
// allows, and the column of side panels at its right, as high as the board.
#pragma once

#include <optional>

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
  // The information panel's part of the column's height, and where the side-to-move panel starts.
  int infoHeight;
  int sideToMoveY;
};

// A client area's size.
struct ClientArea {
  int width;
  int height;
  bool operator==(const ClientArea &) const = default;
};

// The board takes the client height, leaving the column its width; at least 100 pixels even when
// the client area is smaller. In full screen the board and the column are centred together.
BoardArea LayOutBoard(int clientWidth, int clientHeight, int columnWidth, bool fullScreen);

// The column starts beside the space offered to the board (not its final size) and is as high as
// the board finally is. The side-to-move panel, when shown (in a game, with the option on), closes
// the column at its bottom and the information panel takes the rest, at least 100 pixels.
ColumnPlace LayOutColumn(const BoardArea &board, int boardHeight, bool sideToMoveShown,
                         int sideToMoveHeight);

// What must show whole in the least client area, in pixels.
struct LeastSizeNeeds {
  int menuBarWidth;
  int toolBarWidth;
  // The status bar's fields, the opening name's included, each with its longest text.
  int statusBarWidth;
  int columnWidth;
  // The least height of the panel at the top of the column.
  int columnHeight;
  // The side-to-move panel below it, as high as a square of the board and its border.
  bool sideToMoveShown;
  int sideToMoveBorder;
  // Whether that panel is only as high as the board (the information panel), not as high as it
  // needs whatever the board (the set-up panel).
  bool columnAsHighAsBoard;
};

// The least client area in which nothing a player needs is out of reach: the whole menu bar, tool
// bar and status bar, and the column whole, the side-to-move panel included, beside a board high
// enough for it, which the least height allows; and, where the column is only as high as the
// board, the least width as well, since a narrow client area keeps the board lower than its
// height.
ClientArea LeastClientArea(const LeastSizeNeeds &needs);

// A frame's outer size, its decorations and bars included, and its client area's, as a size event
// finds them.
struct FrameSizes {
  ClientArea frame;
  ClientArea client;
  bool operator==(const FrameSizes &) const = default;
};

// The outer size the frame asks for again after a size event. A window manager that tells a new
// frame's decorations only once it is on the screen (one that answers later than the library
// waits) leaves the library keeping the client area: the frame grows around it by its
// decorations, and takes back the outer size the settings gave it. Any other change is the
// user's or the window manager's and stays.
std::optional<ClientArea> OuterSizeToAskAgain(const FrameSizes &before, const FrameSizes &now);
