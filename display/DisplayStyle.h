// The colours the windows share beyond the board's own pictures.
#pragma once

#include <wx/colour.h>

struct DisplayStyle {
  // Around the board and the column in full screen.
  static wxColour FullScreenBackground() { return *wxBLACK; }
};
