// The book tool from the command line, as a book-building pipeline runs it: a new book, a game
// list imported and evaluated, lines exported; faulty input ends with a non-zero status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

namespace {

class BookTool : public ::testing::Test {
 protected:
  void SetUp() override {
    const char *source = std::getenv("GVORNA_SOURCE_DIR");
    if (source == nullptr)
      GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
    data_ = std::string(source) + "/data";
  }
  // The tool's exit status for the arguments (output discarded), run in the scratch directory.
  int run(const std::string &arguments) const {
    const std::string command = "cd '" + scratch_.root().string() + "' && " + BOOK_TOOL + " -C '" + data_ + "' " +
                                arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // What the tool writes on its standard error stream for the arguments; its exit status in status.
  std::string errors(const std::string &arguments, int &status) const {
    const std::string command = "cd '" + scratch_.root().string() + "' && " + BOOK_TOOL + " -C '" + data_ + "' " +
                                arguments + " 2>'" + path("errors.txt") + "' >/dev/null";
    const int code = std::system(command.c_str());
    status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return file_text(path("errors.txt"));
  }
  static std::string file_text(const std::string &file) {
    std::ifstream input(file, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
  }
  std::string path(const std::string &name) const { return scratch_.path(name); }
  std::string data_;
  ScratchDirectory scratch_;
};

TEST_F(BookTool, BuildsABookFromAGameList) {
  const std::string book = path("book.bin");
  std::ofstream(path("games.txt")) << "+d3-e3+f3-c3+b3-f4+f5-d6+d7 64\n";
  ASSERT_EQ(run(book + " new"), 0);
  EXPECT_EQ(std::filesystem::file_size(book), 8u);
  ASSERT_EQ(run(book + " import " + path("games.txt") + " 100 64 0"), 0);
  EXPECT_EQ(std::filesystem::file_size(book), 8u + 18u * 10u);
  ASSERT_EQ(run(book + " validate 1"), 0);
  ASSERT_EQ(run(book + " export " + path("lines.txt")), 0);
  std::ifstream lines(path("lines.txt"));
  std::stringstream text;
  text << lines.rdbuf();
  EXPECT_NE(text.str().find("d3e3f3c3b3f4f5d6d7\n"), std::string::npos);
  ASSERT_EQ(run(book + " compress " + path("book.cmp")), 0);
  ASSERT_EQ(run(path("unpacked.bin") + " unpack " + path("book.cmp")), 0);
  EXPECT_EQ(std::filesystem::file_size(path("unpacked.bin")), 8u + 18u * 10u);
}

// The header and the records of a text dump: the three header values, then seven fields a node.
struct TextDump {
  long long header[3] = {};
  std::vector<std::vector<long long>> nodes;
};

TextDump read_dump(const std::string &text) {
  std::istringstream input(text);
  TextDump dump;
  input >> dump.header[0] >> dump.header[1] >> dump.header[2];
  for (std::vector<long long> fields(7);
       input >> fields[0] >> fields[1] >> fields[2] >> fields[3] >> fields[4] >> fields[5] >> fields[6];)
    dump.nodes.push_back(fields);
  return dump;
}

// A 16-bit field of a node record changed in a binary book: its byte offset in the record (8 black
// value, 10 white value, 12 best alternative, 14 its score, 16 flags) and the value written there.
struct FieldDamage {
  int node;
  int offset;
  int value;
};

struct BookDamageCase {
  const char *what;
  std::vector<FieldDamage> fields;
  std::vector<std::string> reports;  // what standard error must say
};

// The text dump shows every record as a damaged file holds it, whatever the damage, and counts on
// standard error what the program refuses: nodes whose structure makes it refuse the whole file,
// and nodes whose values it forgets on reading. The book file itself stays as it was.
TEST_F(BookTool, TextDumpShowsWhatTheFileHolds) {
  const std::string book = path("book.bin");
  std::ofstream(path("games.txt")) << "+d3-e3+f3-c3+b3-f4+f5-d6+d7 64\n";
  ASSERT_EQ(run(book + " new"), 0);
  ASSERT_EQ(run(book + " import " + path("games.txt") + " 100 64 0"), 0);
  ASSERT_EQ(run(book + " validate 1"), 0);
  int status = -1;
  EXPECT_NE(errors(book + " to-text " + path("sound.txt"), status).find("no node holds values the program refuses"),
            std::string::npos);
  EXPECT_EQ(status, 0);
  const std::string sound_bytes = file_text(book);
  const TextDump sound = read_dump(file_text(path("sound.txt")));
  ASSERT_EQ(sound.nodes.size(), 10u);

  const BookDamageCase cases[] = {
      {"a stopped search's value as an alternative's score and a node's two values",
       {{1, 14, 27000}, {2, 8, 27000}, {2, 10, 27000}},
       {"2 nodes hold values the program refuses: it reads them as unknown"}},
      {"a best alternative off the board",
       {{0, 12, 30000}},
       {"node 0: best alternative 30000 is not a square",
        "1 nodes are damaged in their structure: the program refuses the file"}},
      {"a negative best alternative and a value beside it",
       {{3, 12, -7}, {5, 14, -27000}},
       {"node 3: best alternative -7 is not a square",
        "1 nodes are damaged in their structure: the program refuses the file",
        "1 nodes hold values the program refuses"}},
      {"every flag bit set, depth bits included",
       {{4, 16, 0xFFFF}, {6, 16, 0xFFFF}},
       {"node 4: reserved flag bits are set", "node 6: reserved flag bits are set",
        "2 nodes are damaged in their structure: the program refuses the file"}},
      {"every depth bit set, which the program reads", {{7, 16, 0xFC01}}, {"no node holds values the program refuses"}},
  };
  for (const BookDamageCase &damage : cases) {
    SCOPED_TRACE(damage.what);
    std::string bytes = sound_bytes;
    for (const FieldDamage &field : damage.fields) {
      const std::size_t at = 8 + 18 * static_cast<std::size_t>(field.node) + static_cast<std::size_t>(field.offset);
      bytes[at] = static_cast<char>(field.value & 0xFF);
      bytes[at + 1] = static_cast<char>((field.value >> 8) & 0xFF);
    }
    std::ofstream(book, std::ios::binary | std::ios::trunc) << bytes;

    const std::string report = errors(book + " to-text " + path("damaged.txt"), status);
    EXPECT_EQ(status, 0) << report;
    for (const std::string &expected : damage.reports)
      EXPECT_NE(report.find(expected), std::string::npos) << report;
    EXPECT_EQ(file_text(book), bytes);
    const TextDump dump = read_dump(file_text(path("damaged.txt")));
    ASSERT_EQ(dump.nodes.size(), sound.nodes.size());
    std::vector<std::vector<long long>> expected = sound.nodes;
    for (const FieldDamage &field : damage.fields) {
      // Flags are written unsigned, the other fields as signed 16-bit numbers.
      const long long value = field.offset == 16 ? field.value : static_cast<std::int16_t>(field.value);
      expected[static_cast<std::size_t>(field.node)][static_cast<std::size_t>((field.offset - 8) / 2 + 2)] = value;
    }
    EXPECT_EQ(dump.nodes, expected);
  }

  // A header that does not match the records: the header is shown as it stands, the records too.
  std::string bytes = sound_bytes;
  bytes[4] = 11;
  bytes += std::string(5, '\0');
  std::ofstream(book, std::ios::binary | std::ios::trunc) << bytes;
  const std::string report = errors(book + " to-text " + path("damaged.txt"), status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(report.find("it announces 11 nodes but holds 185 bytes of nodes: the program refuses the file"),
            std::string::npos)
      << report;
  const TextDump dump = read_dump(file_text(path("damaged.txt")));
  EXPECT_EQ(dump.header[2], 11);
  EXPECT_EQ(dump.nodes, sound.nodes);
}

TEST_F(BookTool, EngineLogStaysWhereTheToolRuns) {
  std::filesystem::create_directory(path("coefficients"));
  std::filesystem::copy_file(data_ + "/coeffs2.bin", path("coefficients/coeffs2.bin"));
  std::filesystem::create_directory(path("work"));
  const std::string command =
      "cd '" + path("work") + "' && " + BOOK_TOOL + " -C ../coefficients book.bin new >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(path("work/vorna.log")));
  EXPECT_TRUE(std::filesystem::exists(path("work/book.bin")));
  std::vector<std::string> beside_coefficients;
  for (const auto &entry : std::filesystem::directory_iterator(path("coefficients")))
    beside_coefficients.push_back(entry.path().filename().string());
  EXPECT_EQ(beside_coefficients, std::vector<std::string>{"coeffs2.bin"});
}

TEST_F(BookTool, FailuresExitNonZero) {
  const std::string book = path("book.bin");
  ASSERT_EQ(run(book + " new"), 0);
  EXPECT_EQ(run(book + " nonsense"), 2);
  EXPECT_EQ(run(book + " evaluate deep"), 2);
  std::ofstream(path("bad.txt")) << "+d3-e 2\n";
  EXPECT_NE(run(book + " import " + path("bad.txt") + " 100 64 0"), 0);
  EXPECT_NE(run(path("missing.bin") + " statistics"), 0);
  std::ofstream(path("broken.bin")) << "not a book";
  EXPECT_NE(run(path("broken.bin") + " statistics"), 0);
}

}  // namespace
