// The dialog in which the user types or pastes a game as text.
#include "window/dialogs/EnterGameDialog.h"

#include "model/BoundedText.h"
#include "texts/TextSlot.h"

EnterGameDialog::EnterGameDialog(wxWindow *parent, const Language &language, char *buffer_,
                                 int size_)
    : FreeTextDialog(parent, language, TXT_ENTER_TEXT_CAPTION, wxString::FromUTF8(buffer_),
                     size_ - 1),
      buffer(buffer_),
      size(size_) {}

void EnterGameDialog::Store(const char *text) { CopyBoundedText(buffer, size, text); }
