// The game clock: running spans, remaining-time texts and the overrun rule, on a test time source.
#include "model/OthelloClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fake time that every clock in these tests reads; the tests move time only by adding to it.
double now = 0;

class OthelloClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads the global, so later changes to now are seen at once; the large start keeps
    // every span away from zero.
    now = 1'000'000;
    OthelloClock::SetTimeSource([] { return now; });
  }
  // Restores the default source, so no other test sees the fake time.
  void TearDown() override { OthelloClock::SetTimeSource(nullptr); }

  static std::string BlackText(OthelloClock &clock) {
    // The clock writes into a buffer of TIME_TEXT_SIZE, which is copied into a string before the
    // buffer goes.
    char text[OthelloClock::TIME_TEXT_SIZE];
    clock.GetRemainingBlackTime(text);
    return text;
  }
  static std::string WhiteText(OthelloClock &clock) {
    char text[OthelloClock::TIME_TEXT_SIZE];
    clock.GetRemainingWhiteTime(text);
    return text;
  }
  // Black thinks for the given seconds.
  static void BlackThinks(OthelloClock &clock, double seconds) {
    clock.StartBlackClock();
    now += seconds;
    clock.StopBlackClock();
  }
  static void WhiteThinks(OthelloClock &clock, double seconds) {
    clock.StartWhiteClock();
    now += seconds;
    clock.StopWhiteClock();
  }
};

TEST_F(OthelloClockTest, ActiveOnlyWithBothAllowances) {
  OthelloClock clock;
  // The clock is active only when both allowances are nonzero; the side with a zero allowance
  // shows an empty text, while white's 300 s show as 5:00.
  EXPECT_FALSE(clock.IsActive());
  clock.ResetClock(0, 300);
  EXPECT_FALSE(clock.IsActive());
  EXPECT_EQ(BlackText(clock), "");
  EXPECT_EQ(WhiteText(clock), " 5:00");
  clock.ResetClock(300, 300);
  EXPECT_TRUE(clock.IsActive());
}

