// Failed wxWidgets assertions reported on standard error.
#include "window/AssertionLogger.h"

#include <cstdio>
#include <cstdlib>

#include <wx/debug.h>
#include <wx/string.h>

namespace {

bool assertionsFatal = false;

void LogAssertion(const wxString &file, int line, const wxString &function,
                  const wxString &condition, const wxString &message) {
  std::fprintf(stderr, "wxWidgets assertion failed: %s:%d in %s: %s %s\n", file.utf8_str().data(),
               line, function.utf8_str().data(), condition.utf8_str().data(),
               message.utf8_str().data());
  if (assertionsFatal)
    std::abort();
}

}  // namespace

void InstallAssertionLogger(bool fatal) {
  assertionsFatal = fatal;
  wxSetAssertHandler(LogAssertion);
}
