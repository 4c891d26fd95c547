// The board panel in a test window: its sizes, the position it shows as the board image draws it,
// mouse buttons reaching the owner with the right square, and flips that show the old position
// until the discs turn, interrupted by a resize, a newer position and a close.
#include "display/board/OthelloBoardPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "display/board/BoardGeometry.h"
#include "display/board/BoardPanelOwner.h"
#include "display/board/FlipSchedule.h"
#include "support/display/ShippedRenderer.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/English.h"

namespace {

// One call the panel made on its owner: the button event as the strings that RecordingOwner writes
// ("left", "right down", "right up"), and the square. The defaulted == lets EXPECT_EQ compare
// whole vectors of calls.
struct ButtonCall {
  std::string button;
  SquareType square;
  friend bool operator==(const ButtonCall &, const ButtonCall &) = default;
};

// gtest finds this overload by argument-dependent lookup and uses it in failure messages, so a
// call prints as, for instance, "left (3, 4)".
void PrintTo(const ButtonCall &call, std::ostream *out) {
  *out << call.button << " (" << call.square.row << ", " << call.square.column << ")";
}

// Records the panel's calls; its event dispatch can run a test's action first.
class RecordingOwner : public BoardPanelOwner {
 public:
  const Language *GetLanguage() const override { return &english; }
  // The panel calls this while its discs flip. Each call raises the count, so the first call
  // passes 1 to the hook. The hook then runs, and pending events are dispatched after it. A test's
  // hook can therefore resize the panel, set a new position or destroy the frame between two flip
  // steps. The tests read sleeps as the number of dispatches.
  void SleepingAction() override {
    ++sleeps;
    if (onSleep)
      onSleep(sleeps);
    RunPendingEvents();
  }
  // The strings pushed here must match, word for word, the ones in the tests' expected vectors.
  void LeftButtonPressedOnSquare(SquareType square) override { calls.push_back({"left", square}); }
  void RightButtonPressedOnSquare(SquareType square) override { calls.push_back({"right down", square}); }
  void RightButtonReleasedOnSquare(SquareType square) override { calls.push_back({"right up", square}); }

  // GetLanguage hands out a pointer to this member, so the texts live as long as the owner.
  English english;
  std::vector<ButtonCall> calls;
  // Empty unless a test sets it; SleepingAction checks it before calling.
  std::function<void(int)> onSleep;
  int sleeps = 0;
};

class BoardPanelTest : public ::testing::Test {
 protected:
  // The frame is shown and events are run until it is on screen. Pending events are then flushed,
  // so the panel's first layout is done before a test reads its sizes.
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "board panel test", wxPoint(0, 0), wxSize(640, 520));
    host = new wxPanel(frame);
    panel = new OthelloBoardPanel(host, &owner, wxPoint(0, 0));
    frame->Show();
    RunEventsUntil([this] { return frame->IsShownOnScreen(); });
    RunPendingEvents();
  }
  // The frame is null when a test has destroyed it itself. Destroy only schedules the deletion, so
  // pending events are run to finish it.
  void TearDown() override {
    if (frame)
      frame->Destroy();
    RunPendingEvents();
  }

  // SetSize is not waited on by itself. The loop waits until the new size is in place, then
  // flushes events so the square size is worked out again.
  void Resize(int width, int height) {
    panel->SetSize(width, height);
    RunEventsUntil([&] { return panel->GetSize() == wxSize(width, height); });
    RunPendingEvents();
  }

  // The middle of the square's rectangle by integer halves: a rectangle at (10, 10) that is 24
  // wide and high gives (22, 22).
  wxPoint Centre(SquareType square) const {
    const wxRect rect = panel->GetSquareRect(square);
    return rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2);
  }

  // Builds a synthetic event and hands it straight to the panel's handler, so the real pointer
  // never moves. The point is in the panel's client coordinates.
  void Mouse(wxEventType type, wxPoint point) {
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(event);
  }

  // What the board image draws for the position with the panel's display options.
  RgbPicture Expected(const OthelloBoard &board, ColorType side, const OthelloMove &last, int squareSize) {
    OthelloBoardImage image(renderer.Get());
    image.SetSquareSize(squareSize);
    image.ShowValidMoves(true);
    image.ShowLastMove(true);
    image.SetColor(side);
    image.SetLastMove(last);
    for (const auto &[square, text] : texts)
      image.SetSquareString(square.row, square.column, text, false);
    // The picture is square, GetBoardSize on each side, which matches Shown's crop of
    // BoardSizeFor(square size).
    RgbPicture picture(image.GetBoardSize(), image.GetBoardSize());
    image.Draw(picture, board, board);
    return picture;
  }

  // The board as the screen shows it.
  RgbPicture Shown() {
    // The capture is cropped from the top-left to the board's side. A panel larger than its board,
    // as at a recommended size of 400, is then compared only on the board.
    const int side = BoardSizeFor(panel->GetSquareSize());
    return RgbPicture::FromImage(CaptureWindow(panel)).Crop(0, 0, side, side);
  }

  ShippedRenderer renderer;
  RecordingOwner owner;
  wxFrame *frame = nullptr;
  wxPanel *host = nullptr;
  OthelloBoardPanel *panel = nullptr;
  // The square strings a test has put on the panel, kept so that Expected draws the same ones.
  std::vector<std::pair<SquareType, wxString>> texts;
  const OthelloBoard start;
};

