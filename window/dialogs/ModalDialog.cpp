// Base of the program's modal dialogs.
#include "window/dialogs/ModalDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "display/panels/TextField.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

// Only a reference to the Language is kept, so the Language must outlive the dialog; the title is
// "Gvorna: " followed by the slot's text.
ModalDialog::ModalDialog(wxWindow *parent, const Language &texts, int titleSlot, long style)
    : EndsOnce(parent, wxID_ANY, "Gvorna: " + texts.Text(titleSlot), wxDefaultPosition,
               wxDefaultSize, style),
      languageTexts(texts) {}

// Every text of the dialog is looked up through the Language given at construction.
const wxString &ModalDialog::Text(int slot) const { return languageTexts.Text(slot); }

wxWindow *ModalDialog::CreateLabel(const wxString &text, const wxFont &font) {
  // The label is a child of the dialog, so wxWidgets destroys it with the dialog.
  return new TextField(this, text, wxDefaultPosition, font);
}

wxSpinCtrl *ModalDialog::CreateSpin(int min, int max, int value) {
  // The spin is given both its text and its value, so it shows the value from the start.
  return new wxSpinCtrl(this, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition,
                        wxDefaultSize, wxSP_ARROW_KEYS, min, max, value);
}

void ModalDialog::AddLabelled(wxSizer *row, wxWindow *label, wxWindow *control, int border) {
  // The label has no right border and the control no left border, so the pair sits close together
  // while the whole pair keeps the border.
  row->Add(label, wxSizerFlags().CentreVertical().Border(wxLEFT | wxTOP | wxBOTTOM, border));
  row->Add(control, wxSizerFlags().CentreVertical().Border(wxRIGHT | wxTOP | wxBOTTOM, border));
}

wxButton *ModalDialog::CreateOkButton() { return new wxButton(this, wxID_OK, Text(TXT_OK)); }

wxButton *ModalDialog::CreateCancelButton() {
  return new wxButton(this, wxID_CANCEL, Text(TXT_CANCEL));
}

wxBoxSizer *ModalDialog::CreateOkCancelRow(int border) {
  auto *row = new wxBoxSizer(wxHORIZONTAL);
  // The buttons belong to the dialog; the sizer only positions them.
  row->Add(CreateOkButton(), wxSizerFlags().Border(wxALL, border));
  row->Add(CreateCancelButton(), wxSizerFlags().Border(wxALL, border));
  return row;
}

void ModalDialog::FinishLayout(wxSizer *sizer) {
  // Fitting comes first so that centring uses the dialog's final size.
  SetSizerAndFit(sizer);
  CentreOnParent();
}
