// The information panel in a test window beside a board panel: its sections, the history and
// evaluation lists and what their clicks report, the scores it writes on the board, and its
// layout in every language.
#include "display/panels/OthelloInfoPanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/uiaction.h>

#include "PanelTest.h"
#include "display/board/BoardPanelOwner.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/panels/InfoPanelOwner.h"
#include "display/panels/InfoPanelTexts.h"
#include "display/panels/Listbox.h"
#include "display/panels/PanelIds.h"
#include "display/panels/TextField.h"
#include "model/OthelloGame.h"
#include "support/InterfaceLanguages.h"
#include "support/display/ShippedRenderer.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/English.h"
#include "texts/TextSlot.h"

namespace {

// Records what the panels report.
class RecordingOwner : public InfoPanelOwner, public BoardPanelOwner {
 public:
  const Language *GetLanguage() const override { return &english; }
  // The panel takes its texts from this English object, so the expected field texts below are
  // built from the same object.
  void SleepingAction() override {
    // Counted so a test can check that a game update calls back exactly once.
    ++sleeps;
    // Pending events run here as well, so the panels can repaint while the owner is called back.
    RunPendingEvents();
  }
  // Each report is appended in order, so a test compares the whole sequence; a click and then a
  // double-click in the evaluations give three marks and one selection.
  void EvalListMoveMarked(int index) override { marked.push_back(index); }
  void EvalListMoveSelected(int index) override { selected.push_back(index); }
  void HistoryListMoveSelected(int number) override { historySelected.push_back(number); }
  // Board clicks are ignored; only the information panel's reports are checked.
  void LeftButtonPressedOnSquare(SquareType) override {}
  void RightButtonPressedOnSquare(SquareType) override {}
  void RightButtonReleasedOnSquare(SquareType) override {}

  English english;
  int sleeps = 0;
  std::vector<int> marked, selected, historySelected;
};

// The game f5 d6 c3 d3 c4.
OthelloGame Game() {
  OthelloGame game;
  // Each move is made for the side at move, and EXPECT_TRUE fails the test at once if a move is
  // refused.
  for (const char *move : {"f5", "d6", "c3", "d3", "c4"})
    EXPECT_TRUE(game.MakeMove(OthelloMove(SquareOfMoveText(move), game.GetAtMove()), false));
  return game;
}

OthelloMove Evaluated(const char *square, int score, int depth) {
  MoveEvaluationType evaluation;
  evaluation.type = MoveEvaluationType::MIDGAME;
  evaluation.score = score;
  evaluation.depth = depth;
  // Every move is made for White with a midgame evaluation, so the list shows score texts such as
  // " f6: +1.17" for a score of 150.
  return OthelloMove(SquareOfMoveText(square), WHITE_COLOR, evaluation, "", "", depth, 0);
}

class OthelloInfoPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // The board is made first because the information panel is given a pointer to it.
    board = new OthelloBoardPanel(host, &owner, wxPoint(10, 10));
    panel = new OthelloInfoPanel(host, &owner, board, wxPoint(500, 10));
    LayOut(760, 520);
  }

  // Places the board and the panel as the main window does in a client area of that size.
  void LayOut(int width, int height) {
    ResizeFrame(width, height);
    // The board's side is the smaller of the free height less 20 and the width left beside the
    // panel less 30, but never under 100; with a best width of 200, a 760 by 520 area gives
    // min(500, 530), so 500.
    const int side = std::max(100, std::min(height - 20, width - panel->GetBestWidth() - 30));
    board->SetRecommendedSize(side);
    // The panel starts 20 pixels right of the board and takes the board's height.
    panel->SetSize(side + 20, 10, panel->GetBestWidth(), board->GetSize().y);
    RunPendingEvents();
  }

  // Lists are counted in child order: the history is first, the evaluations second, and the two
  // analysis lists third and fourth; at() throws if there are fewer.
  Listbox *List(int index) const {
    std::vector<Listbox *> lists;
    for (wxWindow *child : panel->GetChildren())
      if (auto *list = dynamic_cast<Listbox *>(child))
        lists.push_back(list);
    return lists.at(index);
  }
  Listbox *History() const { return List(0); }
  Listbox *Evaluations() const { return List(1); }
  // The texts of the panel's labels, in the order made.
  std::vector<wxString> Fields() const {
    std::vector<wxString> texts;
    for (wxWindow *child : panel->GetChildren())
      if (auto *field = dynamic_cast<TextField *>(child))
        texts.push_back(field->GetText());
    return texts;
  }
  wxPoint RowPoint(Listbox *list, int row, int x) const {
    // The row's vertical middle is taken in unscrolled coordinates, moved by the current scroll,
    // and then turned into screen coordinates for the mouse simulator.
    return list->ClientToScreen(
        list->CalcScrolledPosition(wxPoint(x, row * list->GetRowHeight() + list->GetRowHeight() / 2)));
  }
  void Click(wxPoint point, bool twice) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(point);
    // Events run after the move so that the pointer is over the target before the button goes
    // down.
    RunPendingEvents();
    if (twice)
      mouse.MouseDblClick();
    else
      mouse.MouseClick();
    // The predicate never ends the wait, so 50 ms of events always run and the click's handlers
    // finish before the test goes on.
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
  }

  ShippedRenderer renderer;
  RecordingOwner owner;
  OthelloBoardPanel *board = nullptr;
  OthelloInfoPanel *panel = nullptr;
};

}  // namespace

