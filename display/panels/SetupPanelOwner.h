// What the set-up panel asks of the main window that owns it. The main window implements this
// beside the other panels' owner interfaces, which share PanelOwner.
#pragma once

#include "display/PanelOwner.h"
#include "model/ColorType.h"

class OthelloBoard;
class OthelloMoveList;

class SetupPanelOwner : public virtual PanelOwner {
 public:
  // Shows the position being set up on the board.
  virtual void UpdateSetupBoardPanel(const OthelloBoard &board) = 0;
  // The name of the chosen opening, empty when the choice is dropped.
  virtual void UpdateOpeningName(const char *name) = 0;
  // OK: the set-up becomes a game from the start board through the moves.
  virtual void CompleteSetup(const OthelloBoard &startBoard, const OthelloBoard &board,
                             ColorType startColor, ColorType sideToMove,
                             const OthelloMoveList &moves, const char *openingName) = 0;
  // Cancel: the game shown before the set-up stays.
  virtual void CancelSetup() = 0;

 protected:
  ~SetupPanelOwner() = default;
};
