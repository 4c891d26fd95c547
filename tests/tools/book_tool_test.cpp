// The book tool from the command line, as a book-building pipeline runs it: a new book, a game
// list imported and evaluated, lines exported; faulty input ends with a non-zero status.
#include <gtest/gtest.h>

#include <sys/wait.h>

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

// The text dump shows the values a damaged file holds, though the program forgets them on reading,
// and counts the nodes that hold them; the book file itself stays as it was.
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

  // A stopped search's value stored as node 1's alternative score and node 2's two values.
  std::string bytes = file_text(book);
  const auto put = [&bytes](int node, int field_offset, int value) {
    const std::size_t at = 8 + 18 * static_cast<std::size_t>(node) + static_cast<std::size_t>(field_offset);
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
  };
  put(1, 14, 27000);
  put(2, 8, 27000);
  put(2, 10, 27000);
  std::ofstream(book, std::ios::binary) << bytes;

  const std::string report = errors(book + " to-text " + path("damaged.txt"), status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(report.find("2 nodes hold values the program refuses"), std::string::npos) << report;
  EXPECT_EQ(file_text(book), bytes);
  std::istringstream text(file_text(path("damaged.txt")));
  std::vector<std::vector<long long>> nodes;
  long long header[3];
  ASSERT_TRUE(text >> header[0] >> header[1] >> header[2]);
  ASSERT_EQ(header[2], 10);
  for (std::vector<long long> fields(7);
       text >> fields[0] >> fields[1] >> fields[2] >> fields[3] >> fields[4] >> fields[5] >> fields[6];)
    nodes.push_back(fields);
  ASSERT_EQ(nodes.size(), 10u);
  EXPECT_EQ(nodes[1][5], 27000);
  EXPECT_EQ(nodes[2][2], 27000);
  EXPECT_EQ(nodes[2][3], 27000);
  // The rest is the sound book's dump.
  std::istringstream sound(file_text(path("sound.txt")));
  ASSERT_TRUE(sound >> header[0] >> header[1] >> header[2]);
  for (std::size_t i = 0; i < nodes.size(); i++)
    for (std::size_t field = 0; field < 7; field++) {
      long long value = 0;
      ASSERT_TRUE(sound >> value);
      const bool damaged = (i == 1 && field == 5) || (i == 2 && (field == 2 || field == 3));
      if (!damaged) {
        EXPECT_EQ(nodes[i][field], value) << i << " " << field;
      }
    }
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
