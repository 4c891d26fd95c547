// Multi-prob-cut tables, built from probe statistics that are measured at a few stages and
// interpolated linearly between them.
#include "probcut.h"

#include <cmath>
#include <utility>

DepthInfo mpc_cut[MAX_CUT_DEPTH + 1];
int use_end_cut[61];
int end_mpc_depth[61][4];

namespace {

// Probe statistics measured at these stages (disks_played); later stages repeat the last one.
constexpr std::array<int, 4> anchor_stages = {0, 20, 30, 50};

// [anchor][shallow depth 1..8]: (a, b, c, e) as in Correlation.
constexpr Correlation anchor_rows[4][8] = {
    {{1.244f, -0.374f, 1.778f, 0.023f}, {0.457f, -0.022f, 1.245f, 0.039f}, {0.524f, -0.036f, 0.549f, 0.087f},
     {0.592f, -0.050f, -0.148f, 0.135f}, {-0.113f, 0.005f, -0.108f, 0.117f}, {-0.817f, 0.061f, -0.068f, 0.099f},
     {-1.522f, 0.116f, -0.028f, 0.081f}, {-2.226f, 0.171f, 0.012f, 0.063f}},
    {{0.477f, -0.105f, 2.401f, 0.090f}, {0.252f, -0.007f, 1.796f, 0.103f}, {0.015f, -0.015f, 1.312f, 0.116f},
     {0.311f, -0.023f, 0.887f, 0.129f}, {0.061f, -0.005f, 0.694f, 0.124f}, {-0.190f, 0.013f, 0.500f, 0.118f},
     {-0.440f, 0.030f, 0.307f, 0.112f}, {-0.690f, 0.048f, 0.113f, 0.106f}},
    {{0.093f, 0.030f, 2.713f, 0.123f}, {0.150f, 0.000f, 2.071f, 0.135f}, {0.161f, -0.004f, 1.738f, 0.131f},
     {0.171f, -0.009f, 1.405f, 0.126f}, {0.148f, -0.010f, 1.095f, 0.127f}, {0.124f, -0.011f, 0.784f, 0.127f},
     {0.101f, -0.013f, 0.474f, 0.128f}, {0.078f, -0.014f, 0.164f, 0.128f}},
    {{0.674f, 0.069f, 2.236f, 0.147f}, {0.769f, 0.018f, 1.900f, 0.185f}, {0.805f, -0.008f, 1.526f, 0.208f},
     {0.842f, -0.033f, 1.152f, 0.230f}, {0.873f, -0.053f, 0.778f, 0.236f}, {0.904f, -0.073f, 0.403f, 0.242f},
     {0.936f, -0.092f, 0.029f, 0.249f}, {0.967f, -0.112f, -0.345f, 0.255f}},
};

constexpr Correlation interpolate(const Correlation &from, const Correlation &to, float t) {
  return {from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t, from.c + (to.c - from.c) * t,
          from.e + (to.e - from.e) * t};
}

constexpr Correlation correlation_at(int stage, int shallow) {
  if (shallow == 0)
    return {0.0f, 0.0f, 0.0f, 0.0f};
  for (std::size_t k = 0; k + 1 < anchor_stages.size(); k++) {
    if (stage == anchor_stages[k])
      return anchor_rows[k][shallow - 1];
    if (stage < anchor_stages[k + 1]) {
      const float t = static_cast<float>(stage - anchor_stages[k]) /
                      static_cast<float>(anchor_stages[k + 1] - anchor_stages[k]);
      return interpolate(anchor_rows[k][shallow - 1], anchor_rows[k + 1][shallow - 1], t);
    }
  }
  return anchor_rows[anchor_stages.size() - 1][shallow - 1];
}

// The (empty squares, shallow depth) endgame cuts.
constexpr std::pair<int, int> endgame_probes[] = {{13, 1}, {14, 1}, {15, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 3},
                                                  {20, 3}, {21, 4}, {22, 4}, {23, 4}, {24, 4}, {25, 4}, {26, 4},
                                                  {27, 4}};

void add_midgame_probe(const CorrelationTable &correlations, int depth, int shallow) {
  DepthInfo &info = mpc_cut[depth];
  const int k = info.cut_tries;
  info.cut_depth[k] = shallow;
  for (int stage = 0; stage <= 60; stage++) {
    const Correlation &row = correlations[stage][shallow];
    const float s = static_cast<float>(shallow);
    info.bias[k][stage] = static_cast<int>(std::floor(128.0f * (row.a + row.b * s)));
    info.window[k][stage] = static_cast<int>(std::floor(128.0f * (row.c + row.e * s)));
  }
  info.cut_tries = k + 1;
}

void add_endgame_probe(int empties, int shallow) {
  const int stage = 60 - empties;
  if (shallow <= 8 && end_stats_available[stage][shallow])
    end_mpc_depth[stage][use_end_cut[stage]++] = shallow;
}

}  // namespace

constinit const CorrelationTable mid_corr = [] {
  std::array<std::array<Correlation, 9>, 61> table{};
  for (int stage = 0; stage <= 60; stage++) {
    for (int shallow = 0; shallow <= 8; shallow++)
      table[stage][shallow] = correlation_at(stage, shallow);
  }
  return table;
}();

constinit const std::array<std::array<short, 9>, 61> end_stats_available = [] {
  std::array<std::array<short, 9>, 61> table{};
  for (int stage = 33; stage <= 48; stage++) {
    for (int shallow = 1; shallow <= 8; shallow++)
      table[stage][shallow] = 1;
  }
  return table;
}();

void build_midgame_probes(const CorrelationTable &correlations) {
  for (DepthInfo &info : mpc_cut)
    info.cut_tries = 0;
  for (auto [depth, shallow] : midgame_probes)
    add_midgame_probe(correlations, depth, shallow);
}

void init_probcut() {
  build_midgame_probes(mid_corr);
  for (int &count : use_end_cut)
    count = 0;
  for (auto [empties, shallow] : endgame_probes)
    add_endgame_probe(empties, shallow);
}
