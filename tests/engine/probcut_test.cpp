// Multi-prob-cut tables built from the probe statistics.
#include "engine/probcut.h"

#include <gtest/gtest.h>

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

TEST_F(ProbcutTables, WorkedExamplesComeOut) {
  EXPECT_EQ(probe(8, 4, 30), std::make_pair(17, 244));
  EXPECT_EQ(probe(4, 2, 30), std::make_pair(19, 299));
  EXPECT_EQ(probe(7, 3, 20), std::make_pair(-4, 212));
}

TEST_F(ProbcutTables, ProbesPerDepth) {
  const int expected_tries[MAX_CUT_DEPTH + 1] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                                 2, 2, 2, 2, 2, 2, 2, 0, 1, 0, 0};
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
  EXPECT_EQ(mid_corr[60][4].c, mid_corr[50][4].c);
  EXPECT_FLOAT_EQ(mid_corr[0][1].a, 1.244f);
  EXPECT_FLOAT_EQ(mid_corr[50][8].c, -0.345f);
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
