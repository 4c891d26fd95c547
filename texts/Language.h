// The record of every text the user sees: one Language per interface language, read by slot.
#pragma once

#include <wx/string.h>

// The texts of one interface language. A new record holds only empty texts; each language
// class fills every slot in its constructor, and nothing changes a record afterwards. Slots are
// named in texts/TextSlot.h.
class Language {
 public:
  static constexpr int text_count = 388;

  // The text of slot 0 <= slot < text_count; any other slot asserts and gives an empty text.
  const wxString &Text(int slot) const;

 protected:
  // Fills every slot from a table of UTF-8 texts in slot order.
  void AssignTexts(const char *const (&utf8_texts)[text_count]);

  wxString texts_[text_count];
};
