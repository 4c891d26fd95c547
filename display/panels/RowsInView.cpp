// Where a list stands when its height changes.
#include "display/panels/RowsInView.h"

std::optional<int> RowToBringBack(int shownRow, RowsInView before, RowsInView after) {
  if (!before.Holds(shownRow) || after.Holds(shownRow))
    return std::nullopt;
  return shownRow;
}

std::optional<int> ViewKeeper::Resized(int shownRow, RowsInView before, RowsInView after) {
  if (after.count == 0) {
    if (!kept)
      kept = before;
    return std::nullopt;
  }
  if (!kept)
    return RowToBringBack(shownRow, before, after);
  const RowsInView seen = *kept;
  kept.reset();
  // Back to the top row of that view, unless the new height then loses the shown row.
  return RowToBringBack(shownRow, seen, {seen.top, after.count}).value_or(seen.top);
}

void ViewKeeper::ScrolledTo(int top) {
  if (kept)
    kept->top = top;
}
