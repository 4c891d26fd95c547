// Where a list stands when its height changes: the row it showed comes back into view.
#include "display/panels/RowsInView.h"

#include <gtest/gtest.h>

namespace {

TEST(RowsInView, TheShownRowComesBackOnlyWhenTheNewHeightLostIt) {
  struct Case {
    const char *name;
    int shown;
    RowsInView before;
    RowsInView after;
    std::optional<int> broughtBack;
  };
  const Case cases[] = {
      // Ten rows, the last scrolled as far up as four rows allowed, then room for one or two.
      {"the last row below the shrunk view", 9, {6, 4}, {6, 2}, 9},
      {"the last row in a view of one row", 9, {6, 4}, {6, 1}, 9},
      {"the first row of the view stays in it", 6, {6, 4}, {6, 1}, std::nullopt},
      {"a row still in view", 7, {6, 4}, {6, 2}, std::nullopt},
      {"a grown view", 9, {6, 4}, {5, 5}, std::nullopt},
      {"a view too low for a whole row", 9, {6, 4}, {6, 0}, 9},
      // The user scrolled the row away: it stays away.
      {"a row scrolled above the view", 2, {6, 4}, {6, 2}, std::nullopt},
      {"a row scrolled below the view", 12, {6, 4}, {6, 2}, std::nullopt},
      {"a view that held no whole row", 6, {6, 0}, {6, 3}, std::nullopt},
      {"no row shown", -1, {0, 4}, {0, 2}, std::nullopt},
  };
  for (const Case &c : cases)
    EXPECT_EQ(RowToBringBack(c.shown, c.before, c.after), c.broughtBack) << c.name;
}

}  // namespace
