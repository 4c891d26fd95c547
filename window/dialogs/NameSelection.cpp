// The working copy of a player or tournament selection.
#include "window/dialogs/NameSelection.h"

#include <algorithm>
#include <numeric>

namespace {

// Small letters for the pattern test, whatever the locale: Thor names are Latin-1, whose capitals
// are A to Z and U+00C0 to U+00DE less the multiplication sign.
wxString Folded(const wxString &text) {
  // Capitals are recognised by their code alone, never by the locale, so folding gives the same
  // result on every system.
  wxString folded;
  folded.reserve(text.length());
  for (const wxUniChar c : text) {
    const auto code = c.GetValue();
    const bool capital =
        (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
    // Adding 0x20 gives the small letter of each capital counted above: 'A' 0x41 becomes 'a' 0x61,
    // and U+00C9 becomes U+00E9.
    folded += capital ? wxUniChar(code + 0x20) : c;
  }
  return folded;
}

}  // namespace

// When the flag vector is shorter than the name vector, the extra names start unselected. Because
// the sort is stable, equal names keep their database order.
NameSelection::NameSelection(const std::vector<wxString> &names,
                             const std::vector<bool> &selected) {
  entries_.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); i++)
    entries_.push_back({" " + names[i], Folded(names[i]), static_cast<int>(i),
                        i < selected.size() && selected[i]});
  // By name, character by character: the order of the bytes of a Thor file's Latin-1 names, with
  // capitals before small letters.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry &a, const Entry &b) { return a.line.compare(b.line) < 0; });
  // With no pattern set yet, every position matches, in name order.
  matching_.resize(entries_.size());
  std::iota(matching_.begin(), matching_.end(), 0);
  CollectSelected();
}

// selected_ is rebuilt in entries_ order, so the selected list stays sorted by name however names
// were added.
void NameSelection::CollectSelected() {
  selected_.clear();
  for (int position = 0; position < Count(); position++)
    if (entries_[position].selected)
      selected_.push_back(position);
}

// The pattern is folded the same way as the names, so the test is a plain substring search;
// positions ascend, so the matching list stays in name order.
void NameSelection::SetPattern(const wxString &pattern) {
  const wxString lower = Folded(pattern);
  matching_.clear();
  for (int position = 0; position < Count(); position++)
    if (lower.empty() || entries_[position].lowerName.find(lower) != wxString::npos)
      matching_.push_back(position);
}

wxArrayString NameSelection::LinesOf(const std::vector<int> &positions) const {
  wxArrayString lines;
  lines.reserve(positions.size());
  for (const int position : positions)
    lines.push_back(entries_[position].line);
  return lines;
}

wxArrayString NameSelection::SelectedLines() const { return LinesOf(selected_); }

wxArrayString NameSelection::MatchingLines() const { return LinesOf(matching_); }

// A negative line, such as the one reported when no line is chosen, is rejected here.
bool NameSelection::Add(int matchingLine) {
  if (matchingLine < 0 || matchingLine >= MatchingCount())
    return false;
  Entry &entry = entries_[matching_[matchingLine]];
  if (entry.selected)
    return false;
  entry.selected = true;
  CollectSelected();
  return true;
}

// Setting an already selected flag again does no harm; selected_ is rebuilt only once, and only
// when some flag actually changed.
bool NameSelection::AddAll() {
  bool changed = false;
  for (const int position : matching_) {
    changed = changed || !entries_[position].selected;
    entries_[position].selected = true;
  }
  if (changed)
    CollectSelected();
  return changed;
}

bool NameSelection::Delete(int selectedLine) {
  if (selectedLine < 0 || selectedLine >= SelectedCount())
    return false;
  // Removing one position from a sorted list keeps it sorted, so there is no need to rebuild it;
  // the caller can delete the same single line from its list.
  entries_[selected_[selectedLine]].selected = false;
  selected_.erase(selected_.begin() + selectedLine);
  return true;
}

bool NameSelection::DeleteAll() {
  if (selected_.empty())
    return false;
  // Every entry is cleared, including names hidden by the pattern.
  for (Entry &entry : entries_)
    entry.selected = false;
  selected_.clear();
  return true;
}

// The sort is undone through each entry's index: for the names "b" and "a", flags[1] holds the
// flag of "a".
std::unique_ptr<bool[]> NameSelection::Flags() const {
  auto flags = std::make_unique<bool[]>(entries_.size());
  for (const Entry &entry : entries_)
    flags[entry.index] = entry.selected;
  return flags;
}
