// The working copy of a player or tournament selection, as the selection dialogs edit it: every
// name with its selected flag, sorted by name, and the names that contain a typed pattern. The
// names are the selection's own copies.
#pragma once

#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

class NameSelection {
 public:
  // One name and one flag per index of the database, in index order.
  NameSelection(const std::vector<wxString> &names, const std::vector<bool> &selected);

  // Keeps the names that contain the pattern, ignoring case; an empty pattern keeps every name.
  // The selection does not change.
  void SetPattern(const wxString &pattern);

  // The lines of the two lists, names in name order each after a blank: the selected names, and
  // the names that match the pattern.
  wxArrayString SelectedLines() const;
  wxArrayString MatchingLines() const;
  int SelectedCount() const { return static_cast<int>(selected_.size()); }
  int MatchingCount() const { return static_cast<int>(matching_.size()); }

  // Selects the name on the line of the matching list; false when it was selected already or the
  // line does not exist.
  bool Add(int matchingLine);
  // Selects every matching name; false when all of them were selected already.
  bool AddAll();
  // Drops the name on the line of the selected list from the selection; false when the line does
  // not exist.
  bool Delete(int selectedLine);
  // Empties the selection; false when it was empty.
  bool DeleteAll();

  // The selection as one flag per index of the database, in index order.
  std::unique_ptr<bool[]> Flags() const;
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    wxString line;       // a blank, then the name
    wxString lowerName;  // the name in small letters, for the pattern
    int index;           // in the database
    bool selected;
  };

  void CollectSelected();
  wxArrayString LinesOf(const std::vector<int> &positions) const;

  std::vector<Entry> entries_;  // sorted by name
  // Positions in entries_ of the lines of each list.
  std::vector<int> selected_;
  std::vector<int> matching_;
};
