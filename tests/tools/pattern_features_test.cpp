// Pattern parameters: their look-ups are the engine's evaluation, for either side to move.
#include "tools/training/pattern_features.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../engine/coeff_files.h"
#include "../engine/engine_setup.h"
#include "../engine/test_position.h"
#include "engine/eval.h"
#include "engine/globals.h"
#include "tools/training/stage_fit.h"
#include "tools/training/training_store.h"

namespace {

// The trainer's prediction with the stage's values, for the side to move on the engine board.
void expect_engine_evaluation(const CoeffStageValues &stage, int side, const std::string &cells) {
  const TrainingPosition position = position_of_board(board, side);
  const FitSample sample{pattern_parameters(position), static_cast<std::int8_t>(disks_played % 2), 0.0f};
  const auto predicted = static_cast<long long>(std::llround(predict(sample, parameter_values(stage))));
  EXPECT_EQ(wrap_to_short(predicted), pattern_evaluation(side)) << cells << " side " << side;
}

TEST(PatternFeatures, LookUpsAddUpToTheEnginesEvaluation) {
  ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
  prepare_engine_tables();
  const CoeffStageValues stage = random_stage(30, 5);
  load_coeffs({stage});  // every ply up to 30 uses stage 30 itself
  for (const auto &[cells, side] : random_game_positions(200, 8, 34, 3)) {
    place_position(cells, side);
    expect_engine_evaluation(stage, side, cells);
  }
}

// A file of the trainer's stages is read as it was fitted: each ply by the stage that serves it,
// never by an interpolation, with the parity term on the odd plies.
TEST(PatternFeatures, EveryPlyIsEvaluatedByTheStageFittedForIt) {
  ScratchDirectory scratch(ScratchDirectory::WorkIn::Yes);
  prepare_engine_tables();
  std::vector<CoeffStageValues> stages;
  for (int stage = FIRST_TRAINED_STAGE; stage <= LAST_TRAINED_STAGE; stage += TRAINED_STAGE_STEP)
    stages.push_back(random_stage(stage, static_cast<unsigned>(stage)));
  load_coeffs(stages);
  std::vector<int> plies_seen(LAST_TRAINED_STAGE + 1, 0);
  for (const auto &[cells, side] : random_game_positions(600, 5, 63, 11)) {
    place_position(cells, side);
    const auto serving = std::find_if(stages.begin(), stages.end(),
                                      [](const CoeffStageValues &stage) { return stage.stage >= disks_played; });
    ASSERT_NE(serving, stages.end());
    expect_engine_evaluation(*serving, side, cells);
    plies_seen[disks_played]++;
  }
  EXPECT_EQ(std::count(plies_seen.begin() + 1, plies_seen.end(), 0), 0) << "every ply from 1 to 59 is tried";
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
