// The dialog that restricts the Thor game search to chosen players, and chooses whether one, both,
// black or white of a game's players must be among them.
#pragma once

#include <array>

#include "model/PlayerFilterType.h"
#include "window/dialogs/NameSelectionDialog.h"

class ThorData;
class wxRadioButton;

// Usage:
//   PlayerSelectionDialog dialog(window, language, &data);
//   if (dialog.ShowModal() != 0) ... the matches are looked up again ...
// ShowModal returns 1 after OK, which has handed the data the selection and the filter type,
// changed or not, and 0 after Cancel, Escape or the close box, the data then untouched.
class PlayerSelectionDialog : public NameSelectionDialog {
 public:
  // Shows the data's players, its selection and its filter type; without a loaded player
  // database both lists are empty.
  PlayerSelectionDialog(wxWindow *parent, const Language &language, ThorData *data);

 private:
  void OnDisplayChange(PlayerFilterType chosen);
  void Store(const bool *selection) override;

  ThorData *const data;
  std::array<wxRadioButton *, 4> filterButtons{};
  // The filter type whose button is on.
  PlayerFilterType filter;
};
