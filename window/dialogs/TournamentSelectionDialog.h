// The dialog that restricts the Thor game search to chosen tournaments.
#pragma once

#include "window/dialogs/NameSelectionDialog.h"

class ThorData;

// Usage:
//   TournamentSelectionDialog dialog(window, language, &data);
//   if (dialog.ShowModal() != 0) ... the matches are looked up again ...
// ShowModal returns 1 after OK, which has handed the data the selection, changed or not, and 0
// after Cancel, Escape or the close box, the data then untouched.
class TournamentSelectionDialog : public NameSelectionDialog {
 public:
  // Shows the data's tournaments and its selection; without a loaded tournament database both
  // lists are empty.
  TournamentSelectionDialog(wxWindow *parent, const Language &language, ThorData *data);

 private:
  void Store(const bool *selection) override;

  ThorData *const data;
};
