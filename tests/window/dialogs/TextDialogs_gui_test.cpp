// The dialogs that take text: a game typed as text, a transcript, the game information and the
// forced opening.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "DialogDriver.h"
#include "WarningsKept.h"
#include "book/opname.h"
#include "model/OthelloGame.h"
#include "support/gui/Screenshot.h"
#include "texts/English.h"
#include "texts/Japanese.h"
#include "window/dialogs/EnterGameDialog.h"
#include "window/dialogs/EnterTranscriptDialog.h"
#include "window/dialogs/GameInfoDialog.h"
#include "window/dialogs/OpeningChoices.h"
#include "window/dialogs/OpeningSelectionDialog.h"

namespace {

const English english;
const Japanese japanese;

wxTextCtrl *FieldOf(const wxDialog &dialog) { return ChildrenOf<wxTextCtrl>(dialog).at(0); }

TEST(EnterGameDialog, OkHandsBackTheTextAndCancelNothing) {
  EnterGameDialog dialog(TestFrame(), english, "f5 d6");
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Type or paste game as text");
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(FieldOf(dialog)->GetValue(), "f5 d6") << "the text accepted last time";
    FieldOf(dialog)->SetInsertionPointEnd();
    TypeInto(FieldOf(dialog), " c3");
    SaveScreenshot(&dialog, "enter-game-english");
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dialog.GetText(), "f5 d6 c3");

  EnterGameDialog cancelled(TestFrame(), japanese, "");
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       FieldOf(cancelled)->ChangeValue("e6");
                       SaveScreenshot(&cancelled, "enter-game-japanese");
                       PressKey(&cancelled, WXK_ESCAPE);
                     }),
            0);
  EXPECT_EQ(cancelled.GetText(), "");
}

TEST(EnterGameDialog, LongTextsAreCutToTheBuffer) {
  EnterGameDialog dialog(TestFrame(), english, std::string(20000, 'a'));
  EXPECT_EQ(RunModal(dialog, [&dialog] { Click(ButtonLabelled(dialog, "OK")); }), 1);
  EXPECT_EQ(dialog.GetText().size(), static_cast<std::size_t>(EnterGameDialog::max_text_bytes));
}

TEST(GameInfoDialog, OkKeepsTheEditCutTo511BytesAndCancelDropsIt) {
  OthelloGame game;
  game.SetGameInfo("Annotated by hand");
  GameInfoDialog dialog(TestFrame(), english, game);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Enter game annotation");
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(FieldOf(dialog)->GetValue(), "Annotated by hand");
    SaveScreenshot(&dialog, "game-info-english");
    FieldOf(dialog)->ChangeValue(wxString::FromUTF8("é") + wxString('x', 599));
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dialog.GetText(), "\xC3\xA9" + std::string(509, 'x')) << "511 bytes, the accent whole";

  GameInfoDialog cancelled(TestFrame(), japanese, game);
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       FieldOf(cancelled)->ChangeValue("changed");
                       SaveScreenshot(&cancelled, "game-info-japanese");
                       cancelled.Close();
                     }),
            0);
  EXPECT_EQ(cancelled.GetText(), "") << "the caller keeps the game's information";
}

using EnterTranscriptDialogTest = WarningsKept;

// The 60 square fields in reading order, the centre squares left out.
std::vector<wxTextCtrl *> Squares(const wxDialog &dialog) { return ChildrenOf<wxTextCtrl>(dialog); }

// The field of a square such as "C4" among the 60.
wxTextCtrl *Square(const wxDialog &dialog, const char *name) {
  const int square = 8 * (name[1] - '1') + (name[0] - 'A');
  const int skipped = square > 36 ? 4 : square > 28 ? 2 : 0;  // D4 and E4 (27, 28), D5 and E5
  return Squares(dialog).at(static_cast<std::size_t>(square - skipped));
}

TEST_F(EnterTranscriptDialogTest, TypingMovesOnAfterTwoDigitsOverTheCentre) {
  EnterTranscriptDialog dialog(TestFrame(), english);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Enter game transcript");
  RunModal(dialog, [&dialog] {
    ASSERT_EQ(Squares(dialog).size(), 60u);
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "A1"));
    TypeInto(Square(dialog, "A1"), "1");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "A1")) << "one digit stays";
    TypeInto(wxWindow::FindFocus(), "2");
    EXPECT_EQ(Square(dialog, "A1")->GetValue(), "12");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "B1"));
    TypeInto(Square(dialog, "C4"), "x42");
    EXPECT_EQ(Square(dialog, "C4")->GetValue(), "42");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "F4"));
    TypeInto(Square(dialog, "H8"), "07");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "A1"));
    TypeInto(Square(dialog, "G2"), "");
    Square(dialog, "G2")->ChangeValue("12");
    Square(dialog, "G2")->SetInsertionPointEnd();
    TypeInto(Square(dialog, "G2"), "3");
    EXPECT_EQ(Square(dialog, "G2")->GetValue(), "23") << "the last two digits";
  });
}

