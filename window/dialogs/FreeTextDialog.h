// The common part of the dialogs in which the user types free text: a resizable dialog with a
// multi-line field above OK and Cancel. OK ends with 1, Cancel, Escape and the close box with 0.
#pragma once

#include "window/dialogs/ModalDialog.h"

class wxTextCtrl;

class FreeTextDialog : public ModalDialog {
 protected:
  // The field shows the text; OK hands Store at most maxBytes bytes of it.
  FreeTextDialog(wxWindow *parent, const Language &language, int titleSlot, const wxString &text,
                 int maxBytes);

  // Keeps the text of the field when OK is pressed, as UTF-8, cut to the dialog's limit without
  // splitting a character.
  virtual void Store(const char *text) = 0;

 private:
  void OnOK(wxCommandEvent &event);
  void OnCancel(wxCommandEvent &event);

  wxTextCtrl *field;
  const int maxBytes;
};
