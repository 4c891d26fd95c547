// Lookup and filling of a language record.
#include "texts/Language.h"

#include <wx/debug.h>

// The wxCHECK_MSG fails for a slot outside 0..text_count and returns a static empty string, so the
// returned reference stays valid.
const wxString &Language::Text(int slot) const {
  static const wxString no_text;
  wxCHECK_MSG(slot >= 0 && slot < text_count, no_text, "interface text slot out of range");
  return texts_[slot];
}

// The array reference makes the compiler demand a table of exactly text_count texts.
void Language::AssignTexts(const char *const (&utf8_texts)[text_count]) {
  for (int slot = 0; slot < text_count; slot++)
    texts_[slot] = wxString::FromUTF8(utf8_texts[slot]);
}