// The board is taken by value, so the caller's board is untouched. An illegal move is reported as
// a failure, and the board is still returned.
OthelloBoard Played(OthelloBoard board, const OthelloMove &move) {
  EXPECT_TRUE(board.MakeMove(move));
  return board;
}

}  // namespace

// A new panel is 73 × 73 with squares of 7. From the cases: 231 × 231 gives 24; 230 × 231 gives
// 23, so the smaller side decides and one pixel less costs a square size; 400 × 100 gives 9; 60 ×
// 60 and 1 × 1 stay at 7.
TEST_F(BoardPanelTest, TheBoardFitsTheSpaceItIsGiven) {
  EXPECT_EQ(panel->GetSize(), wxSize(73, 73));
  EXPECT_EQ(panel->GetSquareSize(), 7);
  const struct {
    int width, height, square;
  } cases[] = {{231, 231, 24}, {230, 231, 23}, {400, 100, 9}, {60, 60, 7}, {1, 1, 7}};
  for (const auto &c : cases) {
    Resize(c.width, c.height);
    EXPECT_EQ(panel->GetSquareSize(), c.square) << c.width << "×" << c.height;
  }
  // A recommended 240 leaves the panel at 231 × 231, the board for squares of 24, not at the full
  // 240.
  panel->SetRecommendedSize(240);
  RunPendingEvents();
  EXPECT_EQ(panel->GetSize(), wxSize(231, 231));
  EXPECT_EQ(panel->GetSquareSize(), 24);
}

TEST_F(BoardPanelTest, ShowsThePositionAsTheBoardImageDrawsIt) {
  panel->SetRecommendedSize(400);
  // SquareType takes row then column; the tests call (5, 6) f5.
  const OthelloMove f5(SquareType(5, 6), BLACK_COLOR);
  const OthelloBoard board = Played(start, f5);
  // A last argument of 0 sets the position without the flip that the later tests get with 15.
  panel->SetPosition(board, WHITE_COLOR, f5, 0);
  texts = {{SquareType(6, 4), "+3"}, {SquareType(4, 6), "-12"}};
  for (const auto &[square, text] : texts)
    panel->SetSquareString(square, text, false);
  EXPECT_TRUE(Shown() == Expected(board, WHITE_COLOR, f5, panel->GetSquareSize()));
  SaveScreenshot(frame, "board-panel-texts");

  // Frozen texts stay; new ones are ignored until the texts are cleared.
  panel->FreezeAllSquareStrings();
  // This text is left out of texts, so an unchanged picture shows that it was ignored.
  panel->SetSquareString(SquareType(6, 6), "+40", false);
  EXPECT_TRUE(Shown() == Expected(board, WHITE_COLOR, f5, panel->GetSquareSize()));
  panel->ClearAllSquareStrings();
  // texts is cleared and refilled to follow the panel, so Expected draws only "+40".
  texts.clear();
  panel->SetSquareString(SquareType(6, 6), "+40", false);
  texts = {{SquareType(6, 6), "+40"}};
  EXPECT_TRUE(Shown() == Expected(board, WHITE_COLOR, f5, panel->GetSquareSize()));
}

