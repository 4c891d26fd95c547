// What the database matches window asks of the main window that made it.
#pragma once

#include "display/PanelOwner.h"

class ThorPanelOwner : public virtual PanelOwner {
 public:
  // A listed game was double-clicked: its moves from the start position as letter-digit pairs
  // ("f5d6c3"), in the orientation of the position shown. The owner may refuse it.
  virtual void ImportThorGame(const char *moves) = 0;
  // The user closed the window, which is then destroyed: the owner forgets it.
  virtual void ThorFrameClosed() = 0;

 protected:
  ~ThorPanelOwner() = default;
};
