// What the main window tells a program that drives it from outside.
#include "window/frame/AutomationReport.h"

#include <cstdio>
#include <cstdlib>

void ReportToAutomation(const char *topic, const wxString &text) {
  static const bool wanted = std::getenv("GVORNA_AUTOMATION") != nullptr;
  if (!wanted)
    return;
  wxString line = text;
  line.Replace("\n", "\\n");
  std::printf("%s %s\n", topic, line.utf8_str().data());
  std::fflush(stdout);
}
