// The set-up panel's controls as a user reaches them.
#include "SetupControls.h"

#include <gtest/gtest.h>

#include <sstream>

std::array<int, 4> SetupControlArea(const RunningProgram &program, int id) {
  EXPECT_TRUE(program.WaitForReport("setup", ""));
  const std::vector<std::string> reports = program.Reports("setup");
  // Only the panel's latest report counts; with none, the empty stream ends the loop at once and
  // the test fails below.
  std::istringstream places(reports.empty() ? "" : reports.back());
  std::array<int, 4> area{};
  // Each entry is five numbers: the control's id, then left, top, width and height.
  for (int control = 0; places >> control >> area[0] >> area[1] >> area[2] >> area[3];)
    if (control == id)
      return area;
  ADD_FAILURE() << "the set-up panel reported no control " << id;
  return {};
}

void ClickSetupControl(const RunningProgram &program, int id) {
  const auto [left, top, width, height] = SetupControlArea(program, id);
  // Width 31 from left 10 gives x 25, since the half rounds down.
  program.Click(left + width / 2, top + height / 2);
}
