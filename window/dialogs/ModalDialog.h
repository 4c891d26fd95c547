// Base of the program's modal dialogs: the "Gvorna: " title in the user's language, labels, the
// OK and Cancel buttons and the final fit, so every dialog looks and closes alike.
#pragma once

#include <wx/dialog.h>

#include "window/dialogs/EndsOnce.h"

class Language;
class wxBoxSizer;
class wxButton;
class wxFont;
class wxSizer;
class wxSpinCtrl;

// The margin most dialogs keep around their controls, before scaling to the screen.
inline constexpr int DIALOG_BORDER = 15;

class ModalDialog : public EndsOnce<wxDialog> {
 protected:
  // A dialog of the parent titled "Gvorna: " and the text of the slot. It has a close box, which
  // acts as its Cancel button (or its OK button when it has only that).
  ModalDialog(wxWindow *parent, const Language &language, int titleSlot,
              long style = wxDEFAULT_DIALOG_STYLE);

  const Language &GetLanguage() const { return languageTexts; }
  const wxString &Text(int slot) const;
  // Pixels for this dialog's screen.
  int Pixels(int pixels) const { return FromDIP(pixels); }

  // A one-line label in the font.
  wxWindow *CreateLabel(const wxString &text, const wxFont &font);
  // A spin control of the range showing the value (kept within the range); arrow keys step it.
  wxSpinCtrl *CreateSpin(int min, int max, int value);
  // Adds the label and, just after it, its control to the row, both centred vertically, with the
  // border around the pair.
  void AddLabelled(wxSizer *row, wxWindow *label, wxWindow *control, int border);

  // The OK button (wxID_OK) and the Cancel button (wxID_CANCEL, which Escape and the close box
  // press), labelled in the user's language. Neither is a default button: Return in a field
  // presses nothing, and the dialog ends only on a button, Escape or the close box.
  wxButton *CreateOkButton();
  wxButton *CreateCancelButton();
  // OK and Cancel side by side, each with the border on every edge.
  wxBoxSizer *CreateOkCancelRow(int border);

  // Lays the dialog out with the sizer, fits it and centres it on its parent.
  void FinishLayout(wxSizer *sizer);

 private:
  const Language &languageTexts;
};
