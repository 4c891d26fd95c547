// Coefficient files built by the tests.
#include "coeff_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/coeff_format.h"
#include "engine/getcoeff.h"

// Entry values are laid out table by table, each table filling its own slice that starts at
// pattern_table_offset[table]. The callback is asked only for the smaller of an index and its
// mirror, so a mirrored pair always receives one shared value.
CoeffStageValues stage_with(int stage, int constant, int parity, const std::function<int(int, int)> &value) {
  CoeffStageValues values;
  values.stage = stage;
  values.constant = constant;
  values.parity = parity;
  // The entry vector must be sized before the loop, because the loop writes through indices rather
  // than appending.
  values.entries.resize(STAGE_ENTRY_COUNT);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    for (int index = 0; index < pattern_table_size[table]; index++)
      values.entries[pattern_table_offset[table] + index] =
          value(table, std::min(index, coeff_mirror_index(table, index)));
  return values;
}

CoeffStageValues random_stage(int stage, unsigned seed) {
  std::mt19937 generator(seed);
  // The constant, the parity and then the entries are drawn from one generator in a fixed order,
  // so a given seed always yields the same stage. Reordering these draws changes the stage that
  // every seed produces.
  std::uniform_int_distribution<int> value(MIN_COEFF_VALUE, MAX_COEFF_VALUE);
  CoeffStageValues values;
  values.stage = stage;
  values.constant = value(generator);
  values.parity = value(generator);
  values.entries.resize(STAGE_ENTRY_COUNT);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++) {
    int *entries = values.entries.data() + pattern_table_offset[table];
    for (int index = 0; index < pattern_table_size[table]; index++) {
      const int mirror = coeff_mirror_index(table, index);
      // Mirrors are visited in increasing index order, so a mirror below the index has already
      // been filled. Copying it keeps the pair equal and spends only one draw per pair.
      entries[index] = mirror < index ? entries[mirror] : value(generator);
    }
  }
  return values;
}

std::vector<std::int16_t> coeff_words(const std::vector<CoeffStageValues> &stages) {
  std::string error;
  std::vector<std::int16_t> words = encode_coeff_words(stages, error);
  // The check is non-fatal, so the words are still returned and the test goes on even when
  // encoding reports an error.
  EXPECT_EQ(error, "");
  return words;
}

void write_coeff_words_file(const std::vector<std::int16_t> &words) {
  std::string error;
  // An ASSERT inside a void helper returns only from this helper, so callers still run after a
  // failed write.
  ASSERT_TRUE(write_coeff_words(COEFF_FILE_NAME, words, error)) << error;
}

void load_coeffs(const std::vector<CoeffStageValues> &stages) {
  write_coeff_words_file(coeff_words(stages));
  // init_coeffs reads the file written on the line above, so the write has to come first.
  init_coeffs();
}

// The temporary stream is flushed and closed at the end of this statement, so the file is complete
// before the next line runs.
void write_text_file(const std::string &name, const std::string &text) { std::ofstream(name) << text; }
