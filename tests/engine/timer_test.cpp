// Time control: the move-time rule, the panic time and the abort switch, on a test clock.
#include "engine/timer.h"

#include <gtest/gtest.h>

namespace {

double fake_now = 0.0;

double fake_clock() { return fake_now; }

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_now = 1000.0;
    set_clock_source(fake_clock);
    toggle_abort_check(1);
    clear_ponder_times();
  }
  void TearDown() override { set_clock_source(nullptr); }

  // Starts a move with time_left at the given disc count, as the engine does.
  static void begin_move(double time_left, int discs) {
    fake_now = 1000.0;
    start_move(time_left, 0, discs);
    determine_move_time(time_left, 0, discs);
  }

  static bool panics_after(double seconds) {
    fake_now = 1000.0 + seconds;
    clear_panic_abort();
    check_panic_abort();
    return is_panic_abort() != 0;
  }

  static bool above_after(double seconds) {
    fake_now = 1000.0 + seconds;
    return above_recommended() != 0;
  }
};

TEST_F(TimerTest, MoveTimeAndPanicTimeFollowTheTimeLeft) {
  struct Case {
    double time_left;
    int discs;
    double move_time;
    double panic_time;
  };
  const Case cases[] = {
      {600, 4, 590.0 / 26 * 0.7, 590.0 / 26 * 0.7 * 16 / 7},  // 15.88 s, panic 36.31 s
      {60, 50, 50.0 / 3 * 0.7, 50.0 / 3 * 0.7 * 16 / 7},      // 11.67 s, panic 26.67 s
      {5, 40, 0.0875, 0.2},                                   // the budget is at least 0.1 s
      {0, 30, 1.0, 16.0 / 7},                                 // no time: one second
  };
  for (const Case &c : cases) {
    begin_move(c.time_left, c.discs);
    EXPECT_FALSE(above_after(c.move_time - 0.001)) << c.time_left;
    EXPECT_TRUE(above_after(c.move_time + 0.001)) << c.time_left;
    EXPECT_FALSE(panics_after(c.panic_time - 0.001)) << c.time_left;
    EXPECT_TRUE(panics_after(c.panic_time + 0.001)) << c.time_left;
    EXPECT_NEAR(get_elapsed_time(), c.panic_time + 0.001, 1e-9);
  }
}

TEST_F(TimerTest, AnInactiveClockNeverPanics) {
  begin_move(10000000, 20);
  EXPECT_FALSE(panics_after(100000.0));
}

TEST_F(TimerTest, SwitchedOffAbortCheckNeverFiresButTheRecommendationStillDoes) {
  begin_move(60, 50);
  toggle_abort_check(0);
  EXPECT_FALSE(panics_after(1000.0));
  EXPECT_EQ(check_threshold(0.01), 0);
  EXPECT_TRUE(above_after(12.0));
  toggle_abort_check(1);
  fake_now = 1000.0 + 14.0;  // half the panic time of 26.67 s
  EXPECT_EQ(check_threshold(0.5), 1);
}

TEST_F(TimerTest, ThresholdIsAFractionOfThePanicTime) {
  begin_move(600, 4);
  set_panic_threshold(0.1);  // 59 s of the 590 s budget
  fake_now = 1000.0 + 29.0;
  EXPECT_EQ(check_threshold(0.5), 0);
  fake_now = 1000.0 + 29.6;
  EXPECT_EQ(check_threshold(0.5), 1);
}

TEST_F(TimerTest, PonderTimeOfThePlayedMoveExtendsTheRecommendation) {
  begin_move(60, 50);  // move time 11.67 s
  add_ponder_time(34, 5.0);
  ponder_depth[34] = 9;
  adjust_current_ponder_time(34);
  begin_move(60, 50);  // the frozen ponder time counts towards the time left
  EXPECT_EQ(frozen_ponder_depth, 9);
  fake_now = 1000.0 + 9.0;  // 9 + 5 >= 1.5 * 12.83
  EXPECT_EQ(extended_above_recommended(), 0);
  fake_now = 1000.0 + 15.0;
  EXPECT_EQ(extended_above_recommended(), 1);
}

}  // namespace
