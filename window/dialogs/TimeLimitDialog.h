// The dialog of the chess-clock allowances of black and white, in whole minutes, with a box that
// keeps both equal.
#pragma once

#include "window/dialogs/ModalDialog.h"

class wxCheckBox;
class wxSpinCtrl;
class wxSpinEvent;

// Usage:
//   TimeLimitDialog dialog(window, language, &blackSeconds, &whiteSeconds);
//   if (dialog.ShowModal() != 0) ... both allowances hold what was entered ...
// ShowModal returns 1 after OK and 0 after Cancel, Escape or the close box.
class TimeLimitDialog : public ModalDialog {
 public:
  // Shows the caller's allowances, in seconds, in whole minutes, truncated and kept within 1 to
  // 1000. The fair-game box starts checked; allowances that differ stay so until a spin control or
  // the box changes. OK stores the minutes shown, in seconds, through the pointers, which Cancel
  // leaves alone.
  TimeLimitDialog(wxWindow *parent, const Language &language, int *black, int *white);

 private:
  void OnBlackTimeSpin(wxSpinEvent &event);
  void OnWhiteTimeSpin(wxSpinEvent &event);
  void OnFairGameCheck(wxCommandEvent &event);
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);
  // While the box is checked, gives the other spin control this one's value.
  void CopyWhenFair(const wxSpinCtrl *from, wxSpinCtrl *to);

  wxSpinCtrl *blackSpin;
  wxSpinCtrl *whiteSpin;
  wxCheckBox *fairGameBox;
  int *const blackResult;
  int *const whiteResult;
  // Off while one spin control is being set from the other, so the copy is not copied back.
  bool copyingAllowed = true;
};
