// The main window: construction, the start of its first session and the layout of its panels.
#include "window/frame/OthelloWindow.h"

#include <wx/app.h>
#include <wx/settings.h>

#include "display/panels/AppIcon.h"
#include "display/panels/OthelloStatusBar.h"
#include "display/renderer/Renderer.h"
#include "model/OthelloProgram.h"
#include "model/ProgramInfo.h"
#include "model/ThorData.h"
#include "window/frame/FrameLayout.h"

namespace {

// Where the frame first appears, and its size until the settings give the user's.
const wxPoint FIRST_POSITION(100, 100);
const wxSize FIRST_SIZE(760, 590);

}  // namespace

OthelloWindow::OthelloWindow(wxApp *application_, OthelloProgram *controller_)
    : wxFrame(nullptr, wxID_ANY, PROGRAM_TITLE, FIRST_POSITION, FIRST_SIZE),
      application(application_),
      controller(controller_),
      destroyTimer(this) {
  SetAppIcon(this);
  statusBar = new OthelloStatusBar(this);
  SetStatusBar(statusBar);
  // The textures are read now: a missing one ends the program before anything is shown.
  theRenderer = new Renderer(currentLanguage);
  thorData = new ThorData(this);
  readiness = READY;
  BindEvents();
  constructing = false;
  LayOut();
}

OthelloWindow::~OthelloWindow() {
  // The panels and side windows use the database model and the renderer: they go first.
  DestroyChildren();
  delete thorData;
  delete theRenderer;
  theRenderer = nullptr;
}

void OthelloWindow::BindEvents() {
  Bind(wxEVT_SIZE, &OthelloWindow::OnSize, this);
  Bind(wxEVT_MOVE, &OthelloWindow::OnMove, this);
  Bind(wxEVT_MOTION, &OthelloWindow::OnMouseMove, this);
  Bind(wxEVT_CLOSE_WINDOW, &OthelloWindow::OnCloseWindow, this);
  Bind(wxEVT_TIMER, &OthelloWindow::OnDestroyTimer, this, destroyTimer.GetId());
}

void OthelloWindow::SetupWindow() { controller->InitGameSession(); }

void OthelloWindow::LoadGame(const wxString &path) { controller->LoadGame(path.utf8_str().data()); }

void OthelloWindow::OnSize(wxSizeEvent &) {
  // Not skipped: the frame's own handler would stretch a lone child over the client area.
  if (constructing)
    return;
  RememberGeometry();
  LayOut();
}

void OthelloWindow::OnMove(wxMoveEvent &event) {
  RememberGeometry();
  event.Skip();
}

void OthelloWindow::RememberGeometry() {
  if (IsMaximized() || IsFullScreen() || IsIconized())
    return;
  GetPosition(&frameX, &frameY);
  GetSize(&frameWidth, &frameHeight);
}

void OthelloWindow::LayOut() { statusBar->AdjustLayout(); }

void OthelloWindow::OnMouseMove(wxMouseEvent &event) {
  event.Skip();
  // Without a window manager's title bar, touching the screen's top or left edge leaves full
  // screen.
  if (!fullScreen || (event.GetX() != 0 && event.GetY() != 0))
    return;
  fullScreen = false;
  ShowFullScreen(false);
  Maximize(false);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
  Refresh();
}
