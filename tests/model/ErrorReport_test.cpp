// Failure reports: caption language, the error log, the message limit and the end of the program.
#include "model/ErrorReport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/OthelloProgram.h"
#include "model/ProgramGlobals.h"

namespace {

struct Shown {
  wxString message;
  wxString caption;
  ReportKind kind;
};

std::vector<Shown> shown;

void record(const wxString &message, const wxString &caption, ReportKind kind) {
  shown.push_back({message, caption, kind});
}

// Each test runs in a fresh working directory so that "error.log" starts absent.
class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_directory = std::filesystem::current_path();
    directory = std::filesystem::temp_directory_path() /
                ("gvorna-error-report-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory);
    std::filesystem::current_path(directory);
    shown.clear();
    SetReportPresenter(record);
  }

  void TearDown() override {
    SetReportPresenter(nullptr);
    globalProgramPointer = nullptr;
    std::filesystem::current_path(previous_directory);
    std::filesystem::remove_all(directory);
  }

  static std::string error_log() {
    std::ifstream log("error.log", std::ios::binary);
    std::stringstream contents;
    contents << log.rdbuf();
    return contents.str();
  }

  std::filesystem::path previous_directory;
  std::filesystem::path directory;
};

TEST_F(ErrorReportTest, WarningsUseEnglishUntilAWindowIsRegistered) {
  OthelloProgram program;
  globalProgramPointer = &program;
  warning_message("Cannot open %s", "games.kvn");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Gvorna: Warning");
  EXPECT_EQ(shown[0].message, "Cannot open games.kvn");
  EXPECT_EQ(shown[0].kind, ReportKind::Warning);
}

TEST_F(ErrorReportTest, WarningsAccumulateInTheLogWithoutSeparators) {
  warning_message("first");
  warning_message("second %d\n", 2);
  EXPECT_EQ(error_log(), "firstsecond 2\n");
}

TEST_F(ErrorReportTest, LongMessagesAreCutTo10239Characters) {
  const std::string long_text(20000, 'x');
  warning_message("%s", long_text.c_str());
  EXPECT_EQ(error_log().size(), 10239u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message.length(), 10239u);
}

TEST_F(ErrorReportTest, NonUtf8MessagesAreStillShown) {
  warning_message("caf\xe9");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, wxString::FromUTF8("caf\xc3\xa9"));
}

TEST_F(ErrorReportTest, FatalErrorIsLoggedShownAndEndsTheProgram) {
  SetReportPresenter(nullptr);  // the death test's child reports on standard error
  EXPECT_EXIT(fatal_error("%s %d\n", "Memory allocation failure when allocating", 64),
              ::testing::ExitedWithCode(1), "Gvorna: Fatal error\nMemory allocation failure when allocating 64");
  EXPECT_EQ(error_log(), "Memory allocation failure when allocating 64\n");
}

}  // namespace
