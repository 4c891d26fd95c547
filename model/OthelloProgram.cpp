// The controller's registration of the main window, its language and its engine call-back.
#include "OthelloProgram.h"

#include "DisplayInterface.h"
#include "ErrorReport.h"

void OthelloProgram::AddOthelloWindow(DisplayInterface *window) {
  othelloWindow = window;
}

const Language *OthelloProgram::GetLanguage() const {
  return othelloWindow != nullptr ? othelloWindow->GetLanguage() : nullptr;
}

bool OthelloProgram::IdleAction() {
  return false;
}

void OthelloProgram::DisplayWarningMessage(const char *text) {
  warning_message("%s", text);
}
