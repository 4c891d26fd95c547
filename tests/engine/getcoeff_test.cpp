// Loading coefficient files: word arithmetic, stage map, interpolation, adjustments, failures.
#include "engine/getcoeff.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "coeff_files.h"
#include "engine/coeff_features.h"
#include "engine/patterns.h"

namespace {

// Position of a stage block's first word in a file with the given number of stored stages.
int first_block_word(int stored_stages) { return 3 + stored_stages; }

// Position of table 10's first word within a stage block: it is stored whole.
int table10_word() {
  // Two words open each stage block ahead of table 0, and tables 0 to 9 take only their stored
  // entries, so the sum of coeff_stored_entries over them gives where table 10 begins.
  int word = 2;
  for (int table = 0; table < 10; table++)
    word += coeff_stored_entries[table];
  return word;
}

TEST(CoeffLayout, SquareCountsAndStoredEntriesFollowTheInstances) {
  // These are the pattern instances covering each square, indexed 10 * row + column. Corners have
  // 6, X-squares 8 and the squares near the centre the lowest count, 4, with equal values on all
  // symmetric squares.
  const int counts[8][8] = {{6, 6, 5, 6, 6, 5, 6, 6}, {6, 8, 6, 6, 6, 6, 8, 6}, {5, 6, 5, 4, 4, 5, 6, 5},
                            {6, 6, 4, 4, 4, 4, 6, 6}, {6, 6, 4, 4, 4, 4, 6, 6}, {5, 6, 5, 4, 4, 5, 6, 5},
                            {6, 8, 6, 6, 6, 6, 8, 6}, {6, 6, 5, 6, 6, 5, 6, 6}};
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      EXPECT_EQ(instances_per_square[10 * row + column], counts[row - 1][column - 1]) << row << "," << column;
  // Mirroring an index twice must give the index back. The indices marked as stored must number
  // exactly the count the file holds for that table.
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++) {
    int stored = 0;
    for (int index = 0; index < pattern_table_size[table]; index++) {
      ASSERT_EQ(coeff_mirror_index(table, coeff_mirror_index(table, index)), index) << table;
      stored += coeff_entry_is_stored(table, index);
    }
    EXPECT_EQ(stored, coeff_stored_entries[table]) << "table " << table;
  }
  // This pins the size of one stage's entries, 334530 bytes or 167265 16-bit values, and where
  // table 10 starts among them.
  EXPECT_EQ(STAGE_ENTRY_COUNT * sizeof(std::int16_t), 334530u);
  EXPECT_EQ(pattern_table_offset[10], 108216);
}

TEST(CoeffWords, AdjustedValuesTruncateTowardZeroAndKeepTheirLow16Bits) {
  const struct {
    double value;
    int expected;
  } cases[] = {
      {1.9, 1},
      {-1.9, -1},
      {32767.9, 32767},
      {32768.0, -32768},
      {-32769.5, 32767},
      {65536.0 * 3 + 5.5, 5},
      {-(65536.0 * 3 + 5.5), -5},
      {0x1p62 - 1024, -1024},  // the largest values converted directly
      {0x1p62 + 3072, 3072},   // and the smallest beyond them
      {-0x1p62 - 3072, -3072},
      {1e300, 0},
      {std::nan(""), 0},
      {HUGE_VAL, 0},
      {-HUGE_VAL, 0},
  };
  // Truncation comes first and the low 16 bits are then read as signed. So -32769.5 becomes
  // -32769, whose low bits give 32767, and 65536 * 3 + 5.5 becomes 5. A double as large as 1e300
  // is a multiple of 65536, so its wrapped value is 0 too. NaN and both infinities also give 0.
  for (const auto &c : cases)
    EXPECT_EQ(truncate_to_short(c.value), c.expected) << c.value;
}

class CoeffLoadTest : public ::testing::Test {
 protected:
  // Pattern tables are built afresh for every test. The scratch directory is entered so files
  // written under the fixed coefficient names stay inside it.
  void SetUp() override { init_patterns(); }

  ScratchDirectory directory_{ScratchDirectory::WorkIn::Yes};
};

// A stage with zero constant, zero parity and every entry zero.
CoeffStageValues zero_stage(int stage) {
  return stage_with(stage, 0, 0, [](int, int) { return 0; });
}

