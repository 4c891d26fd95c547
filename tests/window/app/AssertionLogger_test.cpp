// Failed wxWidgets assertions: each reported on a line of its own on the standard error stream,
// where the end-to-end tests find it, instead of a modal box that would stop the program, which
// goes on.
#include "window/AssertionLogger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <wx/debug.h>

namespace {

TEST(AssertionLoggerTest, EveryFailedAssertionIsALineOfItsOwnAndTheProgramGoesOn) {
  InstallAssertionLogger();
  testing::internal::CaptureStderr();
  wxFAIL_MSG("the board lost a square");
  // Reached: the first report did not end the run.
  const int squares = 63;
  wxASSERT_MSG(squares == 64, "the count is off");
  std::istringstream output(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(output, line);)
    lines.push_back(line);

  ASSERT_EQ(lines.size(), 2u);
  for (const std::string &line : lines)
    EXPECT_EQ(line.rfind(ASSERTION_REPORT, 0), 0u) << line;
  EXPECT_NE(lines[0].find("the board lost a square"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("the count is off"), std::string::npos) << lines[1];
}

}  // namespace
