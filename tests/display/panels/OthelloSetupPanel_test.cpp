// The set-up panel in a test window: its controls, what it reports to the main window, and its
// labels in two languages.
#include "display/panels/OthelloSetupPanel.h"

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include "PanelTest.h"
#include "display/panels/PanelIds.h"
#include "display/panels/SetupPanelOwner.h"
#include "model/OthelloMoveList.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/English.h"
#include "texts/Portuguese.h"

namespace {

// Records what the panel reports, in order.
class RecordingSetupOwner : public SetupPanelOwner {
 public:
  // The panel reads its labels from this English object, so the label checks use English texts.
  const Language *GetLanguage() const override { return &english; }
  void SleepingAction() override { RunPendingEvents(); }
  // The board is kept as well as the report, so tests can read single squares from what was shown.
  void UpdateSetupBoardPanel(const OthelloBoard &board) override {
    calls.push_back("board");
    shownBoard = board;
  }
  // A dropped opening arrives with an empty name, so it is recorded as "opening " with nothing
  // after it.
  void UpdateOpeningName(const char *name) override { calls.push_back(std::string("opening ") + name); }
  void CompleteSetup(const OthelloBoard &startBoard, const OthelloBoard &board, ColorType startColor,
                     ColorType sideToMove, const OthelloMoveList &moves, const char *openingName) override {
    calls.push_back("complete");
    // All six arguments are kept, so a test can check each part of the finished set-up.
    completed = {startBoard, board, startColor, sideToMove, moves, openingName};
  }
  void CancelSetup() override { calls.push_back("cancel"); }

  English english;
  std::vector<std::string> calls;
  OthelloBoard shownBoard;
  SetupResult completed;
};

class OthelloSetupPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    panel = new OthelloSetupPanel(host, &owner, wxPoint(10, 10));
    // Pending events run so that the panel is laid out before a test reads sizes or clicks on it.
    RunPendingEvents();
  }

  template <typename Control>
  Control *ControlOf(int id) const {
    // This gives nullptr when no window has that id or the window is another kind of control.
    return dynamic_cast<Control *>(panel->FindWindow(id));
  }
  void ClickOn(wxWindow *control) {
    wxUIActionSimulator mouse;
    // The pointer goes 8 pixels in from the top-left corner, so that it lands inside even a small
    // radio button.
    mouse.MouseMove(control->GetScreenRect().GetLeftTop() + wxPoint(8, 8));
    RunPendingEvents();
    mouse.MouseClick();
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  void ChooseOpening(const wxString &name) {
    auto *list = ControlOf<wxComboBox>(ID_SETUP_OPENING);
    // FindString matches case-sensitively. SetSelection does not send wxEVT_COMBOBOX, so the event
    // is built and processed by hand, carrying the new index as a user's choice would.
    list->SetSelection(list->FindString(name, true));
    wxCommandEvent chosen(wxEVT_COMBOBOX, ID_SETUP_OPENING);
    chosen.SetInt(list->GetSelection());
    list->GetEventHandler()->ProcessEvent(chosen);
  }
  bool Checked(int id) const { return ControlOf<wxRadioButton>(id)->GetValue(); }

  RecordingSetupOwner owner;
  OthelloSetupPanel *panel = nullptr;
};

}  // namespace

TEST_F(OthelloSetupPanelTest, StartsWithEveryOpeningBlackDiscsAndBlackToMove) {
  auto *list = ControlOf<wxComboBox>(ID_SETUP_OPENING);
  ASSERT_NE(list, nullptr);
  // The list holds "---" at index 0 and 76 openings after it.
  EXPECT_EQ(list->GetCount(), 77u);
  EXPECT_EQ(list->GetSelection(), 0);
  EXPECT_EQ(list->GetString(0), "---");
  EXPECT_TRUE(Checked(ID_SETUP_BLACK_DISC));
  EXPECT_TRUE(Checked(ID_SETUP_BLACK_TO_MOVE));
  EXPECT_EQ(ControlOf<wxButton>(ID_SETUP_OK)->GetLabel(), "OK");
  // These are the least sizes the panel is expected to have.
  EXPECT_GE(panel->GetSize().x, 200);
  EXPECT_GE(panel->GetSize().y, 450);
  SaveScreenshot(panel, "setup-panel-english");
}

