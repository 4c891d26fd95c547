// The stand-in main window of the side windows' window tests.
#include "SideWindowTest.h"

#include <wx/panel.h>

#include "display/board/OthelloBoardPanel.h"
#include "support/gui/GuiEvents.h"

void RecordingOwner::SleepingAction() { RunPendingEvents(); }

void RecordingOwner::ImportThorGame(const char *moves) {
  imports.push_back(moves);
  if (onImport)
    onImport();
}

void SideWindowTest::SetUp() {
  mainWindow = new wxFrame(nullptr, wxID_ANY, "Gvorna", wxPoint(700, 0), wxSize(500, 500));
  boardPanel = new OthelloBoardPanel(new wxPanel(mainWindow), &owner, wxPoint(0, 0));
  boardPanel->SetRecommendedSize(400);
  ShowWindow(mainWindow);
}

void SideWindowTest::TearDown() {
  // The side windows are the main window's children and go with it.
  mainWindow->Destroy();
  RunPendingEvents();
}

void SideWindowTest::ShowWindow(wxWindow *window) {
  window->Show();
  RunEventsUntil([window] { return window->IsShownOnScreen(); });
  RunPendingEvents();
}