TEST_F(CoeffLoadTest, WordsAreBigEndianAndDividedByFourTowardZero) {
  // Division by four rounds toward zero rather than down: -3 gives 0 and -5 gives -1, where an
  // arithmetic shift right by two would give -1 and -2. 258 gives 64 with the remainder dropped.
  const std::vector<std::pair<int, int>> word_values = {{7, 1},   {-7, -1},  {4, 1},          {-4, -1},     {-3, 0},
                                                        {-5, -1}, {258, 64}, {-32768, -8192}, {32767, 8191}};
  std::vector<std::int16_t> words = coeff_words({zero_stage(30)});
  // With one stored stage the header is three words plus one list entry, so the block begins at
  // word 4. Because table 10 is stored whole, word k after its start lands on index k.
  const int table10 = first_block_word(1) + table10_word();
  for (std::size_t i = 0; i < word_values.size(); i++)
    words[table10 + i] = static_cast<std::int16_t>(word_values[i].first);
  write_coeff_words_file(words);
  init_coeffs();
  for (std::size_t i = 0; i < word_values.size(); i++)
    EXPECT_EQ(coeff_stages[30].table[10][i], word_values[i].second) << "word " << word_values[i].first;
}

TEST_F(CoeffLoadTest, StoredEntriesAndMirrorCopiesReadBackExactly) {
  // Two stored stages with random entries. Every index of every table, whether stored or filled
  // from its mirror, must equal the flat entry at the table's offset.
  const std::vector<CoeffStageValues> stages = {random_stage(13, 1), random_stage(47, 2)};
  load_coeffs(stages);
  for (const CoeffStageValues &stage : stages) {
    const CoeffStage &record = coeff_stages[stage.stage];
    EXPECT_EQ(record.stored, 1);
    EXPECT_EQ(record.constant, stage.constant);
    EXPECT_EQ(record.parity, stage.parity);
    // The even-disc constant is the stored constant. The odd one adds the parity term, wrapped to
    // 16 bits like the file's words.
    EXPECT_EQ(record.even_constant, stage.constant);
    EXPECT_EQ(record.odd_constant, wrap_to_short(stage.constant + stage.parity));
    for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
      for (int index = 0; index < pattern_table_size[table]; index++)
        ASSERT_EQ(record.table[table][index], stage.entries[pattern_table_offset[table] + index])
            << "stage " << stage.stage << " table " << table << " index " << index;
  }
}

TEST_F(CoeffLoadTest, StageMapForStoredStagesTenAndTwenty) {
  load_coeffs({stage_with(10, 80, 0, [](int, int) { return 0; }),
               stage_with(20, 180, -180, [](int table, int index) { return table == 10 && index == 0 ? -100 : 0; })});
  // The two stored stages plus the final stage 60 make three.
  EXPECT_EQ(stage_count, 3);
  EXPECT_EQ(std::vector<int>(stage_list, stage_list + 3), (std::vector<int>{10, 20, 60}));
  // Discs played map to a stage: up to 10 use stage 10, 59 and 60 use 60, and in between odd
  // counts round up to the next even number. So 11 and 12 both give 12, and 57 gives 58.
  for (int d = 0; d <= 60; d++) {
    int expected;
    if (d <= 10)
      expected = 10;
    else if (d >= 59)
      expected = 60;
    else
      expected = d % 2 == 0 ? d : d + 1;
    EXPECT_EQ(stage_of_disks[d], expected) << d << " discs played";
  }
  // Stage 12 mixes stages 10 and 20 with weights 8 and 2, stage 58 stages 20 and 60 with 2 and 38.
  prepare_stage(12);
  prepare_stage(58);
  // Weights are the distances to the opposite neighbour: stage 12 takes 20 - 12 = 8 parts of stage
  // 10 and 12 - 10 = 2 of stage 20, giving (640 + 360) / 10 = 100. At 58 the final stage adds a
  // zero constant, so 360 / 40 = 9, parity -9, and the odd constant is 9 + -9 = 0.
  EXPECT_EQ(coeff_stages[12].constant, (8 * 80 + 2 * 180) / 10);
  EXPECT_EQ(coeff_stages[58].constant, 2 * 180 / 40);
  EXPECT_EQ(coeff_stages[58].parity, -2 * 180 / 40) << "truncated toward zero";
  EXPECT_EQ(coeff_stages[58].odd_constant, 9 - 9);
  EXPECT_EQ(coeff_stages[58].table[10][0], (2 * -100 + 38 * disc_count_entry(10, 0)) / 40);
  EXPECT_EQ(coeff_stages[58].end[10], coeff_stages[58].table[10] + 59048);
  // An interpolated stage records the two stored stages it was mixed from.
  EXPECT_EQ(coeff_stages[12].prev, 10);
  EXPECT_EQ(coeff_stages[12].next, 20);
}

