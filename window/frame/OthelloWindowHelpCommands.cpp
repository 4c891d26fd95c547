// The main window's Help menu: the about box and the help page in the desktop's viewer.
#include "window/frame/OthelloWindow.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "display/panels/ScreenFittedText.h"
#include "model/ErrorReport.h"
#include "model/OthelloProgram.h"
#include "model/ProgramGlobals.h"
#include "texts/TextSlot.h"
#include "window/frame/SessionCommandRules.h"

namespace {

// The desktop's opener of files.
constexpr const char *OPENER = "xdg-open";

void WarnNoViewer() {
  if (const Language *language =
          globalProgramPointer != nullptr ? globalProgramPointer->GetLanguage() : nullptr)
    warning_message("%s", language->Text(TXT_NO_HTML_BROWSER).utf8_string().c_str());
}

// The opener runs on its own; when it ends saying that nothing opens the page, the user is told.
class ViewerLaunch : public wxProcess {
 public:
  void OnTerminate(int, int status) override {
    if (status == NO_VIEWER_STATUS)
      WarnNoViewer();
    delete this;
  }
};

// Starts the opener with the page as its one argument, without a shell; false when there is no
// opener or it cannot be started.
bool LaunchViewer(const wxString &page) {
  wxString searchPath;
  wxString opener;
  if (!wxGetEnv("PATH", &searchPath) || !wxFindFileInPath(&opener, searchPath, OPENER))
    return false;
  const wxScopedCharBuffer program = opener.utf8_str();
  const wxScopedCharBuffer argument = page.utf8_str();
  const char *const arguments[] = {program.data(), argument.data(), nullptr};
  auto *launch = new ViewerLaunch;
  if (wxExecute(arguments, wxEXEC_ASYNC, launch) != 0)
    return true;
  delete launch;
  return false;
}

}  // namespace

void OthelloWindow::BindHelpCommands() {
  commands.Add(ID_ABOUT, &OthelloWindow::OnAbout);
  commands.Add(ID_ONLINE_HELP, &OthelloWindow::OnOnlineHelp);
}

void OthelloWindow::OnAbout(wxCommandEvent &) {
  const AboutTexts about = AboutBox(*currentLanguage, wxTheApp->GetVendorName());
  wxMessageDialog box(this, ScreenFittedMessage(about.heading, this), ABOUT_CAPTION,
                      wxOK | wxICON_INFORMATION | wxCENTRE);
  box.SetExtendedMessage(ScreenFittedMessage(about.details, this));
  box.ShowModal();
}

void OthelloWindow::OnOnlineHelp(wxCommandEvent &) {
  const wxString page = HelpPagePath(globalHomeDirectory);
  if (!wxFileExists(page))
    warn_about_file(TXT_CANNOT_OPEN_FOR_READING, page.utf8_string().c_str());
  else if (!LaunchViewer(page))
    WarnNoViewer();
}
