// What the information panel asks of the main window that owns it. The main window implements
// this beside the other panels' owner interfaces, which share PanelOwner. The panel's Start button
// (id ID_START_BUTTON) reaches the main window as a command event of its own.
#pragma once

#include "display/PanelOwner.h"

class InfoPanelOwner : public virtual PanelOwner {
 public:
  // A move of the evaluation list was clicked: its index in the list last shown.
  virtual void EvalListMoveMarked(int index) = 0;
  // A move of the evaluation list was double-clicked.
  virtual void EvalListMoveSelected(int index) = 0;
  // A move of the history was double-clicked: the number of moves up to and including it.
  virtual void HistoryListMoveSelected(int number) = 0;

 protected:
  ~InfoPanelOwner() = default;
};
