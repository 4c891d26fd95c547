// Failed wxWidgets assertions reported on standard error.
#include "window/AssertionLogger.h"

#include <cstdio>

#include <wx/debug.h>
#include <wx/string.h>

namespace {

// Prints one line for each failed assertion, beginning with ASSERTION_REPORT, with the text
// converted to UTF-8.
void LogAssertion(const wxString &file, int line, const wxString &function,
                  const wxString &condition, const wxString &message) {
  std::fprintf(stderr, "%s: %s:%d in %s: %s %s\n", ASSERTION_REPORT, file.utf8_str().data(), line,
               function.utf8_str().data(), condition.utf8_str().data(), message.utf8_str().data());
}

}  // namespace

// Replaces the current handler for the rest of the run.
void InstallAssertionLogger() { wxSetAssertHandler(LogAssertion); }
