// What the windows tell a program that drives them from outside.
#include "display/AutomationReport.h"

#include <cstdio>
#include <cstdlib>

#include <wx/toplevel.h>

namespace {

bool Wanted() {
  static const bool wanted = std::getenv("GVORNA_AUTOMATION") != nullptr;
  return wanted;
}

}  // namespace

void ReportToAutomation(const char *topic, const wxString &text) {
  if (!Wanted())
    return;
  wxString line = text;
  line.Replace("\n", "\\n");
  std::printf("%s %s\n", topic, line.utf8_str().data());
  std::fflush(stdout);
}

void ReportPainted(const wxWindow *window) {
  if (!Wanted())
    return;
  if (const auto *top = dynamic_cast<const wxTopLevelWindow *>(
          wxGetTopLevelParent(const_cast<wxWindow *>(window))))
    ReportToAutomation("painted", top->GetTitle());
}