TEST_F(OthelloSetupPanelTest, ASetUpBeginsFromTheGameShown) {
  OthelloBoard shown;
  shown.SetPiece(WHITE_PIECE, SquareType(1, 1));
  panel->Reset();
  panel->SetColor(WHITE_COLOR);
  panel->SetBoard(shown);
  // Reset, SetColor and SetBoard together give two board reports, and the last board shown is the
  // one that was passed in.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"board", "board"}));
  EXPECT_EQ(owner.shownBoard, shown);
  EXPECT_TRUE(Checked(ID_SETUP_WHITE_TO_MOVE));
  EXPECT_FALSE(Checked(ID_SETUP_BLACK_TO_MOVE));
}

TEST_F(OthelloSetupPanelTest, ClicksAndKeysPlaceDiscs) {
  ClickOn(ControlOf<wxRadioButton>(ID_SETUP_WHITE_DISC));
  EXPECT_EQ(panel->GetSetup().GetDiscType(), WHITE_PIECE);
  // The clicked disc type, white, is placed on the square.
  panel->SetPiece(SquareType(3, 8));
  EXPECT_EQ(owner.shownBoard.GetPiece(SquareType(3, 8)), WHITE_PIECE);
  // The keys go on at the square after the clicked one, each choosing its disc type.
  EXPECT_EQ(panel->GetSetup().GetCurrentSquare(), SquareType(4, 1));
  panel->SetBlack();
  // SetBlack places a black disc on the current square, checks the black button and moves on to
  // (4, 2).
  EXPECT_EQ(owner.shownBoard.GetPiece(SquareType(4, 1)), BLACK_PIECE);
  EXPECT_TRUE(Checked(ID_SETUP_BLACK_DISC));
  panel->SetWhite();
  EXPECT_EQ(owner.shownBoard.GetPiece(SquareType(4, 2)), WHITE_PIECE);
  EXPECT_TRUE(Checked(ID_SETUP_WHITE_DISC));
  panel->SetEmpty();
  EXPECT_EQ(owner.shownBoard.GetPiece(SquareType(4, 3)), EMPTY_PIECE);
  // Three keys moved the current square from (4, 1) on to (4, 4).
  EXPECT_EQ(panel->GetSetup().GetCurrentSquare(), SquareType(4, 4));
  // d4 keeps its disc and stays current, the erase button checked.
  const size_t reports = owner.calls.size();
  panel->SetEmpty();
  EXPECT_EQ(owner.calls.size(), reports) << "a centre disc is not erased";
  EXPECT_TRUE(Checked(ID_SETUP_ERASE_DISC));
  EXPECT_EQ(panel->GetSetup().GetCurrentSquare(), SquareType(4, 4));
  panel->SetBlack();
  // A disc can still replace the centre disc, where erasing it was refused.
  EXPECT_EQ(owner.shownBoard.GetPiece(SquareType(4, 4)), BLACK_PIECE);

  ClickOn(ControlOf<wxButton>(ID_SETUP_CLEAR));
  // Clear gives the default board.
  EXPECT_EQ(owner.shownBoard, OthelloBoard());
  EXPECT_TRUE(Checked(ID_SETUP_BLACK_DISC)) << "Clear keeps the disc type";
  // The current square is (4, 5) because placing the disc on (4, 4) moved it on.
  EXPECT_EQ(panel->GetSetup().GetCurrentSquare(), SquareType(4, 5)) << "and the current square";
}

TEST_F(OthelloSetupPanelTest, AnOpeningLastsUntilBoardOrSideChanges) {
  ChooseOpening("Heath");
  // An opening reports its position and then its name, and it sets White to move.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"board", "opening Heath"}));
  EXPECT_TRUE(Checked(ID_SETUP_WHITE_TO_MOVE));
  // The side already to move, chosen again, changes nothing.
  ClickOn(ControlOf<wxRadioButton>(ID_SETUP_WHITE_TO_MOVE));
  EXPECT_TRUE(panel->GetSetup().IsOpeningChosen());

  // OK hands over the empty start position with the opening's five moves.
  ClickOn(ControlOf<wxButton>(ID_SETUP_OK));
  ASSERT_EQ(owner.calls.back(), "complete");
  EXPECT_EQ(owner.completed.startBoard, OthelloBoard());
  EXPECT_EQ(owner.completed.moves.Size(), 5);
  EXPECT_EQ(owner.completed.openingName, "Heath");
  EXPECT_EQ(owner.completed.sideToMove, WHITE_COLOR);

  owner.calls.clear();
  ClickOn(ControlOf<wxRadioButton>(ID_SETUP_BLACK_TO_MOVE));
  // Changing the side drops the opening, with an empty name and no board report, and puts the list
  // back on "---".
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"opening "}));
  EXPECT_EQ(ControlOf<wxComboBox>(ID_SETUP_OPENING)->GetSelection(), 0);
  ClickOn(ControlOf<wxButton>(ID_SETUP_OK));
  // Without an opening, the position shown becomes the start position, with no moves and Black to
  // start.
  EXPECT_EQ(owner.completed.startBoard, owner.completed.board) << "the opening's position stays";
  EXPECT_NE(owner.completed.board, OthelloBoard());
  EXPECT_EQ(owner.completed.moves.Size(), 0);
  EXPECT_EQ(owner.completed.startColor, BLACK_COLOR);

  // Choosing "---" drops a chosen opening.
  ChooseOpening("Heath");
  owner.calls.clear();
  ChooseOpening("---");
  // Choosing "---" reports the dropped opening in the same way as a change of side.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"opening "}));
  EXPECT_FALSE(panel->GetSetup().IsOpeningChosen());

  ClickOn(ControlOf<wxButton>(ID_SETUP_CANCEL));
  EXPECT_EQ(owner.calls.back(), "cancel");
}

