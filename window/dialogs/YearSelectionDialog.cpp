// The dialog of the years of the Thor games.
#include "window/dialogs/YearSelectionDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "display/panels/Font.h"
#include "model/ThorData.h"
#include "texts/TextSlot.h"

// The spin controls start at the data's restriction as it is, so a first year above the last is
// shown unchanged until a spin control moves.
YearSelectionDialog::YearSelectionDialog(wxWindow *parent, const Language &language,
                                         ThorData *data_)
    : ModalDialog(parent, language, TXT_YEAR_RESTRICTIONS_CAPTION),
      data(data_),
      start{data_->GetFirstYearFilter(), data_->GetLastYearFilter()},
      years(start) {
  const Font font(10, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  wxWindow *firstLabel = CreateLabel(Text(TXT_FIRST_YEAR), font);
  firstYearSpin = CreateSpin(earliest_thor_year, latest_thor_year, years.first);
  wxWindow *lastLabel = CreateLabel(Text(TXT_LAST_YEAR), font);
  lastYearSpin = CreateSpin(earliest_thor_year, latest_thor_year, years.last);

  auto *spinRow = new wxBoxSizer(wxHORIZONTAL);
  AddLabelled(spinRow, firstLabel, firstYearSpin, Pixels(DIALOG_BORDER));
  AddLabelled(spinRow, lastLabel, lastYearSpin, Pixels(DIALOG_BORDER));
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(spinRow, wxSizerFlags().Centre());
  column->Add(CreateOkCancelRow(Pixels(DIALOG_BORDER)), wxSizerFlags().Centre());
  FinishLayout(column);

  firstYearSpin->Bind(wxEVT_SPINCTRL, &YearSelectionDialog::OnFirstYearSpin, this);
  lastYearSpin->Bind(wxEVT_SPINCTRL, &YearSelectionDialog::OnLastYearSpin, this);
  Bind(wxEVT_BUTTON, &YearSelectionDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &YearSelectionDialog::OnCancel, this, wxID_CANCEL);
}

// ChangeFirst drags the last year along: with 1980 to 1985, a first year of 1990 makes the last
// 1990 too, and the last spin control is set to show it.
void YearSelectionDialog::OnFirstYearSpin(wxSpinEvent &) {
  years.ChangeFirst(firstYearSpin->GetValue());
  if (lastYearSpin->GetValue() != years.last)
    lastYearSpin->SetValue(years.last);
}

// The mirror case: with 1980 to 1985, a last year of 1975 pulls the first year down to 1975.
void YearSelectionDialog::OnLastYearSpin(wxSpinEvent &) {
  years.ChangeLast(lastYearSpin->GetValue());
  if (firstYearSpin->GetValue() != years.first)
    firstYearSpin->SetValue(years.first);
}

void YearSelectionDialog::OnOK(wxCommandEvent &) {
  // The spin controls' values decide, not the range the handlers tracked.
  years = {firstYearSpin->GetValue(), lastYearSpin->GetValue()};
  // An unchanged range returns 0 and leaves the data alone, so the caller need not look the
  // matches up again.
  if (years == start) {
    EndModal(0);
    return;
  }
  data->SetFirstYearFilter(years.first);
  data->SetLastYearFilter(years.last);
  EndModal(1);
}

void YearSelectionDialog::OnCancel(wxCommandEvent &) { EndModal(0); }
