// The pictures of the main window's tool bar, drawn from vector shapes in one palette around the
// disc-and-board motif of the game.
#pragma once

#include <span>

#include "IconCanvas.h"

struct ToolIcon {
  const char *name;  // the file is "<name>.bmp"
  void (*draw)(IconCanvas &canvas);
};

// The 24 pictures, in the tool bar's order.
std::span<const ToolIcon> ToolIcons();