TEST_F(CoeffLoadTest, FinalStageCountsDiscs) {
  load_coeffs({zero_stage(0)});
  // With only stage 0 stored, the stages are 0 and the final stage.
  EXPECT_EQ(stage_count, 2);
  // Odd counts round up: 1 gives 2, 57 gives 58, and 59 goes to the final stage.
  for (int d = 0; d <= 60; d++)
    EXPECT_EQ(stage_of_disks[d], d == 59 ? 60 : d + d % 2) << d;
  const CoeffStage &final_stage = coeff_stages[FINAL_STAGE];
  EXPECT_EQ(final_stage.even_constant, 0);
  EXPECT_EQ(final_stage.odd_constant, 0);
  // A full edge of own discs with both X-squares: corners and X-squares lie in 6 and 8 instances.
  const double full_edge = 128.0 * (2.0 / 6 + 1.0 / 6 + 1.0 / 5 + 1.0 / 6 + 1.0 / 6 + 1.0 / 5 + 1.0 / 6 + 2.0 / 8);
  EXPECT_EQ(final_stage.table[0][0], static_cast<int>(full_edge + 0.5));
  EXPECT_EQ(final_stage.table[0][59048], -static_cast<int>(full_edge + 0.5));
  // Index 40 is the middle of 81 = 3^4 combinations, with every digit empty, so it counts no disc.
  EXPECT_EQ(final_stage.table[8][(81 - 1) / 2], 0) << "an empty diagonal of four";
}

TEST_F(CoeffLoadTest, AdjustmentFileAddsWeightedFeatures) {
  // Random values kept far enough from the ends of the range that the adjustment cannot wrap.
  CoeffStageValues moderate = random_stage(30, 3);
  for (int &entry : moderate.entries)
    entry /= 2;
  // A lone weight of 1.0 adds the final stage's table once to every entry of the stored stage.
  write_text_file(COEFF_ADJUST_FILE_NAME, "1.0\n");
  load_coeffs({moderate});
  const CoeffStage &record = coeff_stages[30];
  const CoeffStage &final_stage = coeff_stages[FINAL_STAGE];
  // The tables of a stage lie one after the other from table 0 on.
  for (int j = 0; j < STAGE_ENTRY_COUNT; j++)
    ASSERT_EQ(record.table[0][j], moderate.entries[j] + final_stage.table[0][j]) << "entry " << j;

  // Edge weight 0.5, corner weight 2 and X-square weight -1, in table 0 only. Digits: 0 own,
  // 1 empty, 2 opponent; d0 and d7 the corners (weights 1 and 2187), d8 and d9 their X-squares.
  write_text_file(COEFF_ADJUST_FILE_NAME, "0 0.5 2 -1");
  // The index arithmetic below starts from all_empty, where every digit is 1. Subtracting 3^k puts
  // an own disc on digit k, and adding 3^k puts the opponent's there.
  load_coeffs({zero_stage(30)});
  const int all_empty = (59049 - 1) / 2;
  const struct {
    const char *what;
    int index;
    int expected;
  } cases[] = {
      {"empty edge", all_empty, 0},
      {"own corner", all_empty - 1, 128},
      {"opponent's corner", all_empty + 2187, -128},
      {"own edge square", all_empty - 3, 64},
      {"opponent's edge square", all_empty + 729, -64},
      {"own X-square, empty corner", all_empty - 6561, -64},
      {"own X-square, own corner", all_empty - 6561 - 1, 128},
      {"opponent's X-square, empty corner, own other corner", all_empty + 19683 - 1, 64 + 128},
  };
  // The cases show the X-square term applying only beside an empty corner. With an own corner, the
  // own X-square costs nothing and the total is the corner's 128. An opponent's X-square beside an
  // empty corner adds 64 to the own far corner's 128.
  for (const auto &c : cases)
    EXPECT_EQ(coeff_stages[30].table[0][c.index], c.expected) << c.what;
  EXPECT_EQ(coeff_stages[30].table[1][0], 0) << "other tables are left alone";
}

TEST_F(CoeffLoadTest, RemovingReleasesOnlyInterpolatedStagesAndReusesTheirBlocks) {
  load_coeffs({zero_stage(10), zero_stage(20)});
  prepare_stage(10);
  prepare_stage(14);
  // This is the storage block stage 14 was given, checked later for reuse.
  const int block = coeff_stages[14].block;
  remove_coeffs(0);
  // A call with 0 leaves interpolated stage 14 ready.
  EXPECT_EQ(coeff_stages[14].ready, 1);
  remove_coeffs(40);
  // A call with 40 releases interpolated stage 14 and also marks stored stage 10 not ready.
  EXPECT_EQ(coeff_stages[14].ready, 0);
  EXPECT_EQ(coeff_stages[10].ready, 0);
  EXPECT_NE(coeff_stages[10].table[0], nullptr) << "stored stages keep their tables";
  prepare_stage(16);
  EXPECT_EQ(coeff_stages[16].block, block) << "the released block is reused";
  // clear_coeffs leaves no stage ready, stored or interpolated.
  clear_coeffs();
  for (const CoeffStage &record : coeff_stages)
    EXPECT_EQ(record.ready, 0);
}

