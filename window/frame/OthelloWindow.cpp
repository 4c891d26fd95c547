// The main window: construction, the start of its first session and the layout of its panels.
#include "window/frame/OthelloWindow.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "display/AutomationReport.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/panels/AppIcon.h"
#include "display/panels/OthelloInfoPanel.h"
#include "display/panels/OthelloSetupPanel.h"
#include "display/panels/OthelloStatusBar.h"
#include "display/panels/PanelIds.h"
#include "display/panels/SideToMovePanel.h"
#include "display/renderer/Renderer.h"
#include "model/OthelloProgram.h"
#include "model/ProgramInfo.h"
#include "model/ThorData.h"
#include "window/PathText.h"
#include "window/commands/BarWidths.h"
#include "window/commands/CommandId.h"
#include "window/commands/ToolBarReach.h"
#include "window/frame/FrameLayout.h"
#include "window/frame/FrameShowing.h"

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
  statusBar = new OthelloStatusBar(this, currentLanguage);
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
  BindEvents();
  constructing = false;
  LayOut();
}

OthelloWindow::~OthelloWindow() {
  fullScreenWatch.reset();
  // The panels and side windows use the database model and the renderer: they go first.
  DestroyChildren();
  delete thorData;
  delete theRenderer;
  theRenderer = nullptr;
}

void OthelloWindow::BindEvents() {
  Bind(wxEVT_SIZE, &OthelloWindow::OnSize, this);
  Bind(wxEVT_MOVE, &OthelloWindow::OnMove, this);
  Bind(wxEVT_SHOW, &OthelloWindow::OnShown, this);
  Bind(wxEVT_CLOSE_WINDOW, &OthelloWindow::OnCloseWindow, this);
  Bind(wxEVT_IDLE, &OthelloWindow::OnIdle, this);
  Bind(wxEVT_CHAR_HOOK, &OthelloWindow::OnCharHook, this);
  Bind(wxEVT_MENU_OPEN, &OthelloWindow::OnMenuOpen, this);
  Bind(wxEVT_MENU_CLOSE, &OthelloWindow::OnMenuClose, this);
  // The board's key commands, which the char hook runs.
  Bind(wxEVT_MENU, &OthelloWindow::OnNothing, this, ID_NOTHING);
  Bind(wxEVT_MENU, &OthelloWindow::OnSpacePressed, this, ID_KEY_SPACE);
  Bind(wxEVT_MENU, &OthelloWindow::OnBPressed, this, ID_KEY_B);
  Bind(wxEVT_MENU, &OthelloWindow::OnWPressed, this, ID_KEY_W);
  Bind(wxEVT_MENU, &OthelloWindow::OnArrowPressed, this, ID_KEY_UP, ID_KEY_LEFT);
  // A held key repeats without a release in between; its release goes to the focused window, the
  // board for the arrow keys.
  boardPanel->Bind(wxEVT_KEY_UP, &OthelloWindow::OnBoardKeyUp, this);
  boardPanel->Bind(wxEVT_KILL_FOCUS, &OthelloWindow::OnBoardFocusLost, this);
  Bind(wxEVT_BUTTON, &OthelloWindow::OnStartButton, this, ID_START_BUTTON);
  Bind(wxEVT_TIMER, &OthelloWindow::OnDestroyTimer, this, destroyTimer.GetId());
  toolBar->Bind(wxEVT_SIZE, &OthelloWindow::OnToolBarSize, this);
  // A window manager that puts the frame into its decorations moves the board on the screen
  // without a move or size event of the frame's own.
  WhenPlacedOnScreen(*this, [this] { ReportNewPlace(); });
}

void OthelloWindow::SetupWindow() {
  setupPanel->Hide();
  infoPanel->Hide();
  InitializeSettings();
  controller->InitGameSession();
  boardPanel->SetFocus();
  // Last before the frame is shown: the settings have given it its size.
  LayOutFirstAtLeastSize(*this);
}

void OthelloWindow::LoadGame(const wxString &path) {
  controller->LoadGame(PathBytes(path).c_str());
}

