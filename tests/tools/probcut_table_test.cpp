// Multi-prob-cut statistics as text: what is written is read back, and damaged tables are refused.
#include "tools/training/probcut_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchDirectory.h"

namespace {

// Each value is built from its stage and shallow depth, so a row written or read under the wrong
// indices would be caught. Depth 0 stays zero.
CorrelationTable numbered_table() {
  CorrelationTable table{};
  for (int stage = 0; stage <= 60; stage++)
    for (int shallow = 1; shallow <= 8; shallow++)
      table[stage][shallow] = {0.01f * stage, -0.125f * shallow, 1.5f + stage / 8.0f, 0.002f * shallow};
  return table;
}

TEST(ProbcutTable, TextIsReadBackAsWritten) {
  const ScratchDirectory scratch;
  const std::string path = scratch.path("probcut.txt");
  std::string error;
  ASSERT_TRUE(write_probcut_text(path, numbered_table(), error)) << error;
  CorrelationTable read{};
  ASSERT_TRUE(read_probcut_text(path, read, error)) << error;
  const CorrelationTable expected = numbered_table();
  for (int stage = 0; stage <= 60; stage++) {
    // The reader refuses depth-0 rows, as the damaged cases show, so that column keeps the zero of
    // the value-initialised table.
    EXPECT_EQ(read[stage][0].a, 0.0f);
    for (int shallow = 1; shallow <= 8; shallow++) {
      // The tolerance allows for the values being rounded when written as text.
      EXPECT_NEAR(read[stage][shallow].a, expected[stage][shallow].a, 5e-4);
      EXPECT_NEAR(read[stage][shallow].b, expected[stage][shallow].b, 5e-4);
      EXPECT_NEAR(read[stage][shallow].c, expected[stage][shallow].c, 5e-4);
      EXPECT_NEAR(read[stage][shallow].e, expected[stage][shallow].e, 5e-4);
    }
  }
}

TEST(ProbcutTable, DamagedTablesAreRefused) {
  const ScratchDirectory scratch;
  const std::string path = scratch.path("probcut.txt");
  std::string error;
  ASSERT_TRUE(write_probcut_text(path, numbered_table(), error)) << error;
  std::ifstream file(path);
  const std::string good{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // "60 8 " starts the last row written. Cutting the text at its last occurrence drops that row,
  // and the cases then add text in its place.
  const std::string last_row = "60 8 ";
  const std::size_t last = good.rfind(last_row);
  ASSERT_NE(last, std::string::npos);
  const struct {
    const char *what;
    std::string text;
  } cases[] = {
      {"a row missing", good.substr(0, last)},
      {"a row twice", good + "60 8 0 0 0 0\n"},
      {"a stage past 60", good.substr(0, last) + "61 8 0 0 0 0\n"},
      {"shallow depth 0", good.substr(0, last) + "60 0 0 0 0 0\n"},
      {"a value missing", good.substr(0, last) + "60 8 0 0 0\n"},
      {"a word after the values", good.substr(0, last) + "60 8 0 0 0 0 x\n"},
      {"not a number", good.substr(0, last) + "60 8 a 0 0 0\n"},
  };
  // Each case overwrites the good file, so every case damages the table in just one way.
  for (const auto &[what, text] : cases) {
    std::ofstream(path, std::ios::binary) << text;
    CorrelationTable table;
    // Besides the false result, each refusal must also say why.
    EXPECT_FALSE(read_probcut_text(path, table, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
  CorrelationTable unused;
  // A file that does not exist is refused too.
  EXPECT_FALSE(read_probcut_text(scratch.path("missing.txt"), unused, error));
}

}  // namespace
