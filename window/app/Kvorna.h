// The application object: start-up and the end of the run.
#pragma once

#include <wx/app.h>

class OthelloProgram;
class OthelloWindow;

class Kvorna : public wxApp {
 public:
  // Fixes the directories, creates the controller and the main window, starts the first game
  // and loads the game file named on the command line.
  bool OnInit() override;
  // Deletes the controller, which ends the engine, once the main window is gone.
  int OnExit() override;

 private:
  OthelloProgram *controller = nullptr;
  // Destroyed by the GUI library once its close has been accepted.
  OthelloWindow *mainWindow = nullptr;
};
