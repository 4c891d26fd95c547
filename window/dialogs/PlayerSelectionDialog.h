// The dialog that restricts the Thor game search to chosen players, and chooses whether one, both,
// black or white of a game's players must be among them.
#pragma once

#include <array>

#include "model/PlayerFilterType.h"
#include "window/dialogs/NameSelectionDialog.h"

class ThorData;
class wxRadioButton;

// Usage:
//   PlayerSelectionDialog dialog(window, language, data);
//   if (dialog.ShowModal() != 0) {
//     data.SetPlayerSelection(dialog.GetSelection().get());
//     data.SetPlayerFilter(dialog.GetFilter());
//   }
// ShowModal returns 1 after OK, changed or not, and 0 after Cancel, Escape or the close box.
class PlayerSelectionDialog : public NameSelectionDialog {
 public:
  // Shows the data's players, its selection and its filter type; without a loaded player
  // database both lists are empty.
  PlayerSelectionDialog(wxWindow *parent, const Language &language, const ThorData &data);

  // The filter type whose button is on.
  PlayerFilterType GetFilter() const { return filter; }

 private:
  void OnDisplayChange(PlayerFilterType chosen);

  std::array<wxRadioButton *, 4> filterButtons{};
  PlayerFilterType filter;
};
