// The dialog of the years of the Thor games the database search takes into account.
#pragma once

#include "window/dialogs/ModalDialog.h"
#include "window/dialogs/YearRange.h"

class ThorData;
class wxSpinCtrl;
class wxSpinEvent;

// Usage:
//   YearSelectionDialog dialog(window, language, data);
//   if (dialog.ShowModal() != 0) {
//     const YearRange years = dialog.GetYears();
//     data.SetFirstYearFilter(years.first);
//     data.SetLastYearFilter(years.last);
//   }
// ShowModal returns 1 after OK with years that differ from the data's, and 0 after OK with the
// same years, after Cancel, Escape or the close box.
class YearSelectionDialog : public ModalDialog {
 public:
  // Shows the data's year restriction; years are kept within 1970 to 9999, first <= last from the
  // first change on.
  YearSelectionDialog(wxWindow *parent, const Language &language, const ThorData &data);

  // The years shown when OK was pressed.
  YearRange GetYears() const { return years; }

 private:
  void OnFirstYearSpin(wxSpinEvent &event);
  void OnLastYearSpin(wxSpinEvent &event);
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);

  wxSpinCtrl *firstYearSpin;
  wxSpinCtrl *lastYearSpin;
  const YearRange start;
  YearRange years;
};
