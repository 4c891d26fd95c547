// Failed wxWidgets assertions go to the standard error stream instead of a modal box.
#pragma once

// How every report begins, on a line of its own: what a program watching the standard error
// stream, such as the end-to-end tests, looks for.
inline constexpr char ASSERTION_REPORT[] = "wxWidgets assertion failed";

// Debian's wxWidgets shows a failed assertion as a modal box, which stops a user mid-game and
// hangs unattended runs. Installed first thing at start-up; the program goes on after the report.
void InstallAssertionLogger();
