// The evaluation's pattern look-ups seen as the parameters of a linear model: every table entry of
// a stage, mirrored entries tied into one parameter, plus the stage's constant and parity term.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/coeff_format.h"
#include "engine/eval_patterns.h"
#include "training_position.h"

// Parameters of the tables: one per entry the coefficient file stores.
inline constexpr int PATTERN_PARAMETER_COUNT = COEFF_STAGE_BLOCK_WORDS - 2;
inline constexpr int CONSTANT_PARAMETER = PATTERN_PARAMETER_COUNT;
inline constexpr int PARITY_PARAMETER = PATTERN_PARAMETER_COUNT + 1;
inline constexpr int STAGE_PARAMETER_COUNT = PATTERN_PARAMETER_COUNT + 2;

// The parameters of the 46 pattern instances of a position, in the order of pattern_instances.
using PatternParameters = std::array<std::int32_t, PATTERN_INSTANCE_COUNT>;

// The parameter of a table entry (offset pattern_table_offset[table] + index): entries and their
// mirrors share one; parameters follow the order of the stored entries in the file.
int parameter_of_entry(int entry);

// The parameters the evaluation of the position looks up, for the side to move.
PatternParameters pattern_parameters(const TrainingPosition &position);

// All STAGE_ENTRY_COUNT table entries from the values of the pattern parameters.
std::vector<int> entries_of_parameters(const std::vector<int> &values);
