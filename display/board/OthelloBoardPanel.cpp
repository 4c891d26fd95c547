// The window that shows the board: painting, sizing, the flip animation and the mouse.
#include "display/board/OthelloBoardPanel.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "display/AutomationReport.h"
#include "display/board/BoardGeometry.h"
#include "display/board/BoardPanelOwner.h"
#include "display/board/FlipSchedule.h"

namespace {

// Square sizes below this are never used: a new panel has it until its owner sizes it.
constexpr int SMALLEST_SQUARE = 7;
// The side a new panel is recommended: square size 7, 73 × 73 pixels.
constexpr int FIRST_RECOMMENDED_SIDE = 50;

}  // namespace

struct OthelloBoardPanel::Animation {
  FlipSchedule schedule;
  OthelloMove move;
  int step = 0;
};

OthelloBoardPanel::OthelloBoardPanel(wxWindow *parent, BoardPanelOwner *owner_,
                                     const wxPoint &position)
    : wxPanel(parent, wxID_ANY, position, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      owner(owner_),
      image(TheRenderer()),
      animationClock([watch = std::make_shared<wxStopWatch>()] { return watch->Time(); }),
      alive(std::make_shared<bool>(true)) {
  // Every pixel is painted by OnPaint, so the background is never erased first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &OthelloBoardPanel::OnPaint, this);
  Bind(wxEVT_SIZE, &OthelloBoardPanel::OnSize, this);
  Bind(wxEVT_MOTION, &OthelloBoardPanel::OnMouseMove, this);
  Bind(wxEVT_LEAVE_WINDOW, &OthelloBoardPanel::OnMouseLeave, this);
  Bind(wxEVT_LEFT_DOWN, &OthelloBoardPanel::OnLeftDown, this);
  Bind(wxEVT_RIGHT_DOWN, &OthelloBoardPanel::OnRightDown, this);
  Bind(wxEVT_RIGHT_UP, &OthelloBoardPanel::OnRightUp, this);
  SetRecommendedSize(FIRST_RECOMMENDED_SIDE);
}

OthelloBoardPanel::~OthelloBoardPanel() { *alive = false; }

void OthelloBoardPanel::ShowValidMoves(bool show) {
  showValidMoves = show;
  Repaint();
}

void OthelloBoardPanel::ShowLastMove(bool show) {
  showLastMove = show;
  Repaint();
}

void OthelloBoardPanel::ShowStability(bool show) {
  showStability = show;
  Repaint();
}

void OthelloBoardPanel::SetPosition(const OthelloBoard &board, ColorType side, OthelloMove move,
                                    int milliseconds) {
  // A position set while another flips replaces it: that animation stops at its next step.
  ++positionCount;
  animation.reset();
  if (milliseconds > 0 && !AnimateFlip(board, move, milliseconds))
    return;
  // Stored only now: a paint during the flip must not show the result before its discs turn.
  shownBoard = board;
  sideToMove = side;
  lastMove = move;
  Refresh(false);
}

bool OthelloBoardPanel::AnimateFlip(const OthelloBoard &after, OthelloMove move, int milliseconds) {
  FlipSchedule schedule(shownBoard, after, move.GetSquare());
  if (move.IsPass() || !schedule.Animates())
    return true;
  const FlipPacing pacing(milliseconds, schedule.StepCount());
  const unsigned position = positionCount;
  // Held here: the panel may be destroyed by an event dispatched while the discs flip.
  const std::shared_ptr<bool> panelAlive = alive;
  const auto interrupted = [&] { return !*panelAlive || positionCount != position; };

  owner->SleepingAction();
  if (interrupted())
    return false;
  animation = std::make_unique<Animation>(Animation{std::move(schedule), move, 0});
  const long start = animationClock();
  for (int step = pacing.NextStep(0, 0); !pacing.Done(step);
       step = pacing.NextStep(animationClock() - start, step)) {
    animation->step = step;
    Refresh(false);
    Update();
    owner->SleepingAction();
    if (interrupted())
      return false;
    const long early = pacing.Deadline(step) - (animationClock() - start);
    if (early > 0)
      wxMilliSleep(static_cast<unsigned long>(early));
  }
  animation.reset();
  return true;
}

void OthelloBoardPanel::SetStabilityBoard(const OthelloBoard &board) { stabilityBoard = board; }

void OthelloBoardPanel::SetSquareString(SquareType square, const wxString &text, bool highlight) {
  if (!textsOpen || !square.IsOnBoard())
    return;
  squareStrings[square.GetIndex()] = text;
  highlighted[square.GetIndex()] = highlight;
  Refresh(false);
}

void OthelloBoardPanel::ClearAllSquareStrings() {
  for (wxString &text : squareStrings)
    text.clear();
  textsOpen = true;
  Refresh(false);
}

void OthelloBoardPanel::FreezeAllSquareStrings() { textsOpen = false; }

void OthelloBoardPanel::SetRecommendedSize(int side) {
  image.SetSquareSize(LargestSquareSize(side, SMALLEST_SQUARE));
  SetSize(wxSize(image.GetBoardSize(), image.GetBoardSize()));
}

wxRect OthelloBoardPanel::GetSquareRect(SquareType square) const {
  return wxRect(image.SquareToPoint(square), wxSize(GetSquareSize(), GetSquareSize()));
}

void OthelloBoardPanel::MoveCursorPos(SquareType square) {
  if (!square.IsOnBoard())
    return;
  const wxRect rect = GetSquareRect(square);
  WarpPointer(rect.x + rect.width / 2, rect.y + rect.height / 2);
  focusSquare = square;
  focusOnSquare = true;
}

void OthelloBoardPanel::Repaint() {
  Refresh(false);
  Update();
}

void OthelloBoardPanel::ComposePicture() {
  const int side = image.GetBoardSize();
  if (picture.Width() != side)
    picture = RgbPicture(side, side);
  image.ShowLastMove(showLastMove);
  if (animation) {
    image.SetLastMove(animation->move);
    image.DrawFlipStep(picture, animation->schedule, animation->step);
    return;
  }
  image.ShowValidMoves(showValidMoves);
  image.ShowStability(showStability);
  image.SetPeekStatus(peekMoveMade);
  image.SetLastMove(lastMove);
  image.SetColor(sideToMove);
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      image.SetSquareString(row, column, squareStrings[10 * row + column],
                            highlighted[10 * row + column]);
  image.Draw(picture, shownBoard, stabilityBoard);
}

void OthelloBoardPanel::OnPaint(wxPaintEvent &) {
  wxPaintDC dc(this);
  ComposePicture();
  dc.DrawBitmap(wxBitmap(picture.ToImage()), 0, 0);
  // Space beyond the board, when the panel is wider or taller than it, shows the background.
  const wxSize client = GetClientSize();
  const int side = picture.Width();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(GetBackgroundColour()));
  if (client.x > side)
    dc.DrawRectangle(side, 0, client.x - side, client.y);
  if (client.y > side)
    dc.DrawRectangle(0, side, std::min(client.x, side), client.y - side);
  ReportPainted(this);
}

