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
