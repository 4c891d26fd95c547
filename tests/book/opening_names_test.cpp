// The table of named openings: its invariants, the name look-up, and the generator's levels and
// its refusal of faulty lists.
#include "book/opening_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "book_fixture.h"

namespace {

class OpeningNames : public ::testing::Test {
 protected:
  void SetUp() override { prepare_book_module(); }
};

// Walks opening_list in its stored order and checks each entry. Its name must be unique and 3 to
// 36 characters long. Its sequence must hold 2 to 21 whole moves and start with C4. Moves 0, 2, 4
// and so on must be upper case and the rest lower case. Its stored hash pair must equal key_after
// of its sequence, and its level must equal the depth of its prefix chain.
TEST_F(OpeningNames, TableKeepsItsInvariants) {
  std::set<std::string> names;
  // Holds the sequences of the entries on the current prefix chain, root first; its size before
  // the push is the level the entry must have.
  std::vector<std::string> stack;
  int per_level[5] = {};
  for (const OpeningDescriptor &opening : opening_list) {
    const std::string name = opening.name;
    const std::string sequence = opening.sequence;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_GE(name.size(), 3u);
    EXPECT_LE(name.size(), 36u);
    ASSERT_EQ(sequence.size() % 2, 0u) << name;
    EXPECT_GE(sequence.size(), 4u);
    EXPECT_LE(sequence.size(), 42u);
    EXPECT_EQ(sequence.substr(0, 2), "C4") << name;
    for (std::size_t i = 0; i < sequence.size(); i += 2)
      EXPECT_EQ(std::isupper(static_cast<unsigned char>(sequence[i])) != 0, i % 4 == 0) << name << " move " << i / 2;
    const KeyPair key = key_after(sequence);
    EXPECT_EQ(opening.hash_val1, key.hash_val1) << name;
    EXPECT_EQ(opening.hash_val2, key.hash_val2) << name;
    // Drops every stacked sequence that is not a prefix of this one, so only its ancestors remain.
    // Example: after C4c3 (level 0) and C4c3D3c5 (level 1), an entry C4e3 pops both and must be
    // level 0. This relies on each entry coming after its prefixes.
    while (!stack.empty() && sequence.compare(0, stack.back().size(), stack.back()) != 0)
      stack.pop_back();
    EXPECT_EQ(opening.level, static_cast<int>(stack.size())) << name;
    stack.push_back(sequence);
    // Asserted, not expected, so a bad level stops the test before it indexes per_level out of
    // range.
    ASSERT_GE(opening.level, 0);
    ASSERT_LE(opening.level, 4);
    per_level[opening.level]++;
  }
  // Entries per level 0 to 4; together they make 76 entries.
  EXPECT_EQ(std::vector<int>(per_level, per_level + 5), (std::vector<int>{3, 21, 26, 18, 8}));
  // The look-up test below expects the position after c4c3 to be named by entry 0.
  EXPECT_STREQ(opening_list[0].sequence, "C4c3");
}

TEST_F(OpeningNames, PositionsAreNamedUnderAnySymmetry) {
  ASSERT_TRUE(play_line(""));
  // The start position has no name, so the look-up gives null.
  EXPECT_EQ(find_opening_name(), nullptr);
  ASSERT_TRUE(play_line("c4c3"));
  EXPECT_STREQ(find_opening_name(), opening_list[0].name);
  // f5f6 is c4c3 turned half a turn (c4 to f5, c3 to f6), so it must get the same name.
  ASSERT_TRUE(play_line("f5f6"));
  EXPECT_STREQ(find_opening_name(), opening_list[0].name);
  ASSERT_TRUE(play_line("c4c3d3c5b2"));
  ASSERT_NE(find_opening_name(), nullptr);
  // The hash of a lower-case line equals the value the generator test expects for the table line
  // C4c3D3c5B2.
  EXPECT_EQ(key_after("c4c3d3c5b2").hash_val1, 2077036941);
}

class OpeningGenerator : public ::testing::Test {
 protected:
  // Skips when the engine cannot be prepared. Otherwise it remembers the working directory and
  // moves into the scratch folder, because the generator's opname.h and opname.c are read back by
  // relative name.
  void SetUp() override {
    if (!prepare_book_engine())
      GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
    working_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_.path(""));
  }
  void TearDown() override {
    // working_ stays empty when SetUp skipped, so a skipped test leaves the directory alone.
    if (!working_.empty())
      std::filesystem::current_path(working_);
  }
  // The temporary stream is closed, and so flushed, at the end of its statement, before the path
  // is returned. Each call overwrites the same openings.txt.
  std::string write_list(const std::string &text) {
    const std::string name = scratch_.path("openings.txt");
    std::ofstream(name) << text;
    return name;
  }
  ScratchDirectory scratch_;
  std::filesystem::path working_;
};