TEST_F(OthelloInfoPanelTest, CountsAndHistoryOfTheGameShown) {
  const OthelloGame game = Game();
  panel->UpdateGameInfo(game, game, 5);
  // Exactly one SleepingAction per UpdateGameInfo.
  EXPECT_EQ(owner.sleeps, 1);
  const std::vector<wxString> fields = Fields();
  EXPECT_EQ(fields[0], "Black:");
  const OthelloBoard &position = game.GetBoard();
  EXPECT_EQ(fields[1],
            DiscMoveText(owner.english, position.GetNumberOfBlackDiscs(), position.GetNumberOfBlackMoves(), true));
  // Two moves share a row, so five moves make three rows and the last row holds move 5 alone.
  ASSERT_EQ(History()->Number(), 3);
  EXPECT_EQ(History()->GetString(2), "   5. c4 ");

  // After a take-back the surplus row goes.
  OthelloGame shorter = game;
  shorter.TakeBackMove();
  panel->UpdateGameInfo(shorter, shorter, 4);
  // Four moves fill two rows, so the third row is removed rather than left empty.
  EXPECT_EQ(History()->Number(), 2);

  panel->ShowMoveCount(false);
  // With the move count hidden, the count text is built with zero moves and the flag off.
  EXPECT_EQ(Fields()[1], DiscMoveText(owner.english, shorter.GetBoard().GetNumberOfBlackDiscs(), 0, false));
}

TEST_F(OthelloInfoPanelTest, AReplayCountsThePositionShownAndListsTheWholeGame) {
  const OthelloGame whole = Game();
  OthelloGame shown = whole;
  shown.TakeBackMove();
  shown.TakeBackMove();
  // The counts come from the position shown (three moves); the history comes from the whole game
  // (five moves).
  panel->UpdateGameInfo(shown, whole, 3);
  const OthelloBoard &position = shown.GetBoard();
  // This guard makes sure that the checks below can tell the two positions apart.
  ASSERT_NE(position.GetNumberOfBlackDiscs(), whole.GetBoard().GetNumberOfBlackDiscs());
  EXPECT_EQ(Fields()[1],
            DiscMoveText(owner.english, position.GetNumberOfBlackDiscs(), position.GetNumberOfBlackMoves(), true));
  EXPECT_EQ(Fields()[3],
            DiscMoveText(owner.english, position.GetNumberOfWhiteDiscs(), position.GetNumberOfWhiteMoves(), true));
  EXPECT_EQ(History()->Number(), 3) << "every move of the game is listed";
}

