// The dialog of the chess-clock allowances of black and white, in whole minutes, with a box that
// keeps both equal.
#pragma once

#include "window/dialogs/ModalDialog.h"

class wxCheckBox;
class wxSpinCtrl;
class wxSpinEvent;

// Allowances in seconds.
struct TimeAllowances {
  int black = 0;
  int white = 0;
};

// Usage:
//   TimeLimitDialog dialog(window, language, {blackSeconds, whiteSeconds});
//   if (dialog.ShowModal() != 0) allowances = dialog.GetAllowances();
// ShowModal returns 1 after OK and 0 after Cancel, Escape or the close box.
class TimeLimitDialog : public ModalDialog {
 public:
  // Shows each allowance in whole minutes, truncated and kept within 1 to 1000. The fair-game box
  // starts checked; allowances that differ stay so until a spin control or the box changes.
  TimeLimitDialog(wxWindow *parent, const Language &language, TimeAllowances allowances);

  // After ShowModal returned 1: the minutes shown when OK was pressed, in seconds.
  TimeAllowances GetAllowances() const { return result; }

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
  TimeAllowances result;
  // Off while one spin control is being set from the other, so the copy is not copied back.
  bool copyingAllowed = true;
};
