// Writes a hand-made evaluation as a coefficient file: disc, edge, corner and X-square weights
// per stage, expressed through the pattern tables. Usage: make_handmade_coeffs OUTPUT_FILE
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "coeff_writer.h"
#include "engine/coeff_features.h"
#include "engine/coeff_format.h"

namespace {

// The weights of one stored stage, in discs.
struct StageWeights {
  int stage;        // discs played
  double disc;      // per disc of the side to move, minus per disc of the opponent
  double edge;      // per edge square other than the corners
  double corner;    // per corner
  double x_square;  // per X-square next to an empty corner
};

// Few discs and safe corners early; the disc count takes over towards the end, where the final
// stage counts nothing else. Edge weights are multiples of 1/128 disc and corner and X-square
// weights of 1/64, so that their terms are exact and equal for mirrored edges.
constexpr StageWeights handmade_weights[] = {
    {0, -0.25, 0.25, 8.0, -4.0},  {10, -0.25, 0.25, 8.0, -4.0},  {20, -0.15, 0.3125, 7.0, -3.5},
    {30, 0.0, 0.3125, 6.0, -3.0}, {40, 0.25, 0.3125, 5.0, -2.5}, {50, 0.6, 0.25, 3.0, -1.5},
};

// Converts a weighted sum to a coefficient value, refusing what a file word cannot carry.
bool to_coeff_value(double value, int &result) {
  if (!(value >= MIN_COEFF_VALUE && value <= MAX_COEFF_VALUE))
    return false;
  result = static_cast<int>(std::trunc(value));
  return true;
}

// The stage's tables: the disc weight times the disc-count tables, plus the edge terms.
bool make_stage(const StageWeights &weights, CoeffStageValues &stage, std::string &error) {
  stage.stage = weights.stage;
  stage.entries.assign(STAGE_ENTRY_COUNT, 0);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    for (int index = 0; index < pattern_table_size[table]; index++) {
      double value = std::trunc(weights.disc * disc_count_entry(table, index));
      if (table == 0)
        value += edge_feature_term(index, weights.edge, weights.corner, weights.x_square);
      if (!to_coeff_value(value, stage.entries[pattern_table_offset[table] + index])) {
        error = "stage " + std::to_string(weights.stage) + ", table " + std::to_string(table) + ", index " +
                std::to_string(index) + ": " + std::to_string(value) + " does not fit a coefficient word";
        return false;
      }
    }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
    return 2;
  }
  std::vector<CoeffStageValues> stages(std::size(handmade_weights));
  std::string error;
  for (std::size_t i = 0; i < stages.size(); i++)
    if (!make_stage(handmade_weights[i], stages[i], error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  if (!write_coeff_file(argv[1], stages, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("Wrote %zu stages to %s\n", stages.size(), argv[1]);
  return 0;
}
