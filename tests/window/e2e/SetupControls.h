// The set-up panel's controls as a user reaches them: by the place on the screen where the panel
// last reported each of them.
#pragma once

#include <array>

#include "RunningProgram.h"

// Where the control of the id lies on the screen: left, top, width and height. Fails the test
// when the panel reported no such control.
std::array<int, 4> SetupControlArea(const RunningProgram &program, int id);

// Clicks the middle of the control.
void ClickSetupControl(const RunningProgram &program, int id);
