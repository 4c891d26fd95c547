// The stage fit: it recovers known tables from synthetic look-ups, and its values fit the file.
#include "tools/training/stage_fit.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/coeff_format.h"

namespace {

// A few parameters of each table, the only ones the synthetic samples look up, with known values
// of mean 0 per table: a uniform shift of one table's values against the constant changes no
// prediction, and the regularisation settles it at mean 0.
struct SyntheticModel {
  // For each table, these are the only parameters the synthetic samples ever look up; there are 12
  // of them, three apart.
  std::vector<std::vector<int>> pool;  // [table]: the parameters used
  // These are the known values, indexed by parameter, and zero for every parameter that is not
  // used.
  std::vector<double> truth;           // STAGE_PARAMETER_COUNT
};

SyntheticModel synthetic_model(std::mt19937 &random) {
  SyntheticModel model;
  model.truth.assign(STAGE_PARAMETER_COUNT, 0.0);
  model.pool.resize(PATTERN_TABLE_COUNT);
  std::uniform_int_distribution<int> value(-300, 300);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++) {
    const int first = parameter_of_entry(pattern_table_offset[table]);
    double sum = 0.0;
    for (int k = 0; k < 12; k++) {
      // The offset table % 2 moves the odd tables' picks one place along; for table 1 they are
      // first + 1, first + 4, and so on up to first + 34.
      const int parameter = first + 3 * k + table % 2;
      model.pool[table].push_back(parameter);
      model.truth[parameter] = value(random);
      sum += model.truth[parameter];
    }
    // Subtracting the mean makes each table's 12 values sum to zero; for example, values averaging
    // 10 each lose 10.
    for (int parameter : model.pool[table])
      model.truth[parameter] -= sum / 12.0;
  }
  // The constant and the parity term are not in any table and keep their values as set.
  model.truth[CONSTANT_PARAMETER] = 250.0;
  model.truth[PARITY_PARAMETER] = -40.0;
  return model;
}

std::vector<FitSample> synthetic_samples(const SyntheticModel &model, int count, std::mt19937 &random) {
  std::vector<FitSample> samples(count);
  for (FitSample &sample : samples) {
    for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++) {
      const std::vector<int> &pool = model.pool[pattern_instances[i].table];
      // Each pattern instance draws a parameter from the pool of its own table, so every pool
      // parameter gets many samples.
      sample.parameters[i] = pool[random() % pool.size()];
    }
    sample.odd = static_cast<std::int8_t>(random() % 2);
    // The label is the model's own prediction, with no noise, so the fit can reach an error close
    // to zero.
    sample.label = static_cast<float>(predict(sample, model.truth));
  }
  return samples;
}

TEST(StageFit, RecoversKnownTablesFromSyntheticLookUps) {
  std::mt19937 random(17);
  const SyntheticModel model = synthetic_model(random);
  const std::vector<FitSample> samples = synthetic_samples(model, 6000, random);
  FitOptions options;
  // A small regularisation and a tight tolerance let the fit come close to the known values.
  options.regularisation = 0.5;
  options.tolerance = 1e-10;
  options.threads = 3;
  const FitResult fit = fit_parameters(samples, options);
  // Stopping before the iteration limit shows that the fit met the tolerance.
  EXPECT_LT(fit.iterations, options.max_iterations);
  for (int parameter = 0; parameter < STAGE_PARAMETER_COUNT; parameter++)
    ASSERT_NEAR(fit.values[parameter], model.truth[parameter], 0.5) << "parameter " << parameter;
  EXPECT_LT(mean_absolute_error(samples, fit.values), 0.01);

  const std::vector<FitSample> fresh = synthetic_samples(model, 500, random);
  EXPECT_LT(mean_absolute_error(fresh, fit.values), 0.01) << "the fit predicts samples it has not seen";
}

TEST(StageFit, StartingFromTheAnswerKeepsIt) {
  std::mt19937 random(23);
  const SyntheticModel model = synthetic_model(random);
  const std::vector<FitSample> samples = synthetic_samples(model, 3000, random);
  FitOptions options;
  options.regularisation = 1e-9;
  // The truth goes in as the third argument. With almost no regularisation it already fits these
  // noiseless labels, so at most one iteration may be made.
  EXPECT_LE(fit_parameters(samples, options, model.truth).iterations, 1);
}

// The start is only where the iterations begin: the prior alone decides the answer.
TEST(StageFit, AnotherStartReachesTheSameAnswerSooner) {
  std::mt19937 random(29);
  const SyntheticModel model = synthetic_model(random);
  const std::vector<FitSample> samples = synthetic_samples(model, 3000, random);
  FitOptions options;
  // The strong regularisation pulls the answer away from the truth, so the two runs are compared
  // with each other, not with the truth.
  options.regularisation = 4.0;
  options.tolerance = 1e-10;
  const FitResult from_prior = fit_parameters(samples, options);
  // The truth goes in as the fourth argument, the start, and the third argument is left empty.
  const FitResult from_truth = fit_parameters(samples, options, {}, model.truth);
  EXPECT_LT(from_truth.iterations, from_prior.iterations);
  for (int parameter = 0; parameter < STAGE_PARAMETER_COUNT; parameter++)
    ASSERT_NEAR(from_truth.values[parameter], from_prior.values[parameter], 1e-3) << "parameter " << parameter;
}

TEST(StageFit, StageValuesAreWholeCoefficientsTheFileCanHold) {
  std::vector<double> values(STAGE_PARAMETER_COUNT, 0.0);
  values[parameter_of_entry(pattern_table_offset[4] + 1)] = 12.6;  // the entry and its mirror 2187
  values[parameter_of_entry(pattern_table_offset[10] + 7)] = 1e6;
  values[parameter_of_entry(pattern_table_offset[0] + 5)] = -1e6;
  // -3.4 rounds to -3 and 2.5 rounds to 3, as the checks below require.
  values[CONSTANT_PARAMETER] = -3.4;
  values[PARITY_PARAMETER] = 2.5;
  const CoeffStageValues stage = stage_values(41, values);
  EXPECT_EQ(stage.stage, 41);
  EXPECT_EQ(stage.constant, -3);
  EXPECT_EQ(stage.parity, 3);
  EXPECT_EQ(stage.entries[pattern_table_offset[4] + 1], 13);
  EXPECT_EQ(stage.entries[pattern_table_offset[4] + 2187], 13);
  // Values past the file's range are clamped to its bounds, 1e6 to the maximum and -1e6 to the
  // minimum.
  EXPECT_EQ(stage.entries[pattern_table_offset[10] + 7], MAX_COEFF_VALUE);
  EXPECT_EQ(stage.entries[pattern_table_offset[0] + 5], MIN_COEFF_VALUE);
  std::string error;
  // The stage must encode without error, so every entry fits the file.
  EXPECT_FALSE(encode_coeff_words({stage}, error).empty()) << error;
  // Turning whole entries into parameters and back gives the same entries, mirrored pairs
  // included.
  EXPECT_EQ(stage_values(41, parameter_values(stage)).entries, stage.entries);
}

}  // namespace
