// The dialog of the book-learning parameters: deviation level, exact-score and win/loss/draw
// corrections.
#pragma once

#include "window/dialogs/DepthDialog.h"

// Usage:
//   LearnLevelDialog dialog(window, language, &deviation, &exact, &wld);
//   if (dialog.ShowModal() == wxID_OK) ... the three parameters hold what was entered ...
// ShowModal returns wxID_OK after OK and wxID_CANCEL after Cancel, Escape or the close box.
class LearnLevelDialog : public DepthDialog {
 public:
  LearnLevelDialog(wxWindow *parent, const Language &language, int *deviation, int *exact,
                   int *wld);

 private:
  void OnDeviationSpin(wxSpinEvent &event);
};
