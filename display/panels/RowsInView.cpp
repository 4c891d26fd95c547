// Where a list stands when its height changes.
#include "display/panels/RowsInView.h"

std::optional<int> RowToBringBack(int shownRow, RowsInView before, RowsInView after) {
  if (!before.Holds(shownRow) || after.Holds(shownRow))
    return std::nullopt;
  return shownRow;
}
