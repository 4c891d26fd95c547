// The application object: start-up and the end of the run.
#include "window/app/Kvorna.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <wx/weakref.h>

#include "display/AutomationReport.h"
#include "display/BoardDisplayServices.h"
#include "display/panels/ScreenFittedText.h"
#include "model/DatabaseListPresenter.h"
#include "model/ErrorReport.h"
#include "model/OthelloProgram.h"
#include "model/ProgramGlobals.h"
#include "model/ProgramInfo.h"
#include "window/AssertionLogger.h"
#include "window/PathText.h"
#include "window/app/CommandLine.h"
#include "window/app/ProgramDirectories.h"
#include "window/dialogs/DatabaseListDialog.h"
#include "window/frame/OthelloWindow.h"

namespace {

constexpr const char *VENDOR_NAME = "Vadrik Quolmbeck & Edvo Prennhult";

// Failure reports as message boxes over the main window: a hand for the fatal ones, after which
// the program ends, an exclamation mark for warnings.
void ShowReportBox(const wxString &message, const wxString &caption, ReportKind kind) {
  ReportToAutomation("message", caption + ": " + message);
  wxWindow *parent = wxTheApp->GetTopWindow();
  if (parent != nullptr && !parent->IsShown())
    parent = nullptr;
  const long icon = kind == ReportKind::Fatal ? wxICON_HAND : wxICON_EXCLAMATION;
  ShowMessageBox(message, caption, wxOK | icon, parent);
}

std::string Environment(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr ? value : "";
}

wxString FromPath(const std::filesystem::path &path) { return wxString::FromUTF8(path.string()); }

// Decides the directories, creates those the program writes to and makes the log directory the
// working directory.
void SetUpDirectories() {
  const std::filesystem::path home = RealProgramDirectory("/proc/self/exe");
  const bool homeWritable = access(home.c_str(), W_OK) == 0;
  const ProgramDirectories directories = ChooseProgramDirectories(home, homeWritable, Environment);
  std::error_code ignored;
  for (const std::filesystem::path &directory :
       {directories.work, directories.settings, directories.learning})
    std::filesystem::create_directories(directory, ignored);
  std::filesystem::current_path(directories.work, ignored);
  globalHomeDirectory = FromPath(directories.home);
  globalSettingsDirectory = FromPath(directories.settings);
  globalLearningDirectory = FromPath(directories.learning);
}

}  // namespace

bool Kvorna::OnInit() {
  InstallAssertionLogger();
  SetReportPresenter(ShowReportBox);
  // Loading a database configuration ends by showing what loaded.
  SetDatabaseListPresenter(PresentDatabaseList);
  // The game model's picture exports are drawn by the board display, and its clock shown there.
  SetDisplayServices(BoardDisplayServices());
  SetVendorName(VENDOR_NAME);
  SetAppName(PROGRAM_TITLE);

  // A game file named relative to where the user started is found after the working directory
  // has changed.
  std::error_code ignored;
  const std::filesystem::path startDirectory = std::filesystem::current_path(ignored);
  SetUpDirectories();

  controller = new OthelloProgram;
  globalProgramPointer = controller;
  mainWindow = new OthelloWindow(this, controller);
  controller->AddOthelloWindow(mainWindow);
  SetTopWindow(mainWindow);
  mainWindow->SetupWindow();
  mainWindow->Show();
  // Loaded once the library runs its event loop, which it starts only after this function: while
  // the program works, the window paints and takes events only through that loop. Loaded here, a
  // forced move's notice came up over a window not yet drawn and both stayed blank until the move
  // was made, and a refusal's box stood off the window's centre, placed before the window was.
  std::vector<std::string> converted;
  for (int i = 1; i < argc; i++)
    converted.push_back(argv[i].utf8_string());
  if (const std::optional<std::string> argument = GameArgument(KeptArguments(), converted)) {
    const wxString game = PathText(ArgumentPath(*argument, startDirectory).string());
    const wxWeakRef<OthelloWindow> window(mainWindow);
    CallAfter([window, game] {
      if (window)
        window->LoadGame(game);
    });
  }
  return true;
}

int Kvorna::OnExit() {
  globalProgramPointer = nullptr;
  delete controller;
  controller = nullptr;
  return wxApp::OnExit();
}
