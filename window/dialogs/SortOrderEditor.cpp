// The sort order as the sort-order dialog edits it.
#include "window/dialogs/SortOrderEditor.h"

#include <utility>

#include <wx/debug.h>

#include "texts/Language.h"
#include "texts/TextSlot.h"

void SortOrderEditor::MoveUp(int line) {
  if (line < 1 || line >= static_cast<int>(current_.size()))
    return;
  std::swap(current_[line - 1], current_[line]);
}

wxString SortKeyText(int code, const Language &language) {
  // ThorData keeps every code within the keys; anything else is a fault of the caller.
  wxCHECK_MSG(code >= 0 && code < ThorData::sort_key_count, wxString(), "sort key out of range");
  return language.Text(TXT_SORT_OLDEST_FIRST + code);
}
