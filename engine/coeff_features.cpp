// Disc-count tables and the edge, corner and X-square terms of the edge pattern.
#include "coeff_features.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "eval_patterns.h"

namespace {

// Pattern digits: 0 a disc of the side to move, 1 empty, 2 a disc of the opponent.
constexpr int OWN_DIGIT = 0;
constexpr int EMPTY_DIGIT = 1;
constexpr int OPPONENT_DIGIT = 2;

// Places of the edge pattern: the corners, the X-squares next to them, the squares between.
constexpr int FIRST_CORNER = 0;
constexpr int SECOND_CORNER = 7;
constexpr int FIRST_X_SQUARE = 8;
constexpr int SECOND_X_SQUARE = 9;

std::array<int, 10> digits_of(int index) {
  std::array<int, 10> digit{};
  for (int k = 0; k < 10; k++, index /= 3)
    digit[k] = index % 3;
  return digit;
}

// The first instance of each table: all instances of a table give the same disc-count entries.
const PatternInstance &first_instance_of(int table) {
  for (const PatternInstance &instance : pattern_instances)
    if (instance.table == table)
      return instance;
  return pattern_instances[0];
}

// weight for an own disc, -weight for an opponent's, 0 for an empty square; the sum truncated.
double add_signed(double sum, int digit, double weight) {
  if (digit == OWN_DIGIT)
    return std::trunc(sum + weight);
  if (digit == OPPONENT_DIGIT)
    return std::trunc(sum - weight);
  return sum;
}

}  // namespace

std::int16_t disc_count_entry(int table, int index) {
  const PatternInstance &instance = first_instance_of(table);
  const std::array<int, 10> digit = digits_of(index);
  double sum = 0.0;
  for (int k = 0; k < pattern_length[table]; k++) {
    const double share = 1.0 / instances_per_square[instance.squares[k]];
    if (digit[k] == OWN_DIGIT)
      sum += share;
    else if (digit[k] == OPPONENT_DIGIT)
      sum -= share;
  }
  return static_cast<std::int16_t>(std::floor(128.0 * sum + 0.5));
}

void fill_disc_count_tables(std::int16_t *entries) {
  // The tables depend on the patterns only, so they are computed once.
  static const std::vector<std::int16_t> tables = [] {
    std::vector<std::int16_t> computed(STAGE_ENTRY_COUNT);
    for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
      for (int index = 0; index < pattern_table_size[table]; index++)
        computed[pattern_table_offset[table] + index] = disc_count_entry(table, index);
    return computed;
  }();
  std::copy(tables.begin(), tables.end(), entries);
}

double edge_feature_term(int index, double edge, double corner, double x_square) {
  const std::array<int, 10> digit = digits_of(index);
  double term = 0.0;
  for (int k = FIRST_CORNER + 1; k < SECOND_CORNER; k++)
    term = add_signed(term, digit[k], 128.0 * edge);
  term = add_signed(term, digit[FIRST_CORNER], 64.0 * corner);
  term = add_signed(term, digit[SECOND_CORNER], 64.0 * corner);
  if (digit[FIRST_CORNER] == EMPTY_DIGIT)
    term = add_signed(term, digit[FIRST_X_SQUARE], 64.0 * x_square);
  if (digit[SECOND_CORNER] == EMPTY_DIGIT)
    term = add_signed(term, digit[SECOND_X_SQUARE], 64.0 * x_square);
  return term;
}
