// Where a list stands when its height changes: the row it was asked to show stays in view, as it
// does when rows are added, unless the user scrolled it away; and a height that holds no whole row
// is no view, after which the list comes back to the rows it showed.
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

// A list's view across changes of its height. GTK scrolls a list with no room for a row to the
// top, which nobody asked for: while the list holds no whole row, the view it had before counts
// as its view, and once it holds rows again it comes back to that view.
class ViewKeeper {
 public:
  // The row to scroll to the top once the height has changed, the views read from the scroll
  // position before and after the change; none while the list holds no whole row.
  std::optional<int> Resized(int shownRow, RowsInView before, RowsInView after);
  // The list scrolled the row to the top on the program's request: while the list holds no whole
  // row, it comes back there.
  void ScrolledTo(int top);

 private:
  // The view the list had before it came to hold no whole row; none while it holds one.
  std::optional<RowsInView> kept;
};
