// The common part of the level and learning dialogs.
#include "window/dialogs/DepthDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "display/panels/Font.h"
#include "texts/TextSlot.h"

// Keeps the three target pointers for OK and builds three labelled spins, from lowest_depth to
// highest_depth, that start at the caller's values.
DepthDialog::DepthDialog(wxWindow *parent, const Language &language, int titleSlot, int *first,
                         int *second, int *third)
    : ModalDialog(parent, language, titleSlot), results{first, second, third} {
  const Font font(10, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  const int labels[] = {TXT_MIDGAME_LABEL, TXT_EXACT_SCORE_LABEL, TXT_WLD_LABEL};
  auto *spinRow = new wxBoxSizer(wxHORIZONTAL);
  for (int i = 0; i < 3; i++) {
    wxWindow *label = CreateLabel(Text(labels[i]), font);
    spins[i] = CreateSpin(lowest_depth, highest_depth, *results[i]);
    AddLabelled(spinRow, label, spins[i], Pixels(DIALOG_BORDER));
  }
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(spinRow, wxSizerFlags().Centre());
  column->Add(CreateOkCancelRow(Pixels(DIALOG_BORDER)), wxSizerFlags().Centre());
  FinishLayout(column);

  // Only the second and third spins are bound here; the first is left to the derived dialog, whose
  // handler calls FirstDepthChanged.
  spins[1]->Bind(wxEVT_SPINCTRL, &DepthDialog::OnExactSpin, this);
  spins[2]->Bind(wxEVT_SPINCTRL, &DepthDialog::OnWldSpin, this);
  Bind(wxEVT_BUTTON, &DepthDialog::OnOK, this, wxID_OK);
}

DepthTriple DepthDialog::Shown() const {
  return {spins[0]->GetValue(), spins[1]->GetValue(), spins[2]->GetValue()};
}

void DepthDialog::Display(const DepthTriple &depths) {
  const int values[] = {depths.first, depths.second, depths.third};
  for (int i = 0; i < 3; i++)
    if (spins[i]->GetValue() != values[i])
      spins[i]->SetValue(values[i]);
}

// Reads what the spins show, fixes the order around the changed slot and shows the result.
// Example: 10, 12, 14 with the first raised to 16 becomes 16, 16, 16.
void DepthDialog::Reorder(DepthSlot changed) {
  DepthTriple depths = Shown();
  KeepDepthsOrdered(depths, changed);
  Display(depths);
}

void DepthDialog::FirstDepthChanged() { Reorder(DepthSlot::First); }

void DepthDialog::OnExactSpin(wxSpinEvent &) { Reorder(DepthSlot::Second); }

void DepthDialog::OnWldSpin(wxSpinEvent &) { Reorder(DepthSlot::Third); }

// Copies what the spins show, not the caller's starting values. The pointers are written only
// here, so Cancel leaves them untouched.
void DepthDialog::OnOK(wxCommandEvent &) {
  for (int i = 0; i < 3; i++)
    *results[i] = spins[i]->GetValue();
  EndModal(wxID_OK);
}
