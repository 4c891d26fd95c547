// What the analysis window asks of the main window that made it.
#pragma once

#include "display/PanelOwner.h"

class AnalysisPanelOwner : public virtual PanelOwner {
 public:
  // The user closed the analysis window, which is then destroyed: the owner forgets it.
  virtual void AnalysisFrameClosed() = 0;

 protected:
  ~AnalysisPanelOwner() = default;
};
