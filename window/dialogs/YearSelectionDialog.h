// The dialog of the years of the Thor games the database search takes into account.
#pragma once

#include "window/dialogs/ModalDialog.h"
#include "window/dialogs/YearRange.h"

class ThorData;
class wxSpinCtrl;
class wxSpinEvent;

// Usage:
//   YearSelectionDialog dialog(window, language, &data);
//   if (dialog.ShowModal() != 0) ... the matches are looked up again ...
// ShowModal returns 1 after OK with years that differ from the data's, which the data has then
// been given, and 0 after OK with the same years, after Cancel, Escape or the close box, the data
// then untouched.
class YearSelectionDialog : public ModalDialog {
 public:
  // Shows the data's year restriction; years are kept within 1970 to 9999, first <= last from the
  // first change on.
  YearSelectionDialog(wxWindow *parent, const Language &language, ThorData *data);

 private:
  void OnFirstYearSpin(wxSpinEvent &event);
  void OnLastYearSpin(wxSpinEvent &event);
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);

  ThorData *const data;
  wxSpinCtrl *firstYearSpin;
  wxSpinCtrl *lastYearSpin;
  const YearRange start;
  YearRange years;
};