void OthelloBoardPanel::OnSize(wxSizeEvent &event) {
  const wxSize size = event.GetSize();
  image.SetSquareSize(LargestSquareSize(std::min(size.x, size.y), SMALLEST_SQUARE));
  Refresh(false);
  event.Skip();
}

bool OthelloBoardPanel::SquareAt(wxPoint point, SquareType &square) const {
  return image.PointToSquare(point, square);
}

void OthelloBoardPanel::OnMouseMove(wxMouseEvent &event) {
  event.Skip();
  SquareType square;
  focusOnSquare = SquareAt(event.GetPosition(), square);
  if (!focusOnSquare)
    return;
  focusSquare = square;
  if (peekMoveMade && !(square == peekSquare))
    owner->RightButtonReleasedOnSquare(square);
}

void OthelloBoardPanel::OnMouseLeave(wxMouseEvent &event) {
  event.Skip();
  // A pointer that leaves the board quickly has its last motion inside on a square: the keys that
  // act on the square under the pointer must not act on that one once it is elsewhere.
  focusOnSquare = false;
}

void OthelloBoardPanel::OnLeftDown(wxMouseEvent &event) {
  event.Skip();
  SquareType square;
  if (listening && !peekMoveMade && SquareAt(event.GetPosition(), square))
    owner->LeftButtonPressedOnSquare(square);
}

void OthelloBoardPanel::OnRightDown(wxMouseEvent &event) {
  event.Skip();
  SquareType square;
  if (SquareAt(event.GetPosition(), square))
    owner->RightButtonPressedOnSquare(square);
}

void OthelloBoardPanel::OnRightUp(wxMouseEvent &event) {
  event.Skip();
  SquareType square;
  if (SquareAt(event.GetPosition(), square))
    owner->RightButtonReleasedOnSquare(square);
}
