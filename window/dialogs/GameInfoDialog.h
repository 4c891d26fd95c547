// The dialog in which the user edits the free-text information (annotation) of a game.
#pragma once

#include "window/dialogs/FreeTextDialog.h"

class OthelloGame;

// Usage:
//   GameInfoDialog dialog(window, language, &game);
//   dialog.ShowModal();
// ShowModal returns 1 after OK, which has stored the text as the game's information, and 0 after
// Cancel, Escape or the close box, whose edits are dropped.
class GameInfoDialog : public FreeTextDialog {
 public:
  // The field shows the game's information.
  GameInfoDialog(wxWindow *parent, const Language &language, OthelloGame *game);

 private:
  void Store(const char *text) override;

  OthelloGame *const game;
};
