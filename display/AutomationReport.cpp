// What the windows tell a program that drives them from outside.
#include "display/AutomationReport.h"

#include <cstdlib>

#include <wx/toplevel.h>

#include "engine/standard_output.h"

bool AutomationReportsWanted() {
  static const bool wanted = std::getenv("GVORNA_AUTOMATION") != nullptr;
  return wanted;
}

void ReportToAutomation(const char *topic, const wxString &text) {
  if (!AutomationReportsWanted())
    return;
  wxString line = text;
  line.Replace("\n", "\\n");
  // On a line of its own, also after a progress line the book left unfinished.
  print_output_line("%s %s", topic, line.utf8_str().data());
}

void ReportPainted(const wxWindow *window) {
  if (!AutomationReportsWanted())
    return;
  if (const auto *top = dynamic_cast<const wxTopLevelWindow *>(
          wxGetTopLevelParent(const_cast<wxWindow *>(window))))
    ReportToAutomation("painted", top->GetTitle());
}
