// Where a list stands when its height changes: the row it showed comes back into view, and so
// does the view it had before a height with no room for a row.
#include "display/panels/RowsInView.h"

#include <utility>
#include <vector>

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

TEST(RowsInView, AHeightWithNoWholeRowIsNoViewAndTheListComesBackToTheOneBefore) {
  // Each change of height as the scroll position reads it before and after: GTK scrolls a list
  // with no room for a row to the top.
  using Change = std::pair<RowsInView, RowsInView>;
  struct Case {
    const char *name;
    int shown;
    std::vector<Change> changes;
    // The answer to the last change.
    std::optional<int> scrolledTo;
  };
  // Ten rows, the last scrolled as far up as four rows allowed.
  const Change collapse{{6, 4}, {0, 0}};
  const Case cases[] = {
      {"no row in view: nothing to scroll", 9, {collapse}, std::nullopt},
      {"room again: back to the top row it showed", 9, {collapse, {{0, 0}, {0, 4}}}, 6},
      {"less room than before: the shown row", 9, {collapse, {{0, 0}, {0, 2}}}, 9},
      {"less room, the shown row still in view", 7, {collapse, {{0, 0}, {0, 2}}}, 6},
      {"a row the user scrolled away stays away", 2, {collapse, {{0, 0}, {0, 4}}}, 6},
      {"several heights without a row", 9, {collapse, {{0, 0}, {0, 0}}, {{0, 0}, {0, 3}}}, 9},
      {"some pixels, still no whole row", 9, {{{6, 4}, {6, 0}}, {{6, 0}, {6, 4}}}, 6},
      // Once back, the list is a view again: a later change starts from there.
      {"a change after coming back", 9, {collapse, {{0, 0}, {0, 4}}, {{6, 4}, {6, 2}}}, 9},
      {"never a view before", 9, {{{0, 0}, {0, 0}}, {{0, 0}, {0, 4}}}, 0},
  };
  for (const Case &c : cases) {
    ViewKeeper keeper;
    std::optional<int> answer;
    for (const auto &[before, after] : c.changes)
      answer = keeper.Resized(c.shown, before, after);
    EXPECT_EQ(answer, c.scrolledTo) << c.name;
  }
}

TEST(RowsInView, ARowScrolledToWhileNoRowIsInViewIsWhereTheListComesBack) {
  ViewKeeper keeper;
  EXPECT_EQ(keeper.Resized(9, {6, 4}, {0, 0}), std::nullopt);
  // A new row written and shown meanwhile.
  keeper.ScrolledTo(10);
  EXPECT_EQ(keeper.Resized(10, {0, 0}, {0, 4}), 10);
  // With rows in view, the list's own scroll is the view.
  keeper.ScrolledTo(3);
  EXPECT_EQ(keeper.Resized(10, {10, 4}, {10, 3}), std::nullopt);
}

}  // namespace
