// The main window: construction, the start of its first session and the layout of its panels.
#include "window/frame/OthelloWindow.h"

#include <wx/app.h>

#include "display/board/OthelloBoardPanel.h"
#include "display/panels/AppIcon.h"
#include "display/panels/OthelloInfoPanel.h"
#include "display/panels/OthelloSetupPanel.h"
#include "display/panels/PanelIds.h"
#include "display/panels/SideToMovePanel.h"
#include "display/panels/OthelloStatusBar.h"
#include "display/renderer/Renderer.h"
#include "model/OthelloProgram.h"
#include "model/ProgramInfo.h"
#include "model/ThorData.h"
#include "window/frame/AutomationReport.h"
#include "window/frame/FrameLayout.h"

namespace {

// Where the frame first appears, and its size until the settings give the user's.
const wxPoint FIRST_POSITION(100, 100);
const wxSize FIRST_SIZE(760, 590);
// Where the panels start; the first layout moves them.
const wxPoint BOARD_START(10, 40);
const wxPoint COLUMN_START(500, 40);
constexpr int SIDE_TO_MOVE_START_WIDTH = 100;

// The centre of a window's rectangle in screen coordinates.
wxPoint ScreenCentre(const wxWindow *window, const wxRect &rectangle) {
  return window->ClientToScreen(rectangle.GetPosition() + rectangle.GetSize() / 2);
}

}  // namespace

OthelloWindow::OthelloWindow(wxApp *application_, OthelloProgram *controller_)
    : wxFrame(nullptr, wxID_ANY, PROGRAM_TITLE, FIRST_POSITION, FIRST_SIZE),
      application(application_),
      controller(controller_),
      destroyTimer(this) {
  SetAppIcon(this);
  statusBar = new OthelloStatusBar(this);
  SetStatusBar(statusBar);
  CreateCommandSurface();
  // The textures are read now: a missing one ends the program before anything is shown.
  theRenderer = new Renderer(currentLanguage);
  thorData = new ThorData(this);
  boardPanel = new OthelloBoardPanel(this, this, BOARD_START);
  infoPanel = new OthelloInfoPanel(this, this, boardPanel, COLUMN_START);
  setupPanel = new OthelloSetupPanel(this, this, COLUMN_START);
  sideToMovePanel = new SideToMovePanel(this, COLUMN_START, SIDE_TO_MOVE_START_WIDTH);
  // It sits right below the information panel: no bevel on top.
  sideToMovePanel->SetFrameStyle(FRAME_LEFT | FRAME_RIGHT | FRAME_BOTTOM);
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
  // Where the board lies on the screen is known once the frame is shown.
  Bind(wxEVT_SHOW, [this](wxShowEvent &event) {
    event.Skip();
    ReportPlaces();
  });
  Bind(wxEVT_MOTION, &OthelloWindow::OnMouseMove, this);
  Bind(wxEVT_CLOSE_WINDOW, &OthelloWindow::OnCloseWindow, this);
  Bind(wxEVT_CHAR_HOOK, &OthelloWindow::OnCharHook, this);
  Bind(wxEVT_BUTTON, &OthelloWindow::OnStartButton, this, ID_START_BUTTON);
  Bind(wxEVT_TIMER, &OthelloWindow::OnDestroyTimer, this, destroyTimer.GetId());
}

void OthelloWindow::SetupWindow() {
  setupPanel->Hide();
  infoPanel->Hide();
  InitializeSettings();
  controller->InitGameSession();
  boardPanel->SetFocus();
}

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
  GetPosition(&options.geometry.x, &options.geometry.y);
  GetSize(&options.geometry.width, &options.geometry.height);
}

void OthelloWindow::LayOut() {
  const wxSize client = GetClientSize();
  const int infoWidth = infoPanel->GetSize().GetWidth();
  const BoardArea board = LayOutBoard(client.GetWidth(), client.GetHeight(), infoWidth,
                                      setupPanel->GetSize().GetWidth(), fullScreen);
  boardPanel->Move(board.x, board.y);
  boardPanel->SetRecommendedSize(board.side);
  sideToMovePanel->SetSquareSize(boardPanel->GetSquareSize());
  sideToMovePanel->SetWidth(infoWidth);
  const ColumnPlace column = LayOutColumn(board, boardPanel->GetSize().GetHeight(), verboseSideToMove,
                                          sideToMovePanel->GetSize().GetHeight());
  infoPanel->SetSize(column.x, board.y, infoWidth, column.infoHeight);
  sideToMovePanel->Move(column.x, column.sideToMoveY);
  setupPanel->Move(column.x, board.y);
  statusBar->AdjustLayout();
  infoPanel->Refresh();
  ReportPlaces();
}

void OthelloWindow::ReportPlaces() {
  const wxRect a1 = boardPanel->GetSquareRect(SquareType(1, 1));
  const wxRect b1 = boardPanel->GetSquareRect(SquareType(1, 2));
  const wxPoint centre = ScreenCentre(boardPanel, a1);
  ReportToAutomation("board", wxString::Format("%d %d %d", centre.x, centre.y, b1.x - a1.x));
  if (!startButtonShown)
    return;
  if (const wxWindow *start = FindWindow(ID_START_BUTTON)) {
    const wxPoint button = ScreenCentre(start, start->GetClientRect());
    ReportToAutomation("start", wxString::Format("%d %d", button.x, button.y));
  }
}

void OthelloWindow::OnMouseMove(wxMouseEvent &event) {
  event.Skip();
  // Without a window manager's title bar, touching the screen's top or left edge leaves full
  // screen.
  if (fullScreen && (event.GetX() == 0 || event.GetY() == 0))
    LeaveFullScreen();
}
