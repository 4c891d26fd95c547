// Failed wxWidgets assertions go to the standard error stream instead of a modal box.
#pragma once

// Debian's wxWidgets shows a failed assertion as a modal box, which stops a user mid-game and
// hangs unattended runs. Installed first thing at start-up. With fatal set (the tests) the process
// aborts after the report, so a test cannot pass over an assertion.
void InstallAssertionLogger(bool fatal);
