// The dialog of the user-defined search level: midgame, exact-score and win/loss/draw depths.
#pragma once

#include "window/dialogs/DepthDialog.h"

// Usage:
//   CustomLevelDialog dialog(window, language, {midgame, exact, wld});
//   if (dialog.ShowModal() == wxID_OK) depths = dialog.GetDepths();
// ShowModal returns wxID_OK after OK and wxID_CANCEL after Cancel, Escape or the close box.
class CustomLevelDialog : public DepthDialog {
 public:
  CustomLevelDialog(wxWindow *parent, const Language &language, DepthTriple depths);

 private:
  void OnMidSpin(wxSpinEvent &event);
};