TEST_F(OthelloSetupPanelTest, CancelEmptiesTheOpeningMovesWithTheChoice) {
  ChooseOpening("Heath");
  const OthelloBoard opening = panel->GetSetup().GetBoard();
  owner.calls.clear();
  ClickOn(ControlOf<wxButton>(ID_SETUP_CANCEL));
  // Cancel drops the opening before it asks the main window to cancel.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"opening ", "cancel"}));
  // The opening's moves are emptied along with the choice.
  EXPECT_EQ(panel->GetSetup().GetOpeningMoves().Size(), 0);
  EXPECT_FALSE(panel->GetSetup().IsOpeningChosen());
  EXPECT_EQ(ControlOf<wxComboBox>(ID_SETUP_OPENING)->GetSelection(), 0);

  // A Cancel the main window could not carry out leaves the set-up open: OK then starts a game
  // from the position shown, without the opening's moves.
  ClickOn(ControlOf<wxButton>(ID_SETUP_OK));
  ASSERT_EQ(owner.calls.back(), "complete");
  EXPECT_EQ(owner.completed.startBoard, opening);
  EXPECT_EQ(owner.completed.board, opening);
  EXPECT_EQ(owner.completed.moves.Size(), 0);
  EXPECT_EQ(owner.completed.openingName, "");
}

TEST_F(OthelloSetupPanelTest, ALanguageChangeRelabelsKeepingTheChoices) {
  ChooseOpening("Heath");
  const OthelloBoard board = panel->GetSetup().GetBoard();
  Portuguese portuguese;
  // A language change replaces the labels but keeps the chosen opening, the list's entries and the
  // board.
  panel->SetLanguage(&portuguese);
  EXPECT_EQ(ControlOf<wxRadioButton>(ID_SETUP_WHITE_TO_MOVE)->GetLabel(), wxString::FromUTF8("Jogador das brancas"));
  EXPECT_EQ(ControlOf<wxButton>(ID_SETUP_CLEAR)->GetLabel(), "Limpar");
  EXPECT_EQ(ControlOf<wxComboBox>(ID_SETUP_OPENING)->GetStringSelection(), "Heath");
  EXPECT_EQ(ControlOf<wxComboBox>(ID_SETUP_OPENING)->GetCount(), 77u);
  EXPECT_EQ(panel->GetSetup().GetBoard(), board);
  // Every label fits inside the panel.
  for (const int id : {ID_SETUP_WHITE_TO_MOVE, ID_SETUP_ERASE_DISC}) {
    wxWindow *radio = panel->FindWindow(id);
    EXPECT_LE(radio->GetScreenRect().GetRight(), panel->GetScreenRect().GetRight());
    // Each label has at least its best width, so its text is not cut.
    EXPECT_GE(radio->GetSize().x, radio->GetBestSize().x);
  }
  // In a column wider than the panel needs, the opening list keeps its own width, centred.
  panel->SetSize(panel->GetSize().x + 80, panel->GetSize().y);
  RunPendingEvents();
  const wxRect openings = panel->FindWindow(ID_SETUP_OPENING)->GetRect();
  EXPECT_EQ(openings.width, panel->FindWindow(ID_SETUP_OPENING)->GetBestSize().x);
  // Integer halving can put the centre one pixel off, hence the tolerance of 1.
  EXPECT_NEAR(openings.x + openings.width / 2, panel->GetClientSize().x / 2, 1);
  SaveScreenshot(panel, "setup-panel-portuguese");
}
