// Commands as the README and a new user run them: the long fuzz run documented in the README from a
// fresh checkout, the verdict line of scripts/test, the fuzz script's build output, the book
// build's settings check, and the benchmarks' usage.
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

std::string text_of(const std::filesystem::path &file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::string last_line(const std::string &text) {
  const std::size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos)
    return "";
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

struct CommandResult {
  int status;
  std::string output;  // standard output and standard error together
};

// Runs a shell command in the directory.
CommandResult run_in(const std::filesystem::path &directory, const std::string &command) {
  const std::string output = (directory / "command-output.txt").string();
  const std::string line = "cd '" + directory.string() + "' && (" + command + ") >'" + output + "' 2>&1";
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text_of(output)};
}

// A checkout holding the named scripts of the source tree, and stubs in their place for the others:
// each stub prints its name and arguments and exits with the status in STUB_<NAME> (0 by default).
class ScriptCheckout : public ::testing::Test {
 protected:
  void SetUp() override {
    const char *source = std::getenv("GVORNA_SOURCE_DIR");
    if (source == nullptr)
      GTEST_SKIP() << "GVORNA_SOURCE_DIR is not set";
    source_ = source;
    std::filesystem::create_directories(root() / "scripts");
    std::filesystem::create_directories(root() / "stubs");
  }

  std::filesystem::path root() const { return scratch_.root(); }

  void copy_script(const std::string &name) {
    std::filesystem::copy_file(source_ / "scripts" / name, root() / "scripts" / name);
  }

  // A stub script at the path under the checkout (a program on PATH when in stubs/).
  void stub(const std::string &path, const std::string &name) {
    const std::filesystem::path file = root() / path;
    std::ofstream(file) << "#!/bin/sh\necho \"" << name << " $*\"\nexit ${STUB_" << name << ":-0}\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }

  CommandResult run(const std::string &command) const {
    return run_in(root(), "PATH='" + (root() / "stubs").string() + "':$PATH " + command);
  }

  std::filesystem::path source_;
  ScratchDirectory scratch_;
};

TEST_F(ScriptCheckout, TestScriptEndsWithOneVerdictLine) {
  copy_script("test");
  stub("scripts/install-deps", "INSTALL");
  stub("scripts/format", "FORMAT");
  stub("scripts/build", "BUILD");
  stub("scripts/fuzz", "FUZZ");
  stub("stubs/ctest", "CTEST");
  const struct {
    const char *failing;  // the stub that fails, if any
    int status;
    const char *verdict;
  } cases[] = {
      {"", 0, "scripts/test: passed"},
      // The tests and the clean clone's build and game are two runs of ctest.
      {"STUB_CTEST=1", 1, "scripts/test: FAILED: tests newcomer"},
      {"STUB_BUILD=2", 1, "scripts/test: FAILED: build"},
      {"STUB_FUZZ=1", 1, "scripts/test: FAILED: fuzzing"},
      {"STUB_CTEST=1 STUB_FUZZ=1", 1, "scripts/test: FAILED: tests newcomer fuzzing"},
      {"STUB_INSTALL=1", 1, "scripts/test: FAILED: installing the packages"},
      // A file out of the house style fails the run, and everything else still runs.
      {"STUB_FORMAT=1 STUB_FUZZ=1", 1, "scripts/test: FAILED: style fuzzing"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.failing);
    const CommandResult result = run(std::string(c.failing) + " scripts/test");
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(last_line(result.output), c.verdict) << result.output;
  }
  // A failed build runs no tests, and the fuzz step runs whatever came before.
  const CommandResult failed_build = run("STUB_BUILD=2 scripts/test");
  EXPECT_EQ(failed_build.output.find("CTEST"), std::string::npos);
  EXPECT_NE(failed_build.output.find("FUZZ --total 60"), std::string::npos);
}

TEST_F(ScriptCheckout, FuzzScriptShowsItsBuildOutput) {
  copy_script("fuzz");
  std::ofstream(root() / "scripts/build")
      << "#!/bin/sh\necho \"warning: unused variable 'x' [-Wunused-variable]\"\nexit 1\n";
  std::filesystem::permissions(root() / "scripts/build", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  const CommandResult result = run("scripts/fuzz kvn");
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.output.find("warning: unused variable 'x'"), std::string::npos) << result.output;
}

TEST_F(ScriptCheckout, ReadmeLongFuzzRunWorksAsWrittenInAFreshCheckout) {
  // The README's command, found by the file it writes; the checkout has no build/ directory yet.
  std::istringstream readme(text_of(source_ / "README.md"));
  std::string command;
  for (std::string line; std::getline(readme, line);)
    if (line.find("long-run.txt") != std::string::npos && line.find("scripts/fuzz") != std::string::npos)
      command = line.substr(line.find_first_not_of(' '));
  ASSERT_FALSE(command.empty()) << "no long fuzz run in the README";
  stub("scripts/fuzz", "FUZZ");
  ASSERT_FALSE(std::filesystem::exists(root() / "build"));
  const CommandResult result = run(command + " wait");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(text_of(root() / "build/fuzz/long-run.txt").find("FUZZ --runs 1000000"), std::string::npos);
}

// The book build records its settings in the work directory: a rerun with the same settings goes
// on, one with others is refused before anything is built or imported.
TEST_F(ScriptCheckout, BookBuildRefusesAWorkDirectoryOfOtherSettings) {
  copy_script("build-book");
  stub("stubs/cmake", "CMAKE");
  stub("stubs/nproc", "NPROC");
  std::filesystem::create_directories(root() / "work/import");
  std::ofstream(root() / "work/games.txt") << "";
  const CommandResult first = run("BOOK_GAMES=10 STUB_CMAKE=3 scripts/build-book work");
  EXPECT_EQ(first.status, 3) << first.output;  // past the check, the stubbed build fails
  EXPECT_EQ(text_of(root() / "work/settings"),
            "games 10, lines cut at 16 empty squares, alternatives searched to depth 12\n");
  const CommandResult other = run("BOOK_GAMES=20 scripts/build-book work");
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.output.find("build-book: work holds a build with other settings (games 10,"), std::string::npos)
      << other.output;
  EXPECT_EQ(other.output.find("CMAKE"), std::string::npos) << other.output;
  const CommandResult same = run("BOOK_GAMES=10 STUB_CMAKE=3 scripts/build-book work");
  EXPECT_EQ(same.status, 3) << same.output;
}

TEST(BenchmarkUsage, HelpPrintsTheUsageAndSucceeds) {
  const struct {
    const char *program;
    const char *usage;
  } cases[] = {
      {ENGINE_BENCH, "usage: engine_bench [options] midgame|endgame|wld [POSITION_FILE]\n"},
      {THOR_BENCH, "usage: thor_bench [FOLDER [POSITIONS_FILE]]\n"},
  };
  ScratchDirectory scratch;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.program);
    const CommandResult help = run_in(scratch.root(), std::string(c.program) + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind(c.usage, 0), 0u) << help.output;
    const CommandResult wrong = run_in(scratch.root(), std::string(c.program) + " --no-such-option 1 2 3");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.output.find("usage:"), std::string::npos) << wrong.output;
  }
}

}  // namespace
