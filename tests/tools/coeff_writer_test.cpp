// The coefficient writer: the words it produces and the values it refuses.
#include "tools/coeff_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/coeff_format.h"
#include "support/ScratchDirectory.h"

namespace {

// Builds a stage whose entries all hold the same value, sized to STAGE_ENTRY_COUNT so the writer's
// table-size check passes; its constant and parity stay as CoeffStageValues leaves them.
CoeffStageValues constant_stage(int stage, int value) {
  CoeffStageValues values;
  values.stage = stage;
  values.entries.assign(STAGE_ENTRY_COUNT, value);
  return values;
}

// Decompresses the whole file byte by byte, so the checks below compare the words as stored rather
// than the gzip stream.
std::string uncompressed_contents(const std::string &path) {
  gzFile file = gzopen(path.c_str(), "rb");
  std::string contents;
  // gzgetc returns -1 at the end of the stream, which ends the loop.
  for (int c; (c = gzgetc(file)) >= 0;)
    contents += static_cast<char>(c);
  gzclose(file);
  return contents;
}

TEST(CoeffWriter, OneStageFileHoldsHeaderAndOneBlockHighByteFirst) {
  CoeffStageValues stage = constant_stage(30, -3);
  stage.constant = 100;
  stage.parity = -1;
  std::string error;
  const std::vector<std::int16_t> words = encode_coeff_words({stage}, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(words.size(), 113883u);
  EXPECT_EQ(std::vector<std::int16_t>(words.begin(), words.begin() + 7),
            (std::vector<std::int16_t>{5358, 9793, 2, 30, 400, -4, -12}));

  const ScratchDirectory scratch;
  const std::string path = scratch.path("coeffs2.bin");
  ASSERT_TRUE(write_coeff_words(path, words, error)) << error;
  const std::string bytes = uncompressed_contents(path);
  // Two bytes a word: 113883 words give 227766 bytes.
  ASSERT_EQ(bytes.size(), 227766u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x14\xee\x26\x41\x00\x02\x00\x1e", 8));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\xff\xf4", 2)) << "-12, the last entry of table 10";
}

TEST(CoeffWriter, RefusesWhatTheFormatCannotHold) {
  // Each refused stage starts from a valid constant stage and changes one thing, so each case
  // meets only its own check.
  CoeffStageValues asymmetric = constant_stage(20, 0);
  asymmetric.entries[pattern_table_offset[4] + 1] = 5;  // index 1 of a diagonal mirrors to 2187
  // One past MAX_COEFF_VALUE; the expected message shows it as 8192, the first value above the
  // range.
  CoeffStageValues too_big = constant_stage(20, MAX_COEFF_VALUE + 1);
  CoeffStageValues too_small = constant_stage(20, MIN_COEFF_VALUE - 1);
  CoeffStageValues big_constant = constant_stage(20, 0);
  big_constant.constant = 10000;
  CoeffStageValues short_tables = constant_stage(20, 0);
  short_tables.entries.pop_back();
  const struct {
    const char *what;
    std::vector<CoeffStageValues> stages;
    const char *error;
  } cases[] = {
      {"no stage", {}, "no stage to store"},
      {"final stage", {constant_stage(60, 0)}, "stage 60 is outside 0 to 59"},
      {"negative stage", {constant_stage(-1, 0)}, "stage -1 is outside 0 to 59"},
      {"decreasing", {constant_stage(30, 0), constant_stage(20, 0)}, "stages must increase: stage 20 follows stage 30"},
      {"repeated", {constant_stage(30, 0), constant_stage(30, 0)}, "stages must increase: stage 30 follows stage 30"},
      {"asymmetric", {asymmetric}, "stage 20, table 4, index 1: its value differs from that of its mirror 2187"},
      {"too big", {too_big}, "stage 20, table 0, index 0 is 8192, outside -8192 to 8191"},
      {"too small", {too_small}, "stage 20, table 0, index 0 is -8193, outside -8192 to 8191"},
      {"constant", {big_constant}, "stage 20 constant is 10000, outside -8192 to 8191"},
      {"table size", {short_tables}, "stage 20 has 167264 entries instead of 167265"},
  };
  // A refused input gives an empty word vector and exactly the expected message, naming the
  // offending stage and, where it applies, the table and index.
  for (const auto &c : cases) {
    std::string error;
    EXPECT_TRUE(encode_coeff_words(c.stages, error).empty()) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  std::string error;
  // The extreme legal values at the lowest and highest stages both encode, and two stages make the
  // output two blocks longer than the fixed words.
  EXPECT_EQ(encode_coeff_words({constant_stage(0, MIN_COEFF_VALUE), constant_stage(59, MAX_COEFF_VALUE)}, error).size(),
            3u + 2u + 2u * COEFF_STAGE_BLOCK_WORDS)
      << "the ends of the range fit";
}

TEST(CoeffWriter, ReportsAFileItCannotCreate) {
  std::string error;
  // write_coeff_file encodes and writes in one call; a missing directory makes it return false
  // with the path in the error.
  EXPECT_FALSE(write_coeff_file("/nonexistent-directory/coeffs2.bin", {constant_stage(10, 0)}, error));
  EXPECT_EQ(error, "cannot create /nonexistent-directory/coeffs2.bin");
}

}  // namespace
