// Multi-prob-cut tables: for each remaining depth, the shallow probe depths with the bias and the
// confidence window of the probe at each stage; and the endgame cut depths.
#pragma once

#include <array>
#include <utility>

// Deepest remaining depth with an entry in mpc_cut.
constexpr int MAX_CUT_DEPTH = 22;

// Probes of one remaining depth: up to two shallow searches, each with its bias (added to both
// window edges) and half-width of the confidence window per disks_played, in 1/128 disc.
struct DepthInfo {
  int cut_tries;
  int cut_depth[2];
  int bias[2][61];
  int window[2][61];
};

// [remaining depth]: the probes of that depth; built by init_probcut.
extern DepthInfo mpc_cut[MAX_CUT_DEPTH + 1];

// Probe statistics of a shallow search of depth s at a stage: bias a + b * s and window c + e * s,
// in discs.
struct Correlation {
  float a;
  float b;
  float c;
  float e;
};

// [disks_played][shallow depth 0..8]: probe statistics of every stage.
using CorrelationTable = std::array<std::array<Correlation, 9>, 61>;

// The probe statistics the engine uses; row 0 of every stage is zero.
extern const CorrelationTable mid_corr;

// The (remaining depth, shallow depth) probes, in the order they are tried.
inline constexpr std::pair<int, int> midgame_probes[] = {{3, 1},  {4, 2},  {5, 1},  {6, 2},  {7, 3},  {8, 4},  {9, 3},
                                                         {10, 4}, {10, 6}, {11, 3}, {11, 5}, {12, 4}, {12, 6}, {13, 5},
                                                         {13, 7}, {14, 6}, {14, 8}, {15, 5}, {15, 7}, {16, 6}, {16, 8},
                                                         {17, 5}, {17, 7}, {18, 6}, {18, 8}, {20, 8}};

// [disks_played][shallow depth 0..8]: 1 where endgame probe statistics exist (shallow depths 1..8
// at 33..48 discs played).
extern const std::array<std::array<short, 9>, 61> end_stats_available;

// [disks_played]: the number of endgame cut depths, and the shallow depths themselves.
extern int use_end_cut[61];
extern int end_mpc_depth[61][4];

void init_probcut();

// Rebuilds mpc_cut from other probe statistics, so that tools can compare engines whose
// multi-prob-cut differs; init_probcut builds it from mid_corr.
void build_midgame_probes(const CorrelationTable &correlations);
