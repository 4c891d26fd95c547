// The 24 buttons of the main window's tool bar, left to right.
#pragma once

#include <span>

struct ToolButton {
  const char *bitmap;   // picture "bitmaps/<name>.bmp", relative to the working directory
  int id;               // the command the button runs
  bool separatorAfter;  // a separator follows the button
};

std::span<const ToolButton> ToolBarButtons();
