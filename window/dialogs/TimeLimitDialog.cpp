// The dialog of the chess-clock allowances.
#include "window/dialogs/TimeLimitDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "display/panels/Font.h"
#include "texts/TextSlot.h"
#include "window/dialogs/TimeAllowance.h"

// Each spin control starts at its allowance in minutes: 90 seconds shows 1, 30 seconds also 1, the
// lowest choice, and 70000 seconds, 1166 minutes, shows 1000.
TimeLimitDialog::TimeLimitDialog(wxWindow *parent, const Language &language, int *black, int *white)
    : ModalDialog(parent, language, TXT_TIME_LIMITS), blackResult(black), whiteResult(white) {
  const Font font(10, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  wxWindow *blackLabel = CreateLabel(Text(TXT_BLACK_TIME), font);
  blackSpin =
      CreateSpin(fewest_allowance_minutes, most_allowance_minutes, AllowanceMinutes(*black));
  wxWindow *whiteLabel = CreateLabel(Text(TXT_WHITE_TIME), font);
  whiteSpin =
      CreateSpin(fewest_allowance_minutes, most_allowance_minutes, AllowanceMinutes(*white));
  fairGameBox = new wxCheckBox(this, wxID_ANY, Text(TXT_FORCE_FAIR_GAME));
  fairGameBox->SetValue(true);

  auto *spinRow = new wxBoxSizer(wxHORIZONTAL);
  AddLabelled(spinRow, blackLabel, blackSpin, Pixels(DIALOG_BORDER));
  AddLabelled(spinRow, whiteLabel, whiteSpin, Pixels(DIALOG_BORDER));
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(spinRow, wxSizerFlags().Centre());
  column->Add(fairGameBox, wxSizerFlags().Centre());
  column->Add(CreateOkCancelRow(Pixels(DIALOG_BORDER)), wxSizerFlags().Centre());
  FinishLayout(column);

  blackSpin->Bind(wxEVT_SPINCTRL, &TimeLimitDialog::OnBlackTimeSpin, this);
  whiteSpin->Bind(wxEVT_SPINCTRL, &TimeLimitDialog::OnWhiteTimeSpin, this);
  fairGameBox->Bind(wxEVT_CHECKBOX, &TimeLimitDialog::OnFairGameCheck, this);
  Bind(wxEVT_BUTTON, &TimeLimitDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &TimeLimitDialog::OnCancel, this, wxID_CANCEL);
}

// The flag is lowered around SetValue, so that if setting the value raises the other control's
// spin event, its handler returns at once instead of copying the value back; an unchecked box
// leaves both controls alone.
void TimeLimitDialog::CopyWhenFair(const wxSpinCtrl *from, wxSpinCtrl *to) {
  if (!fairGameBox->GetValue() || !copyingAllowed)
    return;
  copyingAllowed = false;
  to->SetValue(from->GetValue());
  copyingAllowed = true;
}

void TimeLimitDialog::OnBlackTimeSpin(wxSpinEvent &) { CopyWhenFair(blackSpin, whiteSpin); }

void TimeLimitDialog::OnWhiteTimeSpin(wxSpinEvent &) { CopyWhenFair(whiteSpin, blackSpin); }

// Checking the box copies black's value to white, so black 5 and white 10 become both 5;
// unchecking changes neither.
void TimeLimitDialog::OnFairGameCheck(wxCommandEvent &) {
  if (fairGameBox->GetValue())
    whiteSpin->SetValue(blackSpin->GetValue());
}

// The minutes shown decide, so an allowance that was not a whole number of minutes comes back
// changed even when untouched: 90 seconds returns as 60.
void TimeLimitDialog::OnOK(wxCommandEvent &) {
  *blackResult = AllowanceSeconds(blackSpin->GetValue());
  *whiteResult = AllowanceSeconds(whiteSpin->GetValue());
  EndModal(1);
}

// Cancel stores nothing through the pointers.
void TimeLimitDialog::OnCancel(wxCommandEvent &) { EndModal(0); }