void OthelloWindow::OnSize(wxSizeEvent &) {
  // Not skipped: the frame's own handler would stretch a lone child over the client area.
  if (constructing || AskAgainForOuterSize())
    return;
  RememberGeometry();
  LayOut();
  if (placedOnScreen && !sizeRestored)
    CallAfter([this] { StartKeepingLeastSize(); });
}

void OthelloWindow::OnToolBarSize(wxSizeEvent &event) {
  event.Skip();
  // The bar places its buttons once it has handled its new size.
  CallAfter([this] {
    const ToolsInReach reach = ToolBarReach(toolBar);
    ReportToAutomation("tools", wxString::Format("%d %d", reach.shown, reach.count));
  });
}

void OthelloWindow::OnMove(wxMoveEvent &event) {
  RememberGeometry();
  event.Skip();
}

void OthelloWindow::OnShown(wxShowEvent &event) {
  event.Skip();
  if (event.IsShown() && !placedOnScreen) {
    placedOnScreen = true;
    MoveToSavedPlace();
    // A least size given before the frame is on the screen would shrink it to that size.
    CallAfter([this] { StartKeepingLeastSize(); });
  }
  // Where the board lies on the screen is known once the frame is shown.
  ReportPlaces();
}

void OthelloWindow::MoveToSavedPlace() {
  // A window manager places a new frame as it likes, whatever place the frame was given before it
  // was shown: once shown, the frame asks for its saved place again. The library skips a move to
  // where it believes the frame already is, so the request goes by a neighbouring point.
  const wxPoint place(options.geometry.x, options.geometry.y);
  if (place.x == wxDefaultCoord || place.y == wxDefaultCoord)
    return;
  Move(place + wxPoint(1, 0));
  Move(place);
}

void OthelloWindow::StartKeepingLeastSize() {
  if (sizeRestored || !placedOnScreen)
    return;
  // A slow window manager leaves a new frame a moment at the size it was made at, a pixel or two,
  // and a least size set then would bring the frame down to that size: the next size does.
  const wxSize client = GetClientSize();
  if (client.x <= 2 || client.y <= 2)
    return;
  sizeRestored = true;
  KeepLeastSize();
  // The layout report tells the least size: a frame already at that size has no size event to
  // report it.
  ReportPlacesRepainted();
}

void OthelloWindow::GiveOuterSize(int x, int y, int width, int height) {
  outerSizeGiven = true;
  SetSize(x, y, width, height);
}

bool OthelloWindow::AskAgainForOuterSize() {
  // The library waits a second for the window manager to tell a new frame's decorations before it
  // shows the frame; told later, they grow the frame around its client area, and the size saved at
  // the end would come back that much bigger at every start.
  const FrameSizes before = std::exchange(
      lastSizes, {{GetSize().x, GetSize().y}, {GetClientSize().x, GetClientSize().y}});
  if (!outerSizeGiven || !InOwnGeometry())
    return false;
  const std::optional<ClientArea> size = OuterSizeToAskAgain(before, lastSizes);
  // Asked once GTK has handled the size it reports here, unless another size came meanwhile: asked
  // from inside its handling, GTK at times kept the grown size on the screen while the library took
  // the asked one for granted.
  if (size)
    CallAfter([this, asked = *size, grown = lastSizes] {
      if (lastSizes == grown)
        SetSize(asked.width, asked.height);
    });
  return size.has_value();
}

bool OthelloWindow::InOwnGeometry() const {
  return !IsMaximized() && !IsFullScreen() && !IsIconized();
}

void OthelloWindow::RememberGeometry() {
  if (!InOwnGeometry())
    return;
  GetPosition(&options.geometry.x, &options.geometry.y);
  GetSize(&options.geometry.width, &options.geometry.height);
}

int OthelloWindow::ColumnWidth() const {
  return std::max(infoPanel->GetBestWidth(), setupPanel->GetFittingSize().x);
}

int OthelloWindow::ColumnLeastHeight() const {
  return setupPanel->IsShown() ? setupPanel->GetFittingSize().y : infoPanel->GetMinSize().y;
}

