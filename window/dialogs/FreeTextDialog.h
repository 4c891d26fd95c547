// The common part of the dialogs in which the user types free text: a resizable dialog with a
// multi-line field above OK and Cancel. OK ends with 1, Cancel, Escape and the close box with 0.
#pragma once

#include <string>

#include "window/dialogs/ModalDialog.h"

class wxTextCtrl;

class FreeTextDialog : public ModalDialog {
 public:
  // After ShowModal returned 1: the text of the field when OK was pressed, as UTF-8, cut to the
  // dialog's limit without splitting a character.
  std::string GetText() const { return result; }

 protected:
  // The field shows the text; the result holds at most maxBytes bytes.
  FreeTextDialog(wxWindow *parent, const Language &language, int titleSlot, const wxString &text,
                 int maxBytes);

 private:
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);

  wxTextCtrl *field;
  const int maxBytes;
  std::string result;
};