TEST_F(BoardPanelTest, ButtonsOnSquaresReachTheOwner) {
  // 231 gives squares of 24, as the first test shows.
  panel->SetRecommendedSize(231);
  RunPendingEvents();
  const SquareType d3(3, 4), h8(8, 8);
  const wxRect d3Rect = panel->GetSquareRect(d3);
  // GetRight is the last pixel inside d3, so one to its right lies between squares, in d3's row.
  const wxPoint onGrid(d3Rect.GetRight() + 1, Centre(d3).y);
  // Near the panel's corner, outside every square.
  const wxPoint inFrame(5, 5);

  // The panel is not listening yet, so this left press is dropped while the right press and
  // release below are reported.
  Mouse(wxEVT_LEFT_DOWN, Centre(d3));
  Mouse(wxEVT_RIGHT_DOWN, Centre(h8));
  Mouse(wxEVT_RIGHT_UP, Centre(h8));
  EXPECT_EQ(owner.calls, (std::vector<ButtonCall>{{"right down", h8}, {"right up", h8}}))
      << "left clicks need listening; right buttons do not";

  owner.calls.clear();
  panel->Listening(true);
  // Presses between squares and on the frame report nothing for either button.
  for (const wxPoint point : {onGrid, inFrame}) {
    Mouse(wxEVT_LEFT_DOWN, point);
    Mouse(wxEVT_RIGHT_DOWN, point);
  }
  Mouse(wxEVT_LEFT_DOWN, Centre(d3));
  // The bottom-right pixel of h8's rectangle still counts as h8.
  Mouse(wxEVT_LEFT_DOWN, panel->GetSquareRect(h8).GetBottomRight());
  EXPECT_EQ(owner.calls, (std::vector<ButtonCall>{{"left", d3}, {"left", h8}}));

  // While a move is previewed, left clicks do nothing and leaving the previewed square ends it.
  owner.calls.clear();
  // Motion within d3 and onto the grid keeps the preview. Moving onto h8 ends it, and that is
  // reported as a right release on h8. Focus follows the pointer.
  panel->PeekMoveMade(true);
  panel->SetPeekSquare(d3);
  Mouse(wxEVT_LEFT_DOWN, Centre(d3));
  Mouse(wxEVT_MOTION, Centre(d3));
  Mouse(wxEVT_MOTION, onGrid);
  EXPECT_TRUE(owner.calls.empty());
  Mouse(wxEVT_MOTION, Centre(h8));
  EXPECT_EQ(owner.calls, (std::vector<ButtonCall>{{"right up", h8}}));
  EXPECT_TRUE(panel->IsFocusOnSquare());
  EXPECT_EQ(panel->GetFocusSquare(), h8);
  Mouse(wxEVT_MOTION, inFrame);
  EXPECT_FALSE(panel->IsFocusOnSquare());
  // Leaving the squares clears IsFocusOnSquare, and GetFocusSquare keeps the last square.
  EXPECT_EQ(panel->GetFocusSquare(), h8);

  // The pointer leaving the panel from a square is over no square, whatever its last motion saw.
  Mouse(wxEVT_MOTION, Centre(d3));
  EXPECT_TRUE(panel->IsFocusOnSquare());
  Mouse(wxEVT_LEAVE_WINDOW, Centre(d3));
  EXPECT_FALSE(panel->IsFocusOnSquare());
  EXPECT_EQ(panel->GetFocusSquare(), d3);
}

TEST_F(BoardPanelTest, ARealClickThroughTheWindowSystem) {
  panel->SetRecommendedSize(231);
  panel->Listening(true);
  RunPendingEvents();
  const SquareType e6(6, 5);
  wxUIActionSimulator simulator;
  // The simulator drives the real pointer, so the point goes through ClientToScreen. The test
  // waits for the focus first, since the panel learns the square from motion events.
  simulator.MouseMove(panel->ClientToScreen(Centre(e6)));
  RunEventsUntil([this, e6] { return panel->IsFocusOnSquare() && panel->GetFocusSquare() == e6; });
  simulator.MouseClick(wxMOUSE_BTN_LEFT);
  simulator.MouseClick(wxMOUSE_BTN_RIGHT);
  // Events arrive from the window system later, so the test waits for three calls;
  // RunEventsUntil's result fails the test if they never come. Each MouseClick sends a press and a
  // release, and only the right release is reported.
  EXPECT_TRUE(RunEventsUntil([this] { return owner.calls.size() >= 3; }));
  EXPECT_EQ(owner.calls, (std::vector<ButtonCall>{{"left", e6}, {"right down", e6}, {"right up", e6}}));

  // The keyboard cursor moves the pointer onto its square.
  panel->MoveCursorPos(SquareType(2, 7));
  EXPECT_TRUE(
      RunEventsUntil([this] { return wxGetMousePosition() == panel->ClientToScreen(Centre(SquareType(2, 7))); }));
  EXPECT_EQ(panel->GetFocusSquare(), SquareType(2, 7));
}

TEST_F(BoardPanelTest, AFlipEndsOnTheNewPositionWithItsMarks) {
  panel->SetRecommendedSize(231);
  RunPendingEvents();
  const OthelloMove f5(SquareType(5, 6), BLACK_COLOR);
  const OthelloBoard board = Played(start, f5);
  // A pace of 15 animates one move from the start. More than two dispatches must happen before the
  // final picture, which is drawn at squares of 24.
  panel->SetPosition(board, WHITE_COLOR, f5, 15);
  EXPECT_GT(owner.sleeps, 2) << "events are dispatched while the discs flip";
  EXPECT_TRUE(Shown() == Expected(board, WHITE_COLOR, f5, 24));

  // Two moves at once, or a take-back, do not animate.
  owner.sleeps = 0;
  // Going back to the start removes a disc, so not a single dispatch happens.
  panel->SetPosition(start, BLACK_COLOR, OthelloMove(), 15);
  EXPECT_EQ(owner.sleeps, 0);
}

