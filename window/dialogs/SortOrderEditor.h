// The sort order of the database matches as the sort-order dialog edits it: seven key codes,
// the most important first, reordered by moving one key up a line at a time.
#pragma once

#include <array>

#include <wx/string.h>

#include "model/ThorData.h"

class Language;

using SortOrder = std::array<int, ThorData::sort_key_count>;

class SortOrderEditor {
 public:
  explicit SortOrderEditor(const SortOrder &start) : start_(start), current_(start) {}

  // Swaps the key on the line with the one above it; the first line, or no line (-1), changes
  // nothing.
  void MoveUp(int line);

  const SortOrder &Current() const { return current_; }
  // True when the order differs from the one the editor started with.
  bool Changed() const { return current_ != start_; }

 private:
  SortOrder start_;
  SortOrder current_;
};

// The line that names a sort key (codes 0 to 6) in the language; empty for any other code.
wxString SortKeyText(int code, const Language &language);
