// The dialog in which the user chooses the opening the engine must follow: one of the engine's
// named openings, or the opening of the game in hand.
#pragma once

#include <string>

#include "window/dialogs/ModalDialog.h"

class OthelloGame;
class wxComboBox;

// Usage:
//   OpeningSelectionDialog dialog(window, language, &game, forcedOpening);
//   if (dialog.ShowModal() != 0) ... forcedOpening holds the opening chosen ...
// ShowModal returns 1 after OK and 0 after Cancel, Escape or the close box.
class OpeningSelectionDialog : public ModalDialog {
 public:
  // Offers the named openings in name order, the first one chosen, and after them "Current
  // opening" when the game starts from the standard position with black and has a move. OK
  // replaces the result by the chosen opening's moves: black's in capitals for a named opening,
  // all in small letters for the game's own moves up to its first pass. Cancel leaves it alone.
  OpeningSelectionDialog(wxWindow *parent, const Language &language, const OthelloGame *game,
                         std::string &result);

 private:
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);

  wxComboBox *choice;
  // Entries from this one on are the game's own opening, whose moves these are.
  int namedCount = 0;
  std::string currentOpening;
  std::string &result;
};
