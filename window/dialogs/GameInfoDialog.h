// The dialog in which the user edits the free-text information (annotation) of a game.
#pragma once

#include "window/dialogs/FreeTextDialog.h"

class OthelloGame;

// Usage:
//   GameInfoDialog dialog(window, language, game);
//   if (dialog.ShowModal() != 0) game.SetGameInfo(dialog.GetText().c_str());
// ShowModal returns 1 after OK and 0 after Cancel, Escape or the close box, whose edits are
// dropped.
class GameInfoDialog : public FreeTextDialog {
 public:
  // The field shows the game's information.
  GameInfoDialog(wxWindow *parent, const Language &language, const OthelloGame &game);
};
