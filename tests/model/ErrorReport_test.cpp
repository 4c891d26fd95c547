// Failure reports: caption language, the error log, the message limit and the end of the program.
#include "model/ErrorReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/OthelloProgram.h"
#include "model/ProgramGlobals.h"
#include "support/ScratchDirectory.h"
#include "texts/English.h"
#include "texts/TextSlot.h"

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
    shown.clear();
    SetReportPresenter(record);
  }

  void TearDown() override {
    SetReportPresenter(nullptr);
    globalProgramPointer = nullptr;
  }

  std::string error_log() const { return directory.read("error.log"); }

  ScratchDirectory directory{ScratchDirectory::WorkIn::Yes};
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

// The log holds one entry a line: the lines a box shows one under another are joined by a space.
TEST_F(ErrorReportTest, EachReportIsOneLineOfTheLog) {
  const std::string corrupt(English().Text(TXT_SETTINGS_FILE_CORRUPT).utf8_str());
  warning_message("first");
  warning_message("second %d\n", 2);
  warning_message("%s", "");
  warning_message("%s", corrupt.c_str());
  warning_message("two\r\n\nlines\n");
  note_in_error_log("noted\nby the program\n");
  EXPECT_EQ(error_log(),
            "first\nsecond 2\n\nThe file kvorna.ini was corrupt. Default values will be used.\ntwo lines\n"
            "noted by the program\n");
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[3].message, "The file kvorna.ini was corrupt.\nDefault values will be used.\n");
}

TEST_F(ErrorReportTest, LongMessagesAreCutTo10239Characters) {
  const std::string long_text(20000, 'x');
  warning_message("%s", long_text.c_str());
  EXPECT_EQ(error_log(), std::string(10239, 'x') + "\n");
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
  EXPECT_EXIT(fatal_error("%s %d\n", "Memory allocation failure when allocating", 64), ::testing::ExitedWithCode(1),
              "Gvorna: Fatal error\nMemory allocation failure when allocating 64");
  EXPECT_EQ(error_log(), "Memory allocation failure when allocating 64\n");
}

}  // namespace
