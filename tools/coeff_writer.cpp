// Encoding and writing of coefficient files.
#include "coeff_writer.h"

#include <zlib.h>

#include "engine/coeff_format.h"

namespace {

// Names a stage in every error message of the writer.
std::string stage_text(const CoeffStageValues &stage) { return "stage " + std::to_string(stage.stage); }

// Rejects an empty list, any stage outside 0 to FINAL_STAGE - 1, and any stage not strictly above
// the one before, so a duplicate such as 10 then 10 fails with "stage 10 follows stage 10".
bool check_stage_order(const std::vector<CoeffStageValues> &stages, std::string &error) {
  if (stages.empty()) {
    error = "no stage to store";
    return false;
  }
  for (std::size_t i = 0; i < stages.size(); i++) {
    if (stages[i].stage < 0 || stages[i].stage >= FINAL_STAGE) {
      error = stage_text(stages[i]) + " is outside 0 to " + std::to_string(FINAL_STAGE - 1);
      return false;
    }
    if (i > 0 && stages[i].stage <= stages[i - 1].stage) {
      error = "stages must increase: " + stage_text(stages[i]) + " follows " + stage_text(stages[i - 1]);
      return false;
    }
  }
  return true;
}

// The range is checked on the unscaled value; only then is it multiplied by COEFF_WORD_SCALE and
// stored as one word.
bool append_value(std::vector<std::int16_t> &words, int value, const std::string &what, std::string &error) {
  if (value < MIN_COEFF_VALUE || value > MAX_COEFF_VALUE) {
    error = what + " is " + std::to_string(value) + ", outside " + std::to_string(MIN_COEFF_VALUE) + " to " +
            std::to_string(MAX_COEFF_VALUE);
    return false;
  }
  words.push_back(static_cast<std::int16_t>(COEFF_WORD_SCALE * value));
  return true;
}

// The table starts at pattern_table_offset[table] within the stage's entries. Every index must
// equal its mirror, and only an index not above its mirror is written. If 3 and 7 mirror each
// other, 3 is stored and 7 is skipped, so each pair takes one word, as does an index that is its
// own mirror.
bool append_table(std::vector<std::int16_t> &words, const CoeffStageValues &stage, int table, std::string &error) {
  const int *entries = stage.entries.data() + pattern_table_offset[table];
  const std::string where = stage_text(stage) + ", table " + std::to_string(table) + ", index ";
  for (int index = 0; index < pattern_table_size[table]; index++) {
    const int mirror = coeff_mirror_index(table, index);
    if (entries[index] != entries[mirror]) {
      error = where + std::to_string(index) + ": its value differs from that of its mirror " + std::to_string(mirror);
      return false;
    }
    if (index <= mirror && !append_value(words, entries[index], where + std::to_string(index), error))
      return false;
  }
  return true;
}

// The size is checked first because append_table reads every table through pattern_table_offset.
// The constant and the parity term are written next, then the tables in order 0 to
// PATTERN_TABLE_COUNT - 1.
bool append_stage(std::vector<std::int16_t> &words, const CoeffStageValues &stage, std::string &error) {
  if (stage.entries.size() != static_cast<std::size_t>(STAGE_ENTRY_COUNT)) {
    error = stage_text(stage) + " has " + std::to_string(stage.entries.size()) + " entries instead of " +
            std::to_string(STAGE_ENTRY_COUNT);
    return false;
  }
  if (!append_value(words, stage.constant, stage_text(stage) + " constant", error) ||
      !append_value(words, stage.parity, stage_text(stage) + " parity term", error))
    return false;
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    if (!append_table(words, stage, table, error))
      return false;
  return true;
}

}  // namespace

// The header is two check words, the stage count plus one, and then each stage number: stages 0
// and 30 give CHECK1, CHECK2, 3, 0, 30, followed by one block per stage in the same order.
std::vector<std::int16_t> encode_coeff_words(const std::vector<CoeffStageValues> &stages, std::string &error) {
  if (!check_stage_order(stages, error))
    return {};
  std::vector<std::int16_t> words = {COEFF_CHECK_WORD1, COEFF_CHECK_WORD2,
                                     static_cast<std::int16_t>(stages.size() + 1)};
  for (const CoeffStageValues &stage : stages)
    words.push_back(static_cast<std::int16_t>(stage.stage));
  words.reserve(words.size() + stages.size() * COEFF_STAGE_BLOCK_WORDS);
  for (const CoeffStageValues &stage : stages)
    if (!append_stage(words, stage, error))
      return {};
  return words;
}

bool write_coeff_words(const std::string &path, const std::vector<std::int16_t> &words, std::string &error) {
  std::vector<unsigned char> bytes;
  bytes.reserve(2 * words.size());
  // High byte first: -2 is 0xFFFE and becomes 0xFF, 0xFE.
  for (std::int16_t word : words) {
    const auto bits = static_cast<std::uint16_t>(word);
    bytes.push_back(static_cast<unsigned char>(bits >> 8));
    bytes.push_back(static_cast<unsigned char>(bits & 0xFF));
  }
  // Write mode with zlib's strongest compression, level 9.
  gzFile file = gzopen(path.c_str(), "wb9");
  if (file == nullptr) {
    error = "cannot create " + path;
    return false;
  }
  // An empty byte list counts as written without calling gzwrite, because gzwrite returns 0 both
  // for zero bytes and on error.
  const bool written = bytes.empty() || gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size())) > 0;
  // gzclose is always called, so the file is closed even after a failed write; its result counts
  // too, since closing flushes the compressed tail.
  if (gzclose(file) != Z_OK || !written) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool write_coeff_file(const std::string &path, const std::vector<CoeffStageValues> &stages, std::string &error) {
  const std::vector<std::int16_t> words = encode_coeff_words(stages, error);
  // An empty list means encoding failed and error is already set, so nothing is written.
  return !words.empty() && write_coeff_words(path, words, error);
}
