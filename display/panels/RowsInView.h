// Where a list stands when its height changes: the row it was asked to show stays in view, as it
// does when rows are added, unless the user scrolled it away.
#pragma once

#include <optional>

// The whole rows a list's view holds: so many from the top row down.
struct RowsInView {
  int top = 0;
  int count = 0;
  bool Holds(int row) const { return row >= top && row < top + count; }
};

// The row to scroll back to the top once the list's height has changed: the shown row, when it
// was in view before the change and is no longer; none otherwise. The scroll position decides
// "in view", not a repaint, since the list may change size before it repaints the rows just
// written.
std::optional<int> RowToBringBack(int shownRow, RowsInView before, RowsInView after);
