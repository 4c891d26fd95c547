// Multi-prob-cut tables, built from the probe statistics measured for the trained evaluation.
#include "probcut.h"

#include <cmath>
#include <utility>

#include "mid_corr_table.h"

DepthInfo mpc_cut[MAX_CUT_DEPTH + 1];
int use_end_cut[61];
int end_mpc_depth[61][4];

namespace {

// The (empty squares, shallow depth) endgame cuts.
constexpr std::pair<int, int> endgame_probes[] = {{13, 1}, {14, 1}, {15, 2}, {16, 2}, {17, 2},
                                                  {18, 2}, {19, 3}, {20, 3}, {21, 4}, {22, 4},
                                                  {23, 4}, {24, 4}, {25, 4}, {26, 4}, {27, 4}};

// Appends probe number cut_tries of this depth, so each depth keeps its probes in the order of
// midgame_probes. No depth appears there more than twice, which fits the two slots of cut_depth.
// Bias and window are the fitted lines at the shallow depth, scaled to 1/128 disc and floored, so
// a negative value rounds away from zero.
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

// Stage is the number of discs played, so 13 empties give stage 47. A probe is kept only where
// statistics exist, and use_end_cut[stage] serves as the next free slot.
void add_endgame_probe(int empties, int shallow) {
  const int stage = 60 - empties;
  if (shallow <= 8 && end_stats_available[stage][shallow])
    end_mpc_depth[stage][use_end_cut[stage]++] = shallow;
}

}  // namespace

constinit const CorrelationTable mid_corr = fitted_mid_corr;

constinit const std::array<std::array<short, 9>, 61> end_stats_available = [] {
  std::array<std::array<short, 9>, 61> table{};
  for (int stage = 33; stage <= 48; stage++) {
    for (int shallow = 1; shallow <= 8; shallow++)
      table[stage][shallow] = 1;
  }
  return table;
}();

void build_midgame_probes(const CorrelationTable &correlations) {
  // cut_tries is reset first, because a second call would otherwise append past the two slots of
  // every depth.
  for (DepthInfo &info : mpc_cut)
    info.cut_tries = 0;
  for (auto [depth, shallow] : midgame_probes)
    add_midgame_probe(correlations, depth, shallow);
}

void init_probcut() {
  build_midgame_probes(mid_corr);
  // The counts are cleared because add_endgame_probe uses each one as the next slot index.
  for (int &count : use_end_cut)
    count = 0;
  for (auto [empties, shallow] : endgame_probes)
    add_endgame_probe(empties, shallow);
}
