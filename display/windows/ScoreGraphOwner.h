// What the score graph window asks of the main window that made it.
#pragma once

#include "display/PanelOwner.h"

class ScoreGraphOwner : public virtual PanelOwner {
 public:
  // The user closed the score graph window, which is then destroyed: the owner forgets it.
  virtual void ScoreGraphFrameClosed() = 0;

 protected:
  ~ScoreGraphOwner() = default;
};