TEST_F(CoeffLoadTest, ShippedCoefficientsLoad) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  // Without the source tree's location the shipped file cannot be found, so the test is skipped
  // rather than failed.
  if (source == nullptr)
    GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
  std::filesystem::copy_file(std::filesystem::path(source) / "data" / COEFF_FILE_NAME, COEFF_FILE_NAME);
  init_coeffs();
  ASSERT_GE(stage_count, 2);
  // The stage for 30 discs may be interpolated, so it is prepared before its table is read.
  prepare_stage(stage_of_disks[30]);
  const CoeffStage &record = coeff_stages[stage_of_disks[30]];
  const int all_empty = (59049 - 1) / 2;
  EXPECT_GT(record.table[0][all_empty - 1], 0) << "an own corner is good";
  EXPECT_LT(record.table[0][all_empty - 6561], 0) << "an own X-square beside an empty corner is bad";
}

// Every malformed file stops set-up with a message naming the file.
class CoeffFileDeathTest : public CoeffLoadTest {};

TEST_F(CoeffFileDeathTest, MalformedFilesAreFatal) {
  // This is a valid file with stored stages 10 and 20, and each case changes one word or cuts the
  // file short. Words 0 and 1 are check words, word 2 is the stage count with the final stage
  // included (3 here), and words 3 and 4 are the stage list.
  const std::vector<std::int16_t> good = coeff_words({zero_stage(10), zero_stage(20)});
  const auto changed = [&](int position, int word) {
    std::vector<std::int16_t> words = good;
    words[position] = static_cast<std::int16_t>(word);
    return words;
  };
  const auto cut = [&](std::size_t length) {
    return std::vector<std::int16_t>(good.begin(), good.begin() + static_cast<long>(length));
  };
  const struct {
    const char *what;
    std::vector<std::int16_t> words;
    const char *message;
  } cases[] = {
      {"first check word", changed(0, 5357), "coeffs2.bin: Wrong checksum in , might be an old version"},
      {"second check word", changed(1, 9794), "coeffs2.bin: Wrong checksum"},
      {"no stage at all", changed(2, 0), "coeffs2.bin: stage count 0, the final stage included; it must be 2 to 61"},
      {"no stored stage", changed(2, 1), "coeffs2.bin: stage count 1,"},
      {"too many stages", changed(2, 62), "coeffs2.bin: stage count 62,"},
      {"decreasing stages", changed(3, 25), "coeffs2.bin: stage 20 follows stage 25"},
      {"repeated stage", changed(4, 10), "coeffs2.bin: stage 10 follows stage 10"},
      {"final stage stored", changed(4, 60), "coeffs2.bin: stage 60 is outside 0 to 59"},
      {"negative stage", changed(3, -1), "coeffs2.bin: stage -1 is outside 0 to 59"},
      {"more stages announced than stored", changed(2, 4), "coeffs2.bin: stage 0 follows stage 20"},
      {"last word missing", cut(good.size() - 1), "coeffs2.bin: the file ends"},
      {"second block missing", cut(good.size() - COEFF_STAGE_BLOCK_WORDS), "coeffs2.bin: the file ends"},
      {"header only", cut(3), "coeffs2.bin: the file ends"},
      {"empty", {}, "coeffs2.bin: the file ends"},
  };
  // Announcing four stages makes the loader read the word after the list, 0 in this all-zero file,
  // as a third stage, which then breaks the increasing order. Every truncation, down to an empty
  // file, gives the same message.
  for (const auto &c : cases) {
    write_coeff_words_file(c.words);
    // Each case must end the process with status 1 and print text matching the expected message on
    // standard error.
    EXPECT_EXIT(init_coeffs(), ::testing::ExitedWithCode(1), c.message) << c.what;
  }
}

TEST_F(CoeffFileDeathTest, MissingOrDamagedFileIsFatal) {
  // With no file present, set-up must exit with status 1.
  EXPECT_EXIT(init_coeffs(), ::testing::ExitedWithCode(1), "Unable to open coefficient file 'coeffs2.bin'");
  // A pipe in its place is refused at once rather than waited on.
  ASSERT_EQ(::mkfifo(COEFF_FILE_NAME, 0600), 0);
  // Opening a FIFO for reading blocks until a writer opens it, so the loader must turn it away
  // without waiting or this test would hang.
  EXPECT_EXIT(init_coeffs(), ::testing::ExitedWithCode(1), "Unable to open coefficient file 'coeffs2.bin'");
  // The FIFO is removed so the next write creates a regular file again.
  std::filesystem::remove(COEFF_FILE_NAME);
  // A gzip header followed by garbage.
  write_text_file(COEFF_FILE_NAME, std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + "garbage!");
  // Bad data behind the header must fail through the same end-of-file message, which also mentions
  // damage.
  EXPECT_EXIT(init_coeffs(), ::testing::ExitedWithCode(1), "coeffs2.bin: the file ends .* or is damaged");
}

}  // namespace
