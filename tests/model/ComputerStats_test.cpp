// Search statistics: elapsed time on the two clocks, speed and the status bar's texts.
#include "model/ComputerStats.h"

#include <gtest/gtest.h>

#include <string>

#include "texts/English.h"

namespace {

// Hand-driven clocks: SetUp installs them as the processor and calendar time sources, and each
// test moves them forward to simulate elapsed time.
std::clock_t fakeTicks = 0;
std::time_t fakeTime = 0;

std::clock_t FakeTicks() { return fakeTicks; }
std::time_t FakeTime() { return fakeTime; }

class ComputerStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakeTicks = 0;
    fakeTime = 1'000'000;
    ComputerStats::SetTimeSources({FakeTicks, FakeTime});
  }
  // Installs a pair of null sources after each test, so the fakes are not left in place past the
  // fixture.
  void TearDown() override { ComputerStats::SetTimeSources({nullptr, nullptr}); }

  // A search that ran for the given processor time and searched the nodes.
  ComputerStats Searched(double seconds, double nodes) {
    ComputerStats stats(&english);
    stats.StartMove();
    // Only the processor clock moves here; the calendar clock stays put, so the move time comes
    // from the ticks.
    fakeTicks += static_cast<std::clock_t>(seconds * CLOCKS_PER_SEC);
    stats.StopMove();
    stats.UpdateStatistics(5, nodes);
    return stats;
  }

  struct Texts {
    std::string depth, nodes, speed;
  };
  static Texts Formatted(const ComputerStats &stats) {
    char depth[ComputerStats::TEXT_SIZE], nodes[ComputerStats::TEXT_SIZE], speed[ComputerStats::TEXT_SIZE];
    stats.GetFormatedStatistics(depth, nodes, speed);
    return {depth, nodes, speed};
  }

  English english;
};

TEST_F(ComputerStatsTest, NodeCountsAreScaledToTheirUnit) {
  const struct {
    double nodes;
    const char *text;
  } cases[] = {
      {0, "0 n"},       {999, "999 n"},     {1000, "1.00 kn"},   {12345, "12.3 kn"},  {999999, "1000 kn"},
      {1e6, "1.00 Mn"}, {5.5e7, "55.0 Mn"}, {2.5e8, "250 Mn"},   {1.5e9, "1.50 Gn"},  {2.5e10, "25.0 Gn"},
      {3e11, "300 Gn"}, {4e12, "4.00 Tn"},  {2.5e13, "25.0 Tn"}, {7e15, "7000.0 Tn"},
  };
  // Without StartMove and StopMove, only the nodes text is checked. For example, 12345 nodes shows
  // as "12.3 kn", and 999999 rounds to "1000 kn" rather than moving up to Mn.
  for (const auto &c : cases) {
    ComputerStats stats(&english);
    stats.UpdateStatistics(3, c.nodes);
    EXPECT_EQ(Formatted(stats).nodes, c.text) << c.nodes;
  }
}

TEST_F(ComputerStatsTest, DepthTextIsEmptyBelowOne) {
  ComputerStats stats(&english);
  stats.UpdateStatistics(0, 10);
  EXPECT_EQ(Formatted(stats).depth, "");
  stats.UpdateStatistics(14, 10);
  EXPECT_EQ(Formatted(stats).depth, "14");
  // A negative node count leaves the nodes text empty.
  stats.UpdateStatistics(5, -1);
  EXPECT_EQ(Formatted(stats).nodes, "");
}

TEST_F(ComputerStatsTest, SpeedUnitFollowsTheNodeCount) {
  // 500 nodes in 0.25 s: 2000 n/s; 5000 nodes in 2.5 s: 2000 n/s shown in kn/s.
  EXPECT_EQ(Formatted(Searched(0.25, 500)).speed, "2000 n/s");
  // 5000 nodes in 2.5 s is also 2000 n/s, but the 5000-node count puts it in the kn/s band, so it
  // shows as "2 kn/s".
  EXPECT_EQ(Formatted(Searched(2.5, 5000)).speed, "2 kn/s");
  // Less than one kilonode a second in the kn/s band still shows a speed of 0 kn/s.
  EXPECT_EQ(Formatted(Searched(20, 5000)).speed, "0 kn/s");
}

TEST_F(ComputerStatsTest, ShortSearchesHaveNoSpeed) {
  // At 0.05 s the speed is 0 and its text is empty, and the move time compares as 0 seconds.
  const ComputerStats stats = Searched(0.05, 100000);
  int depth, speed;
  double nodes;
  stats.GetStatistics(&depth, &nodes, &speed);
  EXPECT_EQ(speed, 0);
  EXPECT_EQ(Formatted(stats).speed, "");
  EXPECT_EQ(stats.GetMoveTime(), 0);
}

TEST_F(ComputerStatsTest, SpeedWhileThinkingUsesTheElapsedTime) {
  ComputerStats stats(&english);
  stats.StartMove();
  EXPECT_TRUE(stats.IsThinking());
  fakeTicks += 2 * CLOCKS_PER_SEC;
  stats.UpdateStatistics(7, 3e6);
  int depth, speed;
  double nodes;
  stats.GetStatistics(&depth, &nodes, &speed);
  EXPECT_EQ(depth, 7);
  // While thinking, the speed uses the time elapsed so far: 3e6 nodes over 2 s gives 1,500,000.
  EXPECT_EQ(speed, 1'500'000);
  // Once stopped, later updates use the kept move time.
  fakeTicks += 2 * CLOCKS_PER_SEC;
  stats.StopMove();
  EXPECT_FALSE(stats.IsThinking());
  EXPECT_EQ(stats.GetMoveTime(), 4);
  // These 100 s come after StopMove and are ignored: 4e6 nodes over the kept 4 s gives 1,000,000.
  fakeTicks += 100 * CLOCKS_PER_SEC;
  stats.UpdateStatistics(8, 4e6);
  stats.GetStatistics(&depth, &nodes, &speed);
  EXPECT_EQ(speed, 1'000'000);
}

TEST_F(ComputerStatsTest, LongSearchesAreTimedByTheCalendarClock) {
  ComputerStats stats(&english);
  stats.StartMove();
  fakeTicks += 10 * CLOCKS_PER_SEC;  // the processor clock would say 10 s
  // The calendar clock moves 1500 s against 10 s of processor time, and the move time follows the
  // calendar: 1500.
  fakeTime += 1500;
  stats.StopMove();
  EXPECT_EQ(stats.GetMoveTime(), 1500);
}

TEST_F(ComputerStatsTest, ResetForgetsEverything) {
  ComputerStats stats = Searched(3, 9000);
  stats.Reset();
  const Texts texts = Formatted(stats);
  EXPECT_EQ(texts.depth, "");
  // After Reset the depth and speed texts are empty, but the nodes text still reads "0 n".
  EXPECT_EQ(texts.nodes, "0 n");
  EXPECT_EQ(texts.speed, "");
  EXPECT_EQ(stats.GetMoveTime(), 0);
}

}  // namespace
