// Base of the program's modal dialogs.
#include "window/dialogs/ModalDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "display/panels/TextField.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

ModalDialog::ModalDialog(wxWindow *parent, const Language &texts, int titleSlot, long style)
    : EndsOnce(parent, wxID_ANY, "Gvorna: " + texts.Text(titleSlot), wxDefaultPosition,
               wxDefaultSize, style),
      languageTexts(texts) {}

const wxString &ModalDialog::Text(int slot) const { return languageTexts.Text(slot); }

wxWindow *ModalDialog::CreateLabel(const wxString &text, const wxFont &font) {
  return new TextField(this, text, wxDefaultPosition, font);
}

wxSpinCtrl *ModalDialog::CreateSpin(int min, int max, int value) {
  auto *spin = new wxSpinCtrl(this, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition,
                              wxDefaultSize, wxSP_ARROW_KEYS, min, max, value);
  // GTK's spin button takes Return for itself and raises no change event for a typed number:
  // the dialog hears of the number first (its handlers take a repeated event in their stride),
  // then Return presses the default button, as it does in the dialog's other fields.
  spin->Bind(wxEVT_KEY_DOWN, [this, spin](wxKeyEvent &event) {
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
      wxSpinEvent change(wxEVT_SPINCTRL, spin->GetId());
      change.SetEventObject(spin);
      change.SetPosition(spin->GetValue());
      spin->ProcessWindowEvent(change);
      CallAfter([this] { EmulateButtonClickIfPresent(wxID_OK); });
    }
    event.Skip();
  });
  return spin;
}

void ModalDialog::AddLabelled(wxSizer *row, wxWindow *label, wxWindow *control, int border) {
  row->Add(label, wxSizerFlags().CentreVertical().Border(wxLEFT | wxTOP | wxBOTTOM, border));
  row->Add(control, wxSizerFlags().CentreVertical().Border(wxRIGHT | wxTOP | wxBOTTOM, border));
}

wxButton *ModalDialog::CreateOkButton() {
  auto *button = new wxButton(this, wxID_OK, Text(TXT_OK));
  button->SetDefault();
  return button;
}

wxButton *ModalDialog::CreateCancelButton() {
  return new wxButton(this, wxID_CANCEL, Text(TXT_CANCEL));
}

wxBoxSizer *ModalDialog::CreateOkCancelRow(int border) {
  auto *row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(CreateOkButton(), wxSizerFlags().Border(wxALL, border));
  row->Add(CreateCancelButton(), wxSizerFlags().Border(wxALL, border));
  return row;
}

void ModalDialog::FinishLayout(wxSizer *sizer) {
  SetSizerAndFit(sizer);
  CentreOnParent();
}
