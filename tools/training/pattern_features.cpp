// Pattern parameters: the tied-entry numbering and the look-ups of a position.
#include "pattern_features.h"

#include "engine/bitboard.h"

namespace {

std::vector<std::int32_t> build_entry_parameters() {
  std::vector<std::int32_t> parameter(STAGE_ENTRY_COUNT);
  int next = 0;
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++) {
    const int offset = pattern_table_offset[table];
    // A mirror is never smaller than the stored index it pairs with, so it is numbered already
    // when reached.
    for (int index = 0; index < pattern_table_size[table]; index++) {
      const int mirror = coeff_mirror_index(table, index);
      parameter[offset + index] = index <= mirror ? next++ : parameter[offset + mirror];
    }
  }
  return parameter;
}

const std::vector<std::int32_t> &entry_parameters() {
  static const std::vector<std::int32_t> parameters = build_entry_parameters();
  return parameters;
}

// The bits of the squares of every instance, digit 0 first.
struct InstanceBits {
  int length;
  int table;
  std::array<int, 10> bit;
};

constexpr std::array<InstanceBits, PATTERN_INSTANCE_COUNT> instance_bits = [] {
  std::array<InstanceBits, PATTERN_INSTANCE_COUNT> result{};
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++) {
    result[i].table = pattern_instances[i].table;
    result[i].length = pattern_length[result[i].table];
    for (int k = 0; k < result[i].length; k++)
      result[i].bit[k] = bit_of_square(pattern_instances[i].squares[k]);
  }
  return result;
}();

}  // namespace

int parameter_of_entry(int entry) { return entry_parameters()[entry]; }

PatternParameters pattern_parameters(const TrainingPosition &position) {
  const std::vector<std::int32_t> &parameter = entry_parameters();
  PatternParameters result;
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++) {
    const InstanceBits &instance = instance_bits[i];
    int index = 0;
    for (int k = instance.length - 1; k >= 0; k--) {
      const int own = static_cast<int>((position.own >> instance.bit[k]) & 1);
      const int opp = static_cast<int>((position.opp >> instance.bit[k]) & 1);
      // Digit 0 the side to move, 1 empty, 2 the opponent.
      index = 3 * index + 1 - own + opp;
    }
    result[i] = parameter[pattern_table_offset[instance.table] + index];
  }
  return result;
}

std::vector<int> entries_of_parameters(const std::vector<int> &values) {
  const std::vector<std::int32_t> &parameter = entry_parameters();
  std::vector<int> entries(STAGE_ENTRY_COUNT);
  for (int entry = 0; entry < STAGE_ENTRY_COUNT; entry++)
    entries[entry] = values[parameter[entry]];
  return entries;
}
