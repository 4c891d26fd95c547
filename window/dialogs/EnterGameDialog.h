// The dialog in which the user types or pastes a game as text: any text that holds the moves as
// letter-digit pairs.
#pragma once

#include "window/dialogs/FreeTextDialog.h"

// Usage (the caller keeps the text accepted last, so the dialog offers it again):
//   EnterGameDialog dialog(window, language, lastText);
//   if (dialog.ShowModal() != 0) { lastText = dialog.GetText(); program.EnterTextGame(...); }
// ShowModal returns 1 after OK and 0 after Cancel, Escape or the close box.
class EnterGameDialog : public FreeTextDialog {
 public:
  // The most bytes of text handed back.
  static constexpr int max_text_bytes = 10239;

  // The field shows the text, as UTF-8.
  EnterGameDialog(wxWindow *parent, const Language &language, const std::string &text);
};
