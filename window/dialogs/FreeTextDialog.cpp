// The common part of the dialogs in which the user types free text.
#include "window/dialogs/FreeTextDialog.h"

#include <vector>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "model/BoundedText.h"

FreeTextDialog::FreeTextDialog(wxWindow *parent, const Language &language, int titleSlot,
                               const wxString &text, int limit)
    : ModalDialog(parent, language, titleSlot, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      maxBytes(limit) {
  // Long lines scroll rather than wrap: games and annotations keep their lines as typed.
  field = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, FromDIP(wxSize(355, 150)),
                         wxTE_MULTILINE | wxHSCROLL);
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(field, wxSizerFlags(1).Expand().Border(wxALL, Pixels(DIALOG_BORDER)));
  column->Add(CreateOkCancelRow(Pixels(DIALOG_BORDER)), wxSizerFlags().Centre());
  FinishLayout(column);
  field->SetFocus();

  Bind(wxEVT_BUTTON, &FreeTextDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &FreeTextDialog::OnCancel, this, wxID_CANCEL);
}

void FreeTextDialog::OnOK(wxCommandEvent &) {
  std::vector<char> buffer(static_cast<std::size_t>(maxBytes) + 1);
  CopyBoundedText(buffer.data(), maxBytes + 1, field->GetValue().utf8_str().data());
  Store(buffer.data());
  EndModal(1);
}

void FreeTextDialog::OnCancel(wxCommandEvent &) { EndModal(0); }