TEST_F(OthelloClockTest, RemainingTimeTexts) {
  const struct {
    long allowance;
    double used;
    const char *text;
  } cases[] = {
      {300, 65, " 3:55"}, {3725, 0, "1:02:05"},  {300, 300, " 0:00"},
      {600, 0, "10:00"},  {36000, 1, "9:59:59"}, {2'147'483'647, 0, "596523:14:07"},
  };
  // Remaining time is the allowance minus the time used: 300 - 65 = 235 s reads " 3:55". Under an
  // hour the minutes fill two columns; from an hour on the text is h:mm:ss (3725 s is 1:02:05, and
  // the largest 32-bit allowance gives 596523:14:07). Exactly zero left is not an overrun.
  for (const auto &c : cases) {
    OthelloClock clock;
    clock.ResetClock(c.allowance, c.allowance);
    BlackThinks(clock, c.used);
    EXPECT_EQ(BlackText(clock), c.text) << c.allowance << " " << c.used;
    EXPECT_FALSE(clock.BlackTimedOut());
  }
}

TEST_F(OthelloClockTest, RunningSpanCountsUntilStopped) {
  OthelloClock clock;
  clock.ResetClock(300, 300);
  clock.StartBlackClock();
  now += 10;
  clock.StartBlackClock();  // a running clock keeps its start
  now += 10;
  EXPECT_TRUE(clock.BlackTimeRunning());
  // 280 = 300 - 20: the span runs from the first start, and seconds left include the running span.
  EXPECT_EQ(clock.BlackSecondsLeft(), 280);
  EXPECT_EQ(BlackText(clock), " 4:40");
  clock.StopBlackClock();
  now += 50;
  clock.StopBlackClock();  // a stopped clock changes nothing
  EXPECT_FALSE(clock.BlackTimeRunning());
  EXPECT_EQ(clock.BlackSecondsLeft(), 280);
  EXPECT_EQ(clock.WhiteSecondsLeft(), 300);
}

TEST_F(OthelloClockTest, FirstOverrunGivesExtension) {
  OthelloClock clock;
  clock.ResetClock(60, 60);
  clock.StartBlackClock();
  now += 65;
  // With 60 s allowed and 65 s running, -5 remain, yet no overrun is registered while the clock
  // runs and nothing has read its text.
  EXPECT_EQ(clock.BlackSecondsLeft(), -5);
  EXPECT_FALSE(clock.BlackTimedOut());
  // Reading the text registers the overrun and adds a 120 s extension: -5 + 120 = 115, shown as
  // 1:55.
  EXPECT_EQ(BlackText(clock), " 1:55");
  EXPECT_TRUE(clock.BlackTimedOut());
  EXPECT_TRUE(clock.BlackTimedOutFirst());
  EXPECT_FALSE(clock.BlackTimedOutAgain());
  EXPECT_EQ(clock.BlackSecondsLeft(), 115);
  clock.StopBlackClock();
  EXPECT_FALSE(clock.BlackTimedOutAgain());

  // Stopping registers white's 10 s overrun. Black overran earlier, so WhiteTimedOutFirst stays
  // false, and the same 120 s extension leaves 110 s, or 1:50.
  WhiteThinks(clock, 70);
  EXPECT_TRUE(clock.WhiteTimedOut());
  EXPECT_FALSE(clock.WhiteTimedOutFirst());
  EXPECT_EQ(WhiteText(clock), " 1:50");
}

TEST_F(OthelloClockTest, SecondOverrunShowsZero) {
  OthelloClock clock;
  clock.ResetClock(60, 60);
  BlackThinks(clock, 65);
  EXPECT_TRUE(clock.BlackTimedOut());
  // Stopping after 65 s already granted the extension, which leaves 115 s.
  EXPECT_EQ(clock.BlackSecondsLeft(), 115);
  // Another 120 s runs 5 past the extension: the second overrun shows "0:00", without the leading
  // space, and stays there.
  BlackThinks(clock, 120);
  EXPECT_TRUE(clock.BlackTimedOutAgain());
  EXPECT_EQ(BlackText(clock), "0:00");
  BlackThinks(clock, 1);
  EXPECT_EQ(BlackText(clock), "0:00");
}

TEST_F(OthelloClockTest, OverrunNoticedLateNeverShowsNegativeTime) {
  for (double late : {121.0, 200.0, 4000.0}) {
    OthelloClock clock;
    clock.ResetClock(60, 60);
    clock.StartBlackClock();
    // Even at first notice, these overruns are larger than the 120 s extension: with late 121,
    // -121 + 120 = -1. So the first and second overruns register together.
    now += 60 + late;
    EXPECT_EQ(BlackText(clock), "0:00") << late;
    EXPECT_TRUE(clock.BlackTimedOut()) << late;
    EXPECT_TRUE(clock.BlackTimedOutFirst()) << late;
    EXPECT_TRUE(clock.BlackTimedOutAgain()) << late;
  }
}

TEST_F(OthelloClockTest, ResetSideTakesOverrunBack) {
  OthelloClock clock;
  clock.ResetClock(60, 60);
  BlackThinks(clock, 65);
  WhiteThinks(clock, 61);
  ASSERT_TRUE(clock.BlackTimedOutFirst());
  ASSERT_FALSE(clock.WhiteTimedOutFirst());
  // Black overran first and white second; once ResetBlackClock restores black's 60 s and clears
  // its flags, white's overrun counts as the first.
  clock.ResetBlackClock();
  EXPECT_FALSE(clock.BlackTimedOut());
  EXPECT_FALSE(clock.BlackTimedOutFirst());
  EXPECT_FALSE(clock.BlackTimedOutAgain());
  EXPECT_EQ(clock.BlackSecondsLeft(), 60);
  EXPECT_TRUE(clock.WhiteTimedOutFirst());
  EXPECT_EQ(BlackText(clock), " 1:00");
}

// Added time goes to the one side's allowance, running or not, and a thinking span that would
// have overrun the old allowance stays within the new one.
TEST_F(OthelloClockTest, AddedTimeExtendsOneSidesAllowance) {
  OthelloClock clock;
  clock.ResetClock(60, 90);
  clock.StartBlackClock();
  now += 50;
  clock.AddBlackTime(30);
  // 60 + 30 - 50 = 40 s left, while white's 90 stay untouched.
  EXPECT_EQ(clock.BlackSecondsLeft(), 40);
  EXPECT_EQ(clock.WhiteSecondsLeft(), 90);
  now += 30;
  clock.StopBlackClock();
  EXPECT_FALSE(clock.BlackTimedOut());
  // 80 s used of 90 leaves 10; a further 15 s runs 5 past the new allowance.
  EXPECT_EQ(BlackText(clock), " 0:10");
  BlackThinks(clock, 15);
  EXPECT_TRUE(clock.BlackTimedOut());
  EXPECT_TRUE(clock.BlackTimedOutFirst());
  EXPECT_FALSE(clock.WhiteTimedOut());
}

TEST_F(OthelloClockTest, StateCopiesOutAndIn) {
  OthelloClock clock;
  clock.ResetClock(60, 90);
  BlackThinks(clock, 65);
  clock.StartWhiteClock();
  clock.AddWhiteTime(30);
  _TimeStruct state;
  // The state carries the allowances, the used time, the overrun flags and the running span. The
  // copy keeps counting white's span, so 20 s later it shows 90 + 30 - 20 = 100.
  clock.GetStruct(&state);
  OthelloClock copy;
  copy.ResetClock(&state);
  now += 20;
  // Black's 115 s include the extension granted at its overrun.
  EXPECT_EQ(copy.BlackSecondsLeft(), 115);
  EXPECT_EQ(copy.WhiteSecondsLeft(), 100);
  EXPECT_TRUE(copy.WhiteTimeRunning());
  EXPECT_TRUE(copy.BlackTimedOutFirst());
  EXPECT_TRUE(copy.IsActive());
}

TEST_F(OthelloClockTest, UsedTimeTexts) {
  OthelloClock clock;
  clock.ResetClock(60, 4000);
  BlackThinks(clock, 75);
  WhiteThinks(clock, 3725);
  char text[OthelloClock::TIME_TEXT_SIZE];
  // Used time is formatted like remaining time: 75 s is " 1:15" and 3725 s is "1:02:05". Black's
  // 75 s against an allowance of 60 is an overrun, while white's 3725 against 4000 is not.
  clock.GetUsedBlackTime(text);
  EXPECT_STREQ(text, " 1:15");
  clock.GetUsedWhiteTime(text);
  EXPECT_STREQ(text, "1:02:05");
  EXPECT_TRUE(clock.BlackTimedOut());
  EXPECT_FALSE(clock.WhiteTimedOut());
}

}  // namespace
