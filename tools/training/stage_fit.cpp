// Preconditioned conjugate gradients on the normal equations of the stage fit.
#include "stage_fit.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// Runs work(thread, begin, end) over [0, count) split into one contiguous range per thread.
template <typename Work>
void parallel_ranges(int threads, std::size_t count, Work work) {
  // At least one part. The ranges are count*t/parts to count*(t+1)/parts, so count 10 and 3 parts
  // give 0-3, 3-6 and 6-10. Range 0 runs on the calling thread while the others run on new
  // threads, and all are joined before returning.
  const std::size_t parts = std::max(1, threads);
  std::vector<std::thread> workers;
  for (std::size_t t = 1; t < parts; t++)
    workers.emplace_back(work, t, count * t / parts, count * (t + 1) / parts);
  work(0, 0, count / parts);
  for (std::thread &worker : workers)
    worker.join();
}

// Sums over a's length, so b must be at least as long.
double dot(const std::vector<double> &a, const std::vector<double> &b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); i++)
    sum += a[i] * b[i];
  return sum;
}

// Only the pattern parameters are drawn towards the prior; the constant and the parity term lie
// outside this range.
bool regularised(int parameter) { return parameter < PATTERN_PARAMETER_COUNT; }

// The products with the design matrix A (one row per sample, a one for each look-up, the
// constant and, for odd samples, the parity term) and its transpose.
class DesignMatrix {
 public:
  // The samples are held by reference and must outlive the matrix. partial_ holds one sum vector
  // per thread for multiply_transposed.
  DesignMatrix(const std::vector<FitSample> &samples, int threads)
      : samples_(samples), threads_(threads), partial_(std::max(1, threads)) {}

  // rows = A x
  void multiply(const std::vector<double> &x, std::vector<double> &rows) const {
    rows.resize(samples_.size());
    // Each thread writes only its own rows, so no locking is needed.
    parallel_ranges(threads_, samples_.size(), [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; i++)
        rows[i] = predict(samples_[i], x);
    });
  }

  // columns = A^T rows: every thread sums its samples into a vector of its own, then the vectors
  // are added up by ranges of parameters.
  void multiply_transposed(const std::vector<double> &rows, std::vector<double> &columns) {
    // Threads may share parameters, so each sums into its own vector instead of into columns. A
    // parameter that a sample looks up twice receives that sample's row value twice.
    parallel_ranges(threads_, samples_.size(), [&](std::size_t thread, std::size_t begin, std::size_t end) {
      std::vector<double> &sum = partial_[thread];
      sum.assign(STAGE_PARAMETER_COUNT, 0.0);
      for (std::size_t i = begin; i < end; i++) {
        const FitSample &sample = samples_[i];
        for (std::int32_t parameter : sample.parameters)
          sum[parameter] += rows[i];
        sum[CONSTANT_PARAMETER] += rows[i];
        if (sample.odd)
          sum[PARITY_PARAMETER] += rows[i];
      }
    });
    columns.assign(STAGE_PARAMETER_COUNT, 0.0);
    // The second pass splits the parameters instead of the samples, so each thread adds every
    // partial vector into a disjoint slice of columns.
    parallel_ranges(threads_, STAGE_PARAMETER_COUNT, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (const std::vector<double> &sum : partial_)
        if (!sum.empty())
          for (std::size_t p = begin; p < end; p++)
            columns[p] += sum[p];
    });
  }

  // The diagonal of A^T A.
  std::vector<double> gram_diagonal() const {
    // Each diagonal entry is the sum over samples of the square of that parameter's count in the
    // sample's row. Sorting groups repeats: a parameter looked up twice by one sample adds 4, not
    // 2.
    std::vector<double> diagonal(STAGE_PARAMETER_COUNT, 0.0);
    for (const FitSample &sample : samples_) {
      // A parameter looked up twice by one sample has a 2 in its row.
      PatternParameters sorted = sample.parameters;
      std::sort(sorted.begin(), sorted.end());
      for (std::size_t k = 0; k < sorted.size();) {
        std::size_t same = k;
        while (same < sorted.size() && sorted[same] == sorted[k])
          same++;
        const double multiplicity = static_cast<double>(same - k);
        diagonal[sorted[k]] += multiplicity * multiplicity;
        k = same;
      }
      diagonal[CONSTANT_PARAMETER] += 1.0;
      if (sample.odd)
        diagonal[PARITY_PARAMETER] += 1.0;
    }
    return diagonal;
  }

 private:
  const std::vector<FitSample> &samples_;
  int threads_;
  std::vector<std::vector<double>> partial_;
};

// The matrix of the normal equations, A^T A + regularisation on the pattern parameters.
class NormalMatrix {
 public:
  NormalMatrix(DesignMatrix &design, double regularisation) : design_(design), regularisation_(regularisation) {}

  void multiply(const std::vector<double> &x, std::vector<double> &result) {
    design_.multiply(x, rows_);
    design_.multiply_transposed(rows_, result);
    for (int p = 0; p < STAGE_PARAMETER_COUNT; p++)
      if (regularised(p))
        result[p] += regularisation_ * x[p];
  }

 private:
  DesignMatrix &design_;
  double regularisation_;
  std::vector<double> rows_;
};

}  // namespace

double predict(const FitSample &sample, const std::vector<double> &values) {
  // The prediction is linear: the constant, the parity term for odd samples and one value per
  // look-up, duplicates counted each time.
  double sum = values[CONSTANT_PARAMETER];
  if (sample.odd)
    sum += values[PARITY_PARAMETER];
  for (std::int32_t parameter : sample.parameters)
    sum += values[parameter];
  return sum;
}