TEST_F(BoardPanelTest, TheOldPositionStaysUntilTheDiscsStartToTurn) {
  panel->SetRecommendedSize(231);
  RunPendingEvents();
  const OthelloMove f5(SquareType(5, 6), BLACK_COLOR);
  const OthelloBoard board = Played(start, f5);
  // The start as drawn with black to move and no last move. The square strings are cleared below,
  // so none are drawn.
  const RgbPicture before = Expected(start, BLACK_COLOR, OthelloMove(), 24);
  RgbPicture firstStep(before.Width(), before.Height());
  OthelloBoardImage image(renderer.Get());
  image.SetSquareSize(24);
  image.ShowLastMove(true);
  image.SetLastMove(f5);
  // Step 1 of the flip from start to board, with the new disc marked and without the valid-move
  // marks that Expected adds.
  image.DrawFlipStep(firstStep, FlipSchedule(start, board, f5.GetSquare()), 1);

  // What each dispatch of the flip shows: the old position first, as the window's cleared
  // texts ask for a paint just before; then the first step, the new disc marked.
  std::vector<RgbPicture> shown;
  // Only the first two dispatches are captured; later ones are left alone.
  owner.onSleep = [&](int sleep) {
    if (sleep <= 2)
      shown.push_back(Shown());
  };
  panel->ClearAllSquareStrings();
  panel->SetPosition(board, WHITE_COLOR, f5, 15);
  // ASSERT stops the test before shown is indexed out of range.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0] == before) << "the new position was painted before its discs turned";
  EXPECT_TRUE(shown[1] == firstStep);
  EXPECT_TRUE(Shown() == Expected(board, WHITE_COLOR, f5, 24));
}

TEST_F(BoardPanelTest, AResizeDuringAFlipGoesOnAtTheNewSize) {
  panel->SetRecommendedSize(231);
  RunPendingEvents();
  const OthelloMove f5(SquareType(5, 6), BLACK_COLOR);
  const OthelloBoard board = Played(start, f5);
  // At the third dispatch the panel grows to 300 × 300. The flip must go on past that dispatch and
  // end on squares of 31.
  owner.onSleep = [this](int sleep) {
    if (sleep == 3)
      panel->SetSize(300, 300);
  };
  panel->SetPosition(board, WHITE_COLOR, f5, 15);
  EXPECT_GT(owner.sleeps, 3);
  EXPECT_EQ(panel->GetSquareSize(), 31);
  EXPECT_TRUE(Shown() == Expected(board, WHITE_COLOR, f5, 31));
}

TEST_F(BoardPanelTest, APositionSetDuringAFlipWins) {
  panel->SetRecommendedSize(231);
  RunPendingEvents();
  const OthelloMove f5(SquareType(5, 6), BLACK_COLOR);
  const OthelloMove d3(SquareType(3, 4), BLACK_COLOR);
  const OthelloBoard afterF5 = Played(start, f5), afterD3 = Played(start, d3);
  // At the third dispatch a position is set without animation. The outer flip, paced at 30, must
  // then stop with no further dispatch and leave the d3 position showing.
  owner.onSleep = [&](int sleep) {
    if (sleep == 3)
      panel->SetPosition(afterD3, WHITE_COLOR, d3, 0);
  };
  panel->SetPosition(afterF5, WHITE_COLOR, f5, 30);
  EXPECT_EQ(owner.sleeps, 3) << "the flip stops at its next step";
  EXPECT_TRUE(Shown() == Expected(afterD3, WHITE_COLOR, d3, 24));
}

TEST_F(BoardPanelTest, AClosedWindowEndsTheFlipWithoutTouchingThePanel) {
  const OthelloMove f5(SquareType(5, 6), BLACK_COLOR);
  const wxWeakRef<OthelloBoardPanel> watched(panel);
  // The frame is destroyed at the third dispatch and set to null so that TearDown does not destroy
  // it again. The weak reference turns null once the panel is deleted, and no fourth dispatch may
  // happen.
  owner.onSleep = [this](int sleep) {
    if (sleep == 3) {
      frame->Destroy();
      frame = nullptr;
    }
  };
  panel->SetPosition(Played(start, f5), WHITE_COLOR, f5, 15);
  EXPECT_EQ(owner.sleeps, 3);
  EXPECT_FALSE(watched) << "the window was destroyed during the flip";
}
