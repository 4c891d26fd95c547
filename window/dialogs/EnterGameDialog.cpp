// The dialog in which the user types or pastes a game as text.
#include "window/dialogs/EnterGameDialog.h"

#include "texts/TextSlot.h"

EnterGameDialog::EnterGameDialog(wxWindow *parent, const Language &language,
                                 const std::string &text)
    : FreeTextDialog(parent, language, TXT_ENTER_TEXT_CAPTION, wxString::FromUTF8(text),
                     max_text_bytes) {}
