// Pattern parameters: their look-ups are the engine's evaluation, for either side to move.
#include "tools/training/pattern_features.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../engine/coeff_files.h"
#include "../engine/engine_setup.h"
#include "../engine/test_position.h"
#include "engine/eval.h"
#include "engine/globals.h"
#include "tools/training/stage_fit.h"

namespace {

TEST(PatternFeatures, LookUpsAddUpToTheEnginesEvaluation) {
  ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
  prepare_engine_tables();
  const CoeffStageValues stage = random_stage(30, 5);
  load_coeffs({stage});  // every ply up to 30 uses stage 30 itself
  const std::vector<double> values = parameter_values(stage);
  for (const auto &[cells, side] : random_game_positions(200, 8, 34, 3)) {
    place_position(cells, side);
    const TrainingPosition position = position_of_board(board, side);
    const FitSample sample{pattern_parameters(position), static_cast<std::int8_t>(disks_played % 2), 0.0f};
    const auto predicted = static_cast<long long>(std::llround(predict(sample, values)));
    EXPECT_EQ(wrap_to_short(predicted), pattern_evaluation(side)) << cells << " side " << side;
  }
}

TEST(PatternFeatures, MirroredEntriesShareTheirParameter) {
  std::vector<int> seen(PATTERN_PARAMETER_COUNT, 0);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    for (int index = 0; index < pattern_table_size[table]; index++) {
      const int parameter = parameter_of_entry(pattern_table_offset[table] + index);
      EXPECT_EQ(parameter, parameter_of_entry(pattern_table_offset[table] + coeff_mirror_index(table, index)));
      ASSERT_GE(parameter, 0);
      ASSERT_LT(parameter, PATTERN_PARAMETER_COUNT);
      seen[parameter]++;
    }
  for (int count : seen)
    ASSERT_TRUE(count == 1 || count == 2) << "each parameter stands for an entry and perhaps its mirror";
}

}  // namespace
