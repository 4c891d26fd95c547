// The dialog of the user-defined search level: midgame, exact-score and win/loss/draw depths.
#pragma once

#include "window/dialogs/DepthDialog.h"

// Usage:
//   CustomLevelDialog dialog(window, language, &midgame, &exact, &wld);
//   if (dialog.ShowModal() == wxID_OK) ... the three depths hold what was entered ...
// ShowModal returns wxID_OK after OK and wxID_CANCEL after Cancel, Escape or the close box.
class CustomLevelDialog : public DepthDialog {
 public:
  CustomLevelDialog(wxWindow *parent, const Language &language, int *midgame, int *exact, int *wld);

 private:
  void OnMidSpin(wxSpinEvent &event);
};