TEST_F(OthelloInfoPanelTest, TheCurrentMoveStaysInViewWhenTheWindowShrinks) {
  // A long game: the first legal square each time, a pass where there is none.
  OthelloGame game;
  // Each pass of the loop tries squares 11 to 88 in order and takes the first move that is
  // accepted. If none is accepted it tries a pass, and it stops when even the pass is refused or
  // the game is over.
  for (bool moved = true; moved && !game.IsGameOver();) {
    moved = false;
    for (int square = 11; square <= 88 && !moved; ++square)
      moved = game.MakeMove(OthelloMove(SquareType(square), game.GetAtMove()), false);
    if (!moved)
      moved = game.MakeMove(OthelloMove(SquareType(), game.GetAtMove()), false);
  }
  // At least 50 moves make at least 25 history rows, enough that the list must scroll at the least
  // height.
  ASSERT_GE(game.GetNumberOfMoves(), 50);
  // The window starts large, so the shrink below is what has to keep the last row in view.
  LayOut(1000, 900);
  panel->UpdateGameInfo(game, game, game.GetNumberOfMoves());
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  const int last = History()->Number() - 1;

  // The least height the window gives the panel.
  panel->SetSize(panel->GetBestWidth(), panel->GetMinSize().y);
  RunEventsUntil([] { return false; }, std::chrono::milliseconds(100));
  const int top = History()->GetViewStart().y;
  // The last row that is fully visible is the first one plus the whole rows that fit, less one;
  // from row 20 with five rows visible, that is row 24.
  const int bottom = top + History()->GetClientSize().y / History()->GetRowHeight() - 1;
  ASSERT_LT(bottom - top + 1, History()->Number()) << "the history no longer fits";
  EXPECT_TRUE(top <= last && last <= bottom) << "rows " << top << " to " << bottom << " shown";
  SaveScreenshot(frame, "info-panel-least-height-long-game");
}

TEST_F(OthelloInfoPanelTest, ADoubleClickInTheHistorySelectsThatMove) {
  panel->UpdateGameInfo(Game(), Game(), 5);
  RunPendingEvents();
  // The width of row 0's first entry is taken as the x where a row's second move begins, and the
  // click lands 4 pixels past it.
  const int secondWord = History()->GetTextExtent("   1. f5 ").x;
  Click(RowPoint(History(), 1, secondWord + 4), true);
  Click(RowPoint(History(), 0, 4), true);
  // Row 1 holds moves 3 and 4, so its second word reports 4, and the first word of row 0 reports
  // move 1.
  EXPECT_EQ(owner.historySelected, (std::vector<int>{4, 1}));
  EXPECT_TRUE(owner.marked.empty()) << "the history reports no selection";
}