TEST_F(EnterTranscriptDialogTest, AnIllegalMoveIsReportedAndTheDialogStaysOpen) {
  EnterTranscriptDialog dialog(TestFrame(), english);
  const int result = RunModal(dialog, [&dialog] {
    Square(dialog, "F5")->ChangeValue("1");
    Square(dialog, "D6")->ChangeValue("2");
    Square(dialog, "A8")->ChangeValue("3");
    SaveScreenshot(&dialog, "transcript-english");
    Click(ButtonLabelled(dialog, "OK"));
    EXPECT_TRUE(dialog.IsModal()) << "an invalid transcript keeps the dialog open";
    EXPECT_EQ(warnings, std::vector<std::string>{"Move 3 is illegal."});
    Square(dialog, "A8")->ChangeValue("");
    Square(dialog, "C3")->ChangeValue("3");
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dialog.GetMoves(), "f5d6c3");
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(EnterTranscriptDialogTest, VerifyShowsTheVerdictAndKeepsTheDialogOpen) {
  EnterTranscriptDialog dialog(TestFrame(), japanese);
  const int result = RunModal(dialog, [&dialog] {
    SaveScreenshot(&dialog, "transcript-japanese");
    wxButton *verify = ButtonLabelled(dialog, japanese.Text(167));
    Click(verify);
    EXPECT_EQ(warnings, std::vector<std::string>{japanese.Text(271).utf8_string()});
    Square(dialog, "F5")->ChangeValue("1");
    wxTEST_DIALOG(Click(verify), wxExpectModal<wxMessageDialog>(wxID_OK).Describe("the valid-game notice"));
    EXPECT_TRUE(dialog.IsModal());
    Click(ButtonLabelled(dialog, japanese.Text(159)));
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(warnings.size(), 1u);
}

OthelloGame GameOf(const char *moves) {
  OthelloGame game;
  EXPECT_TRUE(game.EnterTextGame(moves));
  return game;
}

TEST(OpeningSelectionDialog, OkWithoutAChoiceGivesTheFirstOpeningByName) {
  OpeningSelectionDialog dialog(TestFrame(), english, OthelloGame());
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Specify opening");
  const int result = RunModal(dialog, [&dialog] {
    const wxChoice *choice = ChildrenOf<wxChoice>(dialog).at(0);
    EXPECT_EQ(choice->GetCount(), static_cast<unsigned>(OPENING_COUNT)) << "no game opening without moves";
    SaveScreenshot(&dialog, "opening-english");
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dialog.GetOpening(), OpeningSequence(SortedOpeningNames().front()));
}

TEST(OpeningSelectionDialog, TheGamesOwnOpeningComesLastAndCancelChangesNothing) {
  OpeningSelectionDialog dialog(TestFrame(), japanese, GameOf("f5d6c3d3c4"));
  const int result = RunModal(dialog, [&dialog] {
    wxChoice *choice = ChildrenOf<wxChoice>(dialog).at(0);
    ASSERT_EQ(choice->GetCount(), static_cast<unsigned>(OPENING_COUNT + 1));
    EXPECT_EQ(choice->GetString(OPENING_COUNT), japanese.Text(281));
    choice->SetSelection(OPENING_COUNT);
    SaveScreenshot(&dialog, "opening-japanese");
    Click(ButtonLabelled(dialog, japanese.Text(158)));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dialog.GetOpening(), "f5d6c3d3c4");

  OpeningSelectionDialog cancelled(TestFrame(), english, GameOf("f5d6"));
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       ChildrenOf<wxChoice>(cancelled).at(0)->SetSelection(5);
                       Click(ButtonLabelled(cancelled, "Cancel"));
                     }),
            0);
  EXPECT_EQ(cancelled.GetOpening(), "");
}

TEST(OpeningSelectionDialog, AChosenNameGivesItsSequence) {
  OpeningSelectionDialog dialog(TestFrame(), english, OthelloGame());
  const std::string name = SortedOpeningNames().at(10);
  EXPECT_EQ(RunModal(dialog,
                     [&dialog] {
                       ChildrenOf<wxChoice>(dialog).at(0)->SetSelection(10);
                       Click(ButtonLabelled(dialog, "OK"));
                     }),
            1);
  EXPECT_EQ(dialog.GetOpening(), OpeningSequence(name));
}

}  // namespace
