// Failed wxWidgets assertions: reported on the standard error stream instead of a modal box that
// would stop the program, and ending the run where the tests ask for that.
#include "window/AssertionLogger.h"

#include <gtest/gtest.h>

#include <wx/debug.h>

namespace {

TEST(AssertionLoggerTest, AFailedAssertionIsReportedAndTheProgramGoesOn) {
  InstallAssertionLogger(false);
  testing::internal::CaptureStderr();
  wxFAIL_MSG("the board lost a square");
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("wxWidgets assertion failed"), std::string::npos) << report;
  EXPECT_NE(report.find("the board lost a square"), std::string::npos) << report;
}

TEST(AssertionLoggerTest, UnderTheTestsAFailedAssertionEndsTheRun) {
  EXPECT_DEATH(
      {
        InstallAssertionLogger(true);
        wxFAIL_MSG("the board lost a square");
      },
      "the board lost a square");
}

}  // namespace
