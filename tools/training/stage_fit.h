// The fit of one stage of the evaluation: regularised least squares over the pattern parameters,
// solved by conjugate gradients on the normal equations, on several threads.
#pragma once

#include <cstdint>
#include <vector>

#include "pattern_features.h"
#include "tools/coeff_writer.h"

// One training example: the parameters its evaluation looks up and its target score.
struct FitSample {
  PatternParameters parameters;
  std::int8_t odd;  // 1 when an odd number of discs was played: the parity term applies
  float label;      // 1/128 disc, from the side to move's view
};

struct FitOptions {
  // Weight of the squared distance of the pattern values from the prior in the cost, against the
  // squared errors (1/128 disc). A table entry seen n times moves about n / (n + regularisation)
  // of the way from its prior to what the data ask of it; the constant and the parity term are
  // not held back.
  double regularisation = 8.0;
  int max_iterations = 500;
  // The iterations stop once the normal equations' residual has fallen by this factor.
  double tolerance = 1e-6;
  int threads = 1;
};

struct FitResult {
  std::vector<double> values;  // STAGE_PARAMETER_COUNT
  int iterations = 0;
};

// The parameter values that minimise the squared errors plus the regularisation term. The prior
// (all 0 when empty), such as the fit of the neighbouring stage, is what the pattern values are
// drawn towards; the iterations begin at start, or at the prior when start is empty (a fit of the
// same samples with another regularisation is a closer start).
FitResult fit_parameters(const std::vector<FitSample> &samples, const FitOptions &options,
                         const std::vector<double> &prior = {}, const std::vector<double> &start = {});

// The score the values give the sample (1/128 disc).
double predict(const FitSample &sample, const std::vector<double> &values);

// Mean absolute error in discs of the values over the samples; 0 for none.
double mean_absolute_error(const std::vector<FitSample> &samples, const std::vector<double> &values);

// The values rounded to whole coefficients within the range of the file format, as the tables of
// the stored stage.
CoeffStageValues stage_values(int stage, const std::vector<double> &values);

// The values a stored stage gives the parameters (the inverse of stage_values).
std::vector<double> parameter_values(const CoeffStageValues &stage);
