// Multi-prob-cut tables built from the probe statistics.
#include "engine/probcut.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ProbcutTables : public ::testing::Test {
 protected:
  void SetUp() override { init_probcut(); }

  // Bias and window of the probe of depth with the given shallow depth at a stage.
  static std::pair<int, int> probe(int depth, int shallow, int stage) {
    const DepthInfo &info = mpc_cut[depth];
    for (int k = 0; k < info.cut_tries; k++) {
      if (info.cut_depth[k] == shallow)
        return {info.bias[k][stage], info.window[k][stage]};
    }
    ADD_FAILURE() << "no probe " << depth << "/" << shallow;
    return {0, 0};
  }
};

// Every probe's bias and window follow from the statistics of its shallow depth by the floor of
// 128 (a + b s) and 128 (c + e s); a window that is not positive would cut on any result.
TEST_F(ProbcutTables, ProbesFollowTheStatistics) {
  for (auto [depth, shallow] : midgame_probes)
    for (int stage = 0; stage <= 60; stage++) {
      const Correlation &row = mid_corr[stage][shallow];
      const float s = static_cast<float>(shallow);
      const auto [bias, window] = probe(depth, shallow, stage);
      EXPECT_EQ(bias, static_cast<int>(std::floor(128.0f * (row.a + row.b * s)))) << depth << "/" << shallow;
      EXPECT_EQ(window, static_cast<int>(std::floor(128.0f * (row.c + row.e * s)))) << depth << "/" << shallow;
      EXPECT_GT(window, 0) << depth << "/" << shallow << " at " << stage;
    }
}

TEST_F(ProbcutTables, OtherStatisticsRebuildTheProbesUntilTheNextSetUp) {
  CorrelationTable other{};
  for (int stage = 0; stage <= 60; stage++)
    for (int shallow = 1; shallow <= 8; shallow++)
      other[stage][shallow] = {-0.5f, 0.25f, 2.0f, 0.125f};
  build_midgame_probes(other);
  EXPECT_EQ(probe(8, 4, 30), std::make_pair(64, 320));  // 128 (-0.5 + 1), 128 (2 + 0.5)
  EXPECT_EQ(probe(3, 1, 0), std::make_pair(-32, 272));  // 128 (-0.5 + 0.25), 128 (2 + 0.125)
  EXPECT_EQ(mpc_cut[10].cut_tries, 2);
  init_probcut();
  const Correlation &row = mid_corr[30][4];
  EXPECT_EQ(probe(8, 4, 30).second, static_cast<int>(std::floor(128.0f * (row.c + row.e * 4))));
}

TEST_F(ProbcutTables, ProbesPerDepth) {
  const int expected_tries[MAX_CUT_DEPTH + 1] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 1, 0, 0};
  for (int depth = 0; depth <= MAX_CUT_DEPTH; depth++)
    EXPECT_EQ(mpc_cut[depth].cut_tries, expected_tries[depth]) << depth;
  EXPECT_EQ(mpc_cut[10].cut_depth[0], 4);
  EXPECT_EQ(mpc_cut[10].cut_depth[1], 6);
}

TEST_F(ProbcutTables, StatisticsRowsAndLateStages) {
  for (int stage = 0; stage <= 60; stage++) {
    EXPECT_EQ(mid_corr[stage][0].a, 0.0f);
    EXPECT_EQ(mid_corr[stage][0].e, 0.0f);
  }
  init_probcut();  // building twice gives the same tables
  EXPECT_EQ(mpc_cut[8].cut_tries, 1);
}

TEST_F(ProbcutTables, EndgameCutsCoverTheMiddleOfTheEndgame) {
  for (int stage = 0; stage <= 60; stage++)
    EXPECT_EQ(use_end_cut[stage], stage >= 33 && stage <= 47 ? 1 : 0) << stage;
  EXPECT_EQ(end_mpc_depth[60 - 13][0], 1);
  EXPECT_EQ(end_mpc_depth[60 - 20][0], 3);
  EXPECT_EQ(end_mpc_depth[60 - 27][0], 4);
  EXPECT_EQ(end_stats_available[48][8], 1);
  EXPECT_EQ(end_stats_available[49][1], 0);
  EXPECT_EQ(end_stats_available[40][0], 0);
}

}  // namespace
