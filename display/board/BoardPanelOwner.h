// What the board panel asks of the main window that owns it: the mouse buttons on squares. The
// main window implements this, so the display never depends on it; tests use small owners.
#pragma once

#include "display/PanelOwner.h"
#include "model/SquareType.h"

class BoardPanelOwner : public virtual PanelOwner {
 public:
  // The left button went down on a square while the panel listens and shows no preview.
  virtual void LeftButtonPressedOnSquare(SquareType square) = 0;
  // The right button went down on a square: the owner may preview the move there.
  virtual void RightButtonPressedOnSquare(SquareType square) = 0;
  // The right button went up on a square, or the pointer left the previewed square for another:
  // a preview ends.
  virtual void RightButtonReleasedOnSquare(SquareType square) = 0;

 protected:
  ~BoardPanelOwner() = default;
};
