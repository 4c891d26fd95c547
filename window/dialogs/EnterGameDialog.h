// The dialog in which the user types or pastes a game as text: any text that holds the moves as
// letter-digit pairs.
#pragma once

#include "window/dialogs/FreeTextDialog.h"

// Usage (the caller keeps its buffer for the whole run, so the dialog offers the text accepted
// last):
//   EnterGameDialog dialog(window, language, buffer, sizeof buffer);
//   if (dialog.ShowModal() != 0) program.EnterTextGame(buffer);
// ShowModal returns 1 after OK and 0 after Cancel, Escape or the close box.
class EnterGameDialog : public FreeTextDialog {
 public:
  // The field shows the buffer's text, as UTF-8; OK stores the field's text there, at most
  // size - 1 bytes and a terminating zero. Cancel leaves the buffer alone.
  EnterGameDialog(wxWindow *parent, const Language &language, char *buffer, int size);

 private:
  void Store(const char *text) override;

  char *const buffer;
  const int size;
};
