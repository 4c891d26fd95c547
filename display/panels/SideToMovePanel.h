// The small framed panel below the information panel that shows a disc of the colour to move.
#pragma once

#include <wx/bitmap.h>

#include "display/panels/Panel.h"
#include "model/ColorType.h"

class SideToMovePanel : public Panel {
 public:
  // The width given, 100 pixels high until the first square size; black to move, shown.
  SideToMovePanel(wxWindow *parent, wxPoint position, int width);

  void SetWidth(int width);
  // The disc's side: the panel becomes that high plus a border above and below.
  void SetSquareSize(int size);
  void SetSideToMove(ColorType color);
  // Whether the disc is shown; an inactive panel shows its frame only.
  void SetActive(bool active);

  int GetSquareSize() const { return squareSize; }

 private:
  static constexpr int BORDER = 10;
  // Sub-samples per pixel side of the disc pictures.
  static constexpr int ANTI_ALIASING = 3;

  // Renders the disc pictures anew where their size is not the square size.
  void ValidateBitmaps();
  void OnPaint(wxPaintEvent &event);

  wxBitmap blackPicture;
  wxBitmap whitePicture;
  int squareSize = 60;
  ColorType sideToMove = BLACK_COLOR;
  bool active = true;
};
