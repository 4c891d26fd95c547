// The small rules of the dialogs: depth order, minutes, years and the sort order.
#include <gtest/gtest.h>

#include "texts/English.h"
#include "window/dialogs/DepthOrder.h"
#include "window/dialogs/SortOrderEditor.h"
#include "window/dialogs/TimeAllowance.h"
#include "window/dialogs/YearRange.h"

// Each case gives the triple just after the user edited one slot. KeepDepthsOrdered must restore
// first <= second <= third by moving only the other two slots. For example, in {4, 10, 3} with
// Third changed, the first and second slots both exceed 3, so both drop to 3.
TEST(DepthOrder, AChangeMovesTheOtherDepthsAlongAndNeverTheChangedOne) {
  const struct {
    DepthTriple before;
    DepthSlot changed;
    DepthTriple after;
  } cases[] = {
      {{11, 10, 12}, DepthSlot::First, {11, 11, 12}},  // midgame raised from 4 to 11
      {{14, 10, 12}, DepthSlot::First, {14, 14, 14}},  // midgame raised to 14
      {{4, 10, 3}, DepthSlot::Third, {3, 3, 3}},       // win/loss/draw lowered to 3
      {{4, 3, 12}, DepthSlot::Second, {3, 3, 12}},     // exact lowered below midgame
      {{4, 13, 12}, DepthSlot::Second, {4, 13, 13}},   // exact raised above win/loss/draw
      {{4, 10, 7}, DepthSlot::Third, {4, 7, 7}},       // win/loss/draw lowered below exact
      {{5, 5, 5}, DepthSlot::Second, {5, 5, 5}},       // equal depths are allowed
      {{20, 10, 12}, DepthSlot::Third, {12, 10, 12}},  // only what the change breaks is mended
  };
  for (const auto &c : cases) {
    DepthTriple depths = c.before;
    // The changed slot decides which value wins a conflict. The same triple would be mended
    // differently if another slot were named.
    KeepDepthsOrdered(depths, c.changed);
    EXPECT_EQ(depths, c.after) << c.before.first << " " << c.before.second << " " << c.before.third;
  }
}

// Seconds are rounded down to whole minutes and held within 1 to 1000. So 90 gives 1, 59, 0 and
// -60 give 1, and 60060 would give 1001 but is held at 1000.
TEST(TimeAllowance, SecondsShowAsWholeMinutesWithinTheRange) {
  const struct {
    int seconds;
    int minutes;
  } cases[] = {{300, 5}, {90, 1}, {59, 1}, {0, 1}, {-60, 1}, {3599, 59}, {60000, 1000}, {60060, 1000}};
  for (const auto &c : cases)
    EXPECT_EQ(AllowanceMinutes(c.seconds), c.minutes) << c.seconds;
  // The round trip drops the leftover seconds: 90 becomes 1 minute, which becomes 60 seconds.
  EXPECT_EQ(AllowanceSeconds(AllowanceMinutes(90)), 60);
}

// Whichever end changes keeps its new value. The other end is dragged onto it only when the change
// crosses it, so 2015 as the first year turns 2010 into 2015 too.
TEST(YearRange, EachChangeKeepsTheFirstYearAtMostTheLast) {
  YearRange years{1970, 2010};
  years.ChangeFirst(2015);
  EXPECT_EQ(years, (YearRange{2015, 2015}));
  years = {1990, 2010};
  years.ChangeLast(1980);
  EXPECT_EQ(years, (YearRange{1980, 1980}));
  years = {1990, 2010};
  years.ChangeLast(1990);
  EXPECT_EQ(years, (YearRange{1990, 1990})) << "one year alone is a range";
  years.ChangeFirst(1985);
  EXPECT_EQ(years, (YearRange{1985, 1990}));
}

TEST(SortOrderEditor, KeysMoveUpOneLineAtATime) {
  const English english;
  // The list holds sort-key codes. SortKeyText gives the display line for each code, with a
  // leading space.
  SortOrderEditor editor({2, 3, 1, 4, 5, 6, 0});
  std::vector<wxString> lines;
  for (const int code : editor.Current())
    lines.push_back(SortKeyText(code, english));
  EXPECT_EQ(lines,
            (std::vector<wxString>{" By name of black player", " By name of white player", " By year (newest first)",
                                   " By tournament", " By black score", " By white score", " By year (oldest first)"}));

  editor.MoveUp(2);
  EXPECT_EQ(editor.Current(), (SortOrder{2, 1, 3, 4, 5, 6, 0}));
  EXPECT_TRUE(editor.Changed());
  for (const int line : {0, -1, 7}) {
    editor.MoveUp(line);
    EXPECT_EQ(editor.Current(), (SortOrder{2, 1, 3, 4, 5, 6, 0})) << "line " << line;
  }
  editor.MoveUp(2);  // the key now below the moved one goes back up
  EXPECT_EQ(editor.Current(), (SortOrder{2, 3, 1, 4, 5, 6, 0}));
  // Changed compares the current order with the one the editor started from, so two moves that
  // undo each other leave it false.
  EXPECT_FALSE(editor.Changed());

  for (int i = 0; i < 6; i++)
    editor.MoveUp(6 - i);
  EXPECT_EQ(editor.Current(), (SortOrder{0, 2, 3, 1, 4, 5, 6})) << "the last key reaches the top in six moves";
}