// A file that cannot be opened reads as an empty string; the regeneration test asserts against
// that.
std::string file_text(const std::string &name) {
  std::ifstream stream(name);
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

// The generated text with the time of the run left out of its time-stamp line.
std::string without_time_stamp(const std::string &text) {
  // Replaces only the first stamp line and keeps its prefix through $1, so two tables compare
  // equal whatever their run times.
  static const std::regex stamp("(\n   Automatically created by VBK on )[^\n]*\n");
  return std::regex_replace(text, stamp, "$1<time>\n", std::regex_constants::format_first_only);
}

TEST_F(OpeningGenerator, LevelsFollowThePrefixChains) {
  const std::string list =
      write_list("5\nC4c3 Diagonal\nC4c3D3c5 Main\nC4c3D3c5B2 Deep line\nC4c3D3c5D6 Sibling\nC4e3 Perpendicular\n");
  convert_opening_list(list.c_str());
  const std::string source = file_text("opname.c");
  EXPECT_NE(file_text("opname.h").find("#define OPENING_COUNT       5\n"), std::string::npos);
  // Each file opens with its name and the time of the run, in ctime's form.
  for (const char *name : {"opname.h", "opname.c"}) {
    // Matches the ctime layout: weekday, month, a day padded with a space, the time, then a
    // four-digit year.
    const std::regex comment(
        std::string("/\\*\n   ") + name +
        "\n\n   Automatically created by VBK on "
        "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n\\*/\n\n\n#");
    // match_continuous pins the comment to the very start of the file.
    EXPECT_TRUE(std::regex_search(file_text(name), comment, std::regex_constants::match_continuous)) << name;
  }
  EXPECT_NE(source.find("   { \"Diagonal\",\n     \"C4c3\",\n     1659994584, 1512627031, 0 } ,\n"), std::string::npos);
  EXPECT_NE(source.find("\"C4c3D3c5B2\",\n     2077036941, 1593974113, 2 } ,"), std::string::npos);
  EXPECT_NE(source.find("\"C4c3D3c5D6\",\n     "), std::string::npos);
  EXPECT_NE(source.find(", 2 } ,\n   { \"Perpendicular\""), std::string::npos);
  EXPECT_NE(source.find(", 0 }\n};\n"), std::string::npos);
}

TEST_F(OpeningGenerator, RegeneratesTheCommittedTableButForItsTime) {
  // The generator's output depends on the list and the time of the run alone: the committed table
  // is what it makes.
  const std::filesystem::path source = std::getenv("GVORNA_SOURCE_DIR");
  convert_opening_list((source / "tools/opening_list.txt").c_str());
  for (const char *name : {"opname.h", "opname.c"}) {
    SCOPED_TRACE(name);
    const std::string committed = file_text((source / "book" / name).string());
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(without_time_stamp(file_text(name)) == without_time_stamp(committed))
        << "regenerate with the target opening_names";
  }
}

struct BadList {
  const char *what;
  const char *text;
  const char *message;
};

// The generator reports on standard output; the death tests read the standard error stream.
void convert_reporting_on_stderr(const std::string &list) {
  // Points file descriptor 1 at the error stream. This runs in the death-test child, so the test
  // runner's own standard output is untouched.
  dup2(2, 1);
  convert_opening_list(list.c_str());
}

TEST_F(OpeningGenerator, FaultyListsAreRefusedAndLeaveNoFiles) {
  // A name of 1100 characters makes a single line longer than the generator accepts.
  const std::string long_line = "1\nC4c3 " + std::string(1100, 'x') + "\n";
  // Each case pairs a list with a pattern that must appear in the child's error output when it
  // exits with code 1.
  const BadList cases[] = {
      {"no count", "Diagonal\n", "number of openings"},
      {"too few lines", "2\nC4c3 Diagonal\n", "ends after 1 of 2"},
      {"illegal move", "1\nC4c4 Nothing\n", "Move 2 in opening #0 is illegal"},
      {"not a square", "1\nC4z3 Nothing\n", "Move 2 in opening #0 is not a square"},
      {"half a move", "1\nC4c Nothing\n", "whole moves"},
      {"no name", "1\nC4c3\n", "no name"},
      {"quote in the name", "1\nC4c3 Say \"hi\"\n", "quote"},
      {"line too long", long_line.c_str(), "longer than"},
  };
  for (const BadList &bad : cases) {
    const std::string list = write_list(bad.text);
    EXPECT_EXIT(convert_reporting_on_stderr(list), testing::ExitedWithCode(1), bad.message) << bad.what;
    // Checked in the parent, in the same scratch folder the child wrote to: a refused list must
    // not leave a half-written table.
    EXPECT_FALSE(std::filesystem::exists("opname.c")) << bad.what;
  }
  // A list path that does not exist in the scratch folder.
  EXPECT_EXIT(convert_reporting_on_stderr("missing.txt"), testing::ExitedWithCode(1), "Cannot open opening file");
}

}  // namespace