void OthelloWindow::LayOut() {
  const wxSize client = GetClientSize();
  const int columnWidth = ColumnWidth();
  const BoardArea board =
      LayOutBoard(client.GetWidth(), client.GetHeight(), columnWidth, fullScreen);
  boardPanel->Move(board.x, board.y);
  boardPanel->SetRecommendedSize(board.side);
  sideToMovePanel->SetSquareSize(boardPanel->GetSquareSize());
  sideToMovePanel->SetWidth(columnWidth);
  const int boardHeight = boardPanel->GetSize().GetHeight();
  const bool sideToMoveShown = SideToMoveShown();
  const ColumnPlace column =
      LayOutColumn(board, boardHeight, sideToMoveShown, sideToMovePanel->GetSize().GetHeight());
  // The side-to-move panel closes the column below the information panel.
  const long infoFrame = sideToMoveShown ? FRAME_LEFT | FRAME_RIGHT | FRAME_TOP : FRAME_ALL;
  if (infoPanel->GetFrameStyle() != infoFrame)
    infoPanel->SetFrameStyle(infoFrame);
  infoPanel->SetSize(column.x, board.y, columnWidth, column.infoHeight);
  sideToMovePanel->Move(column.x, column.sideToMoveY);
  // The set-up panel in the same place keeps its own size.
  setupPanel->SetSize(wxRect(wxPoint(column.x, board.y), setupPanel->GetFittingSize()));
  statusBar->AdjustLayout();
  infoPanel->Refresh();
  KeepLeastSize();
  ReportPlaces();
}

void OthelloWindow::KeepLeastSize() {
  if (!sizeRestored)
    return;
  const int square = sideToMovePanel->GetSquareSize();
  const ClientArea least = LeastClientArea(
      {NaturalWidth(GetMenuBar()), NaturalWidth(toolBar), statusBar->GetLeastWidth(), ColumnWidth(),
       ColumnLeastHeight(), SideToMoveShown(), sideToMovePanel->GetSize().y - square,
       !setupPanel->IsShown()});
  leastClientSize = wxSize(least.width, least.height);
  // The frame's edges, menu bar, tool bar and status bar around the client area are known only
  // once the frame is on the screen: its least size follows them.
  // The window manager holds the frame at that size or more; the frame's own size is never set
  // here, as its client size is not to be trusted before the frame is on the screen.
  const wxSize frameLeast = ClientToWindowSize(leastClientSize);
  if (frameLeast != GetMinSize())
    SetMinSize(frameLeast);
}

bool OthelloWindow::PlacesReportable() const {
  // Before the frame is on the screen it has no place there to measure.
  return AutomationReportsWanted() && IsOnScreen(*this);
}

void OthelloWindow::ReportNewPlace() {
  if (PlacesReportable() && ClientToScreen(wxPoint(0, 0)) != reportedOrigin)
    ReportPlacesRepainted();
}

void OthelloWindow::ReportPlacesRepainted() {
  // Without reports, nothing is painted again for them.
  if (!PlacesReportable())
    return;
  Refresh();
  ReportPlaces();
}

void OthelloWindow::ReportPlaces() {
  if (!PlacesReportable())
    return;
  // The client area and the panels on the screen (a hidden panel as 0 0 0 0), the information
  // panel's frame style, the least height the column's panel needs to show whole and the least
  // client size the frame keeps.
  const auto place = [](const wxRect &rect) {
    return wxString::Format(" %d %d %d %d", rect.x, rect.y, rect.width, rect.height);
  };
  const auto shown = [](const wxWindow *panel) {
    return panel->IsShown() ? panel->GetScreenRect() : wxRect();
  };
  reportedOrigin = ClientToScreen(wxPoint(0, 0));
  ReportToAutomation(
      "layout", place(wxRect(reportedOrigin, GetClientSize())).Mid(1) + place(shown(boardPanel)) +
                    place(shown(infoPanel)) + place(shown(sideToMovePanel)) +
                    place(shown(setupPanel)) +
                    wxString::Format(" %ld %d %d %d", infoPanel->GetFrameStyle(),
                                     ColumnLeastHeight(), leastClientSize.x, leastClientSize.y));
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

void OthelloWindow::OnPointerInFullScreen(wxPoint at) {
  // Without a window manager's title bar, touching the screen's top or left edge leaves full
  // screen. Left from the event loop rather than inside the watch's call, since leaving ends the
  // watch.
  if (at.x == 0 || at.y == 0)
    CallAfter([this] {
      if (fullScreen)
        LeaveFullScreen();
    });
}