FitResult fit_parameters(const std::vector<FitSample> &samples, const FitOptions &options,
                         const std::vector<double> &prior, const std::vector<double> &start) {
  const std::vector<double> drawn_to = prior.empty() ? std::vector<double>(STAGE_PARAMETER_COUNT, 0.0) : prior;
  FitResult result;
  result.values = start.empty() ? drawn_to : start;
  // With no samples the start, or else the prior, comes back unchanged with zero iterations.
  if (samples.empty())
    return result;
  DesignMatrix design(samples, options.threads);
  NormalMatrix normal(design, options.regularisation);

  // 1. The right-hand side A^T b + regularisation * prior, and the Jacobi preconditioner.
  std::vector<double> labels(samples.size());
  for (std::size_t i = 0; i < samples.size(); i++)
    labels[i] = samples[i].label;
  std::vector<double> rhs;
  // The minimiser of the squared errors plus regularisation times the squared distance of the
  // pattern values from drawn_to solves (A^T A + regularisation on the pattern diagonal) x = A^T b
  // + regularisation * drawn_to. This builds that right-hand side.
  design.multiply_transposed(labels, rhs);
  for (int p = 0; p < PATTERN_PARAMETER_COUNT; p++)
    rhs[p] += options.regularisation * drawn_to[p];
  std::vector<double> inverse_diagonal = design.gram_diagonal();
  for (int p = 0; p < STAGE_PARAMETER_COUNT; p++) {
    const double d = inverse_diagonal[p] + (regularised(p) ? options.regularisation : 0.0);
    // A parameter no sample looks up and that is not regularised has d = 0; 1.0 keeps the
    // preconditioner finite. The parity term with no odd samples is an example.
    inverse_diagonal[p] = d > 0.0 ? 1.0 / d : 1.0;
  }

  // 2. The residual of the start and the first direction.
  std::vector<double> &x = result.values;
  std::vector<double> residual, product;
  normal.multiply(x, product);
  residual.resize(STAGE_PARAMETER_COUNT);
  for (int p = 0; p < STAGE_PARAMETER_COUNT; p++)
    residual[p] = rhs[p] - product[p];
  std::vector<double> preconditioned(STAGE_PARAMETER_COUNT);
  for (int p = 0; p < STAGE_PARAMETER_COUNT; p++)
    preconditioned[p] = inverse_diagonal[p] * residual[p];
  std::vector<double> direction = preconditioned;
  double rz = dot(residual, preconditioned);
  // The stop is relative to the right-hand side. With tolerance 1e-6 and a right-hand side of norm
  // 1e8, the loop ends once the residual norm is at most 100.
  const double target = options.tolerance * std::sqrt(dot(rhs, rhs));

  // 3. The iterations.
  for (; result.iterations < options.max_iterations; result.iterations++) {
    // This is checked before each step, so iterations counts only completed updates.
    if (std::sqrt(dot(residual, residual)) <= target)
      break;
    normal.multiply(direction, product);
    const double curvature = dot(direction, product);
    // A zero direction, or one the matrix does not curve along, would make the step divide by zero
    // or diverge, so the loop stops there.
    if (curvature <= 0.0)
      break;
    const double step = rz / curvature;
    for (int p = 0; p < STAGE_PARAMETER_COUNT; p++) {
      x[p] += step * direction[p];
      // The residual is updated from the product already computed, not recomputed as rhs minus the
      // matrix times x. This saves one pass over the samples per iteration.
      residual[p] -= step * product[p];
      preconditioned[p] = inverse_diagonal[p] * residual[p];
    }
    const double next_rz = dot(residual, preconditioned);
    // The new direction keeps beta times the old one so that it stays conjugate to earlier
    // directions under the normal matrix.
    const double beta = next_rz / rz;
    rz = next_rz;
    for (int p = 0; p < STAGE_PARAMETER_COUNT; p++)
      direction[p] = preconditioned[p] + beta * direction[p];
  }
  return result;
}

double mean_absolute_error(const std::vector<FitSample> &samples, const std::vector<double> &values) {
  if (samples.empty())
    return 0.0;
  double sum = 0.0;
  for (const FitSample &sample : samples)
    sum += std::fabs(predict(sample, values) - sample.label);
  // Labels are in 1/128 disc, so a mean absolute difference of 256 reports 2 discs.
  return sum / static_cast<double>(samples.size()) / 128.0;
}

CoeffStageValues stage_values(int stage, const std::vector<double> &values) {
  const auto coefficient = [](double value) {
    // Rounds half away from zero, so 2.5 becomes 3, then clamps to the file's coefficient range.
    return static_cast<int>(std::clamp(std::lround(value), long{MIN_COEFF_VALUE}, long{MAX_COEFF_VALUE}));
  };
  std::vector<int> rounded(PATTERN_PARAMETER_COUNT);
  for (int p = 0; p < PATTERN_PARAMETER_COUNT; p++)
    rounded[p] = coefficient(values[p]);
  CoeffStageValues result;
  result.stage = stage;
  result.constant = coefficient(values[CONSTANT_PARAMETER]);
  result.parity = coefficient(values[PARITY_PARAMETER]);
  result.entries = entries_of_parameters(rounded);
  return result;
}

std::vector<double> parameter_values(const CoeffStageValues &stage) {
  std::vector<double> values(STAGE_PARAMETER_COUNT, 0.0);
  // Each entry's value is written into its parameter's slot; when several entries share a
  // parameter, the last one written stands.
  for (int entry = 0; entry < STAGE_ENTRY_COUNT; entry++)
    values[parameter_of_entry(entry)] = stage.entries[entry];
  values[CONSTANT_PARAMETER] = stage.constant;
  values[PARITY_PARAMETER] = stage.parity;
  return values;
}