TEST_F(OthelloInfoPanelTest, EvaluationsGoToTheListAndOntoTheSquares) {
  OthelloGame game;
  game.MakeMove(OthelloMove(SquareType(5, 6), BLACK_COLOR), false);
  panel->UpdateGameInfo(game, game, 1);
  // The board gets White to move, matching the White moves that Evaluated builds.
  board->SetPosition(game.GetBoard(), WHITE_COLOR, game.GetLastMove(), 0);
  panel->ShowLevelInfo(false);
  panel->ShowEvalList(true);
  // The board is captured before the scores exist, to compare with the capture below.
  const wxImage before = CaptureWindow(board);

  OthelloMoveList moves;
  moves.Append(Evaluated("f6", 150, 10));
  moves.Append(Evaluated("d6", 150, 10));
  moves.Append(Evaluated("f4", -320, 8));
  panel->SetEvalList(moves);
  ASSERT_EQ(Evaluations()->Number(), 3);
  EXPECT_EQ(Evaluations()->GetString(0), " f6: +1.17");
  EXPECT_EQ(Evaluations()->GetString(2), " f4: -2.50");
  const wxImage after = CaptureWindow(board);
  EXPECT_NE(before.GetData(), nullptr);
  // Width times height times three bytes covers the RGB data of the first capture. Both captures
  // are of the same board window, so a byte that differs shows that scores were drawn.
  EXPECT_FALSE(
      std::equal(before.GetData(), before.GetData() + before.GetWidth() * before.GetHeight() * 3, after.GetData()))
      << "the scores are written on the squares";
  SaveScreenshot(frame, "info-panel-practice-760");
  // Screenshots at a smaller size, then the first layout is restored, so that the row positions
  // used by the clicks below match.
  LayOut(700, 440);
  SaveScreenshot(frame, "info-panel-practice-700");
  LayOut(760, 520);

  Click(RowPoint(Evaluations(), 2, 10), false);
  Click(RowPoint(Evaluations(), 1, 10), true);
  // The single click marks row 2; the double-click marks row 1 twice and selects it once.
  EXPECT_EQ(owner.marked, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(owner.selected, (std::vector<int>{1}));

  moves = OthelloMoveList();
  moves.Append(Evaluated("f6", 150, 12));
  // A shorter list replaces the old rows instead of keeping the extra ones.
  panel->SetEvalList(moves);
  EXPECT_EQ(Evaluations()->Number(), 1);
  panel->ClearEvalList();
  EXPECT_EQ(Evaluations()->Number(), 0);
  // Clearing empties the list but leaves it shown.
  EXPECT_TRUE(Evaluations()->IsShown());
}

TEST_F(OthelloInfoPanelTest, TheUsersScrollOfTheEvaluationsStaysWhileTheSearchGoesOn) {
  panel->ShowEvalList(true);
  RunPendingEvents();
  // Each deeper search rewrites the rows: the same moves, other scores of the same width.
  const auto evaluations = [](int score) {
    // 32 moves, a1 to d8, all with the same score, so only the score text changes between updates.
    OthelloMoveList moves;
    for (const char column : {'a', 'b', 'c', 'd'})
      for (const char row : {'1', '2', '3', '4', '5', '6', '7', '8'})
        moves.Append(Evaluated(std::string{column, row}.c_str(), score, 10));
    return moves;
  };
  panel->SetEvalList(evaluations(150));
  RunPendingEvents();
  const int rows = Evaluations()->GetClientSize().y / Evaluations()->GetRowHeight();
  // With fewer than 20 rows visible out of 32, a view start of 12 can be reached.
  ASSERT_LT(rows, 20) << "the list must scroll";
  Evaluations()->Scroll(0, 12);
  panel->SetEvalList(evaluations(280));
  RunPendingEvents();
  // The rewrite keeps the user's scroll position instead of going back to the top.
  EXPECT_EQ(Evaluations()->GetViewStart().y, 12);
}

TEST_F(OthelloInfoPanelTest, SectionsComeAndGo) {
  auto *start = dynamic_cast<wxButton *>(panel->FindWindow(ID_START_BUTTON));
  ASSERT_NE(start, nullptr);
  // The start button exists from the start but is hidden until it is asked for.
  EXPECT_FALSE(start->IsShown());
  EXPECT_EQ(start->GetLabel(), "Start game!");
  int starts = 0;
  host->Bind(
      wxEVT_BUTTON, [&starts](wxCommandEvent &) { ++starts; }, ID_START_BUTTON);
  panel->ShowStartButton(true);
  RunPendingEvents();
  EXPECT_TRUE(start->IsShown());
  EXPECT_TRUE(panel->GetClientRect().Contains(start->GetRect()));
  EXPECT_EQ(start->GetPosition().x, panel->FromDIP(10)) << "at the column's left, within its margin";
  Click(start->GetScreenRect().GetLeftTop() + wxPoint(10, 10), false);
  EXPECT_EQ(starts, 1) << "the click reaches the main window";

  panel->SetLevelInfo(1, 20, 22, false);
  const std::vector<wxString> fields = Fields();
  // The eighth field is the first level row, and it shows the value 1 as a move count.
  EXPECT_EQ(fields[7], " 1 move");
  panel->UpdateGameInfo(Game(), Game(), 5);
  SaveScreenshot(frame, "info-panel-game-760");
  LayOut(700, 440);
  SaveScreenshot(frame, "info-panel-game-700");
  LayOut(760, 520);

  panel->ShowLevelInfo(false);
  panel->ShowAnalysisInfo(true);
  panel->UpdateAnalysisInfo("d3", "-1.25", "c4", "+0.50");
  // The two analysis lists show the played move and the preferred move, each with its score.
  EXPECT_EQ(List(2)->GetString(0), " d3: -1.25");
  EXPECT_EQ(List(3)->GetString(0), " c4: +0.50");
  EXPECT_EQ(List(2)->GetClientSize().y >= List(2)->GetRowHeight(), true) << "one line shows";
  panel->ShowStartButton(false);
  LayOut(700, 440);
  SaveScreenshot(frame, "info-panel-replay-700");
  panel->ClearAnalysisInfo();
  // ClearAnalysisInfo empties both analysis lists.
  EXPECT_EQ(List(2)->Number(), 0);
  EXPECT_EQ(List(3)->Number(), 0);
}

TEST_F(OthelloInfoPanelTest, LabelsLineUpAndNothingOverlapsInEveryLanguageAndSession) {
  struct Session {
    const char *name;
    bool level, evaluations, analysis;
  };
  // Each session shows exactly one of the level, evaluation and analysis sections.
  const Session sessions[] = {
      {"game", true, false, false}, {"practice", false, true, false}, {"replay", false, false, true}};
  const auto languages = InterfaceLanguages();
  for (const auto &language : languages) {
    // The panel is given each language in turn and is set back to the owner's English after the
    // loop.
    panel->SetLanguage(language.get());
    // The longest values of the level rows.
    panel->SetLevelInfo(60, 60, 60, false);
    // Captions stand flush with the lists, the labels of the grids in their cells' borders.
    std::vector<wxString> captions, labels = {language->Text(TXT_BLACK) + ":", language->Text(TXT_WHITE) + ":"};
    for (const int slot : {TXT_VORNA_EVALUATIONS, TXT_LOOKAHEAD, TXT_PLAYED_MOVE, TXT_PREFERRED_MOVE})
      captions.push_back(language->Text(slot));
    for (const int slot : {TXT_MIDGAME_LABEL, TXT_EXACT_LABEL, TXT_WIN_LOSS_LABEL})
      labels.push_back(language->Text(slot));
    for (const Session &session : sessions) {
      // Messages carry the language's word for Black and the session's name, so a failure names
      // its case.
      const std::string where = language->Text(TXT_BLACK).utf8_string() + " " + session.name;
      panel->ShowLevelInfo(session.level);
      panel->ShowEvalList(session.evaluations);
      panel->ShowAnalysisInfo(session.analysis);
      // The least height the window gives the panel.
      panel->SetSize(panel->GetBestWidth(), panel->GetMinSize().y);
      RunPendingEvents();
      // The history's left edge is taken as the column's left edge for the alignment checks.
      const int left = History()->GetPosition().x;
      std::vector<wxRect> shown;
      // The label whose value comes next: every value stands beside its label, on its row.
      std::optional<wxRect> label;
      // This relies on children coming in the order they were made, so that a value follows its
      // label.
      for (wxWindow *child : panel->GetChildren()) {
        if (!child->IsShown())
          continue;
        // Each shown child must lie inside the panel and must not meet any child checked before
        // it.
        EXPECT_TRUE(panel->GetClientRect().Contains(child->GetRect())) << where << ": cut off";
        for (const wxRect &other : shown)
          EXPECT_FALSE(other.Intersects(child->GetRect())) << where << ": overlaps";
        shown.push_back(child->GetRect());
        const auto *field = dynamic_cast<const TextField *>(child);
        const auto among = [field](const std::vector<wxString> &texts) {
          return field != nullptr && std::find(texts.begin(), texts.end(), field->GetText()) != texts.end();
        };
        if (among(captions))
          EXPECT_EQ(child->GetPosition().x, left) << where << ": " << field->GetText();
        if (label) {
          EXPECT_EQ(child->GetPosition().y, label->y) << where << ": " << field->GetText();
          EXPECT_GT(child->GetPosition().x, label->GetRight()) << where << ": " << field->GetText();
        }
        // The label is dropped after one child, so only the control right after a grid label is
        // checked against it.
        label.reset();
        if (among(labels)) {
          // Grid labels stand 3 device-independent pixels in from the column's edge.
          EXPECT_EQ(child->GetPosition().x, left + panel->FromDIP(3)) << where << ": " << field->GetText();
          label = child->GetRect();
        }
      }
    }
  }
  SaveScreenshot(frame, "info-panel-least-height-spanish");
  // Back to English, so the panel ends on the owner's language object.
  panel->SetLanguage(&owner.english);
}
