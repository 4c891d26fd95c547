// The dialogs that take text: a game typed as text, a transcript, the game information and the
// forced opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>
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

// One text table per language, shared by every test in this file.
const English english;
const Japanese japanese;

// The first text control among the dialog's children; at(0) throws instead of reading past the end
// when the dialog has none.
wxTextCtrl *FieldOf(const wxDialog &dialog) { return ChildrenOf<wxTextCtrl>(dialog).at(0); }

// The information text of the game.
std::string InformationOf(const OthelloGame &game) {
  // Sized by the game's own limit so GetGameInfo has its full room; the conversion to std::string
  // reads up to the first zero byte.
  char information[OthelloGame::INFO_SIZE];
  game.GetGameInfo(information, sizeof information);
  return information;
}

TEST(EnterGameDialog, OkHandsBackTheTextAndCancelNothing) {
  char text[64] = "f5 d6";
  EnterGameDialog dialog(TestFrame(), english, text, sizeof text);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Type or paste game as text");
  // RunModal runs the lambda while the dialog is shown modally and returns the dialog's result, 1
  // after OK and 0 after Escape, Close or Cancel, as these tests check.
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(FieldOf(dialog)->GetValue(), "f5 d6") << "the text accepted last time";
    // Puts the caret after the text shown on opening, so the typed " c3" is appended rather than
    // inserted in front.
    FieldOf(dialog)->SetInsertionPointEnd();
    TypeInto(FieldOf(dialog), " c3");
    SaveScreenshot(&dialog, "enter-game-english");
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(text, "f5 d6 c3");

  // A fresh empty buffer shows that Escape leaves the caller's text alone even though the field
  // was changed to "e6".
  char kept[64] = "";
  EnterGameDialog cancelled(TestFrame(), japanese, kept, sizeof kept);
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       FieldOf(cancelled)->ChangeValue("e6");
                       SaveScreenshot(&cancelled, "enter-game-japanese");
                       PressKey(&cancelled, WXK_ESCAPE);
                     }),
            0);
  EXPECT_STREQ(kept, "");
}

TEST(EnterGameDialog, LongTextsAreCutToTheBuffer) {
  char text[10240] = "";
  EnterGameDialog dialog(TestFrame(), english, text, sizeof text);
  EXPECT_EQ(RunModal(dialog,
                     [&dialog] {
                       // 20000 characters against a 10240-byte buffer: OK keeps the first 10239
                       // and the terminating zero.
                       FieldOf(dialog)->ChangeValue(wxString('a', 20000));
                       Click(ButtonLabelled(dialog, "OK"));
                     }),
            1);
  EXPECT_EQ(std::string(text), std::string(sizeof text - 1, 'a'));
}

TEST(GameInfoDialog, OkKeepsTheEditCutTo511BytesAndCancelDropsIt) {
  OthelloGame game;
  game.SetGameInfo("Annotated by hand");
  GameInfoDialog dialog(TestFrame(), english, &game);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Enter game annotation");
  const int result = RunModal(dialog, [&dialog] {
    EXPECT_EQ(FieldOf(dialog)->GetValue(), "Annotated by hand");
    SaveScreenshot(&dialog, "game-info-english");
    // The accent is two bytes in UTF-8, so these 600 characters are 601 bytes; the 511-byte limit
    // keeps both accent bytes and 509 x's rather than splitting the character.
    FieldOf(dialog)->ChangeValue(wxString::FromUTF8("é") + wxString('x', 599));
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  const std::string edited = "\xC3\xA9" + std::string(509, 'x');
  EXPECT_EQ(InformationOf(game), edited) << "511 bytes, the accent whole";

  // The second dialog opens on the game edited above; Close instead of a button gives 0 and must
  // leave the stored information unchanged.
  GameInfoDialog cancelled(TestFrame(), japanese, &game);
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       FieldOf(cancelled)->ChangeValue("changed");
                       SaveScreenshot(&cancelled, "game-info-japanese");
                       cancelled.Close();
                     }),
            0);
  EXPECT_EQ(InformationOf(game), edited) << "the game keeps its information";
}

using EnterTranscriptDialogTest = WarningsKept;

// The 60 square fields in reading order, the centre squares left out.
std::vector<wxTextCtrl *> Squares(const wxDialog &dialog) { return ChildrenOf<wxTextCtrl>(dialog); }

// The field of a square such as "C4" among the 60.
wxTextCtrl *Square(const wxDialog &dialog, const char *name) {
  // Squares count row by row from A1 = 0, the letter giving the column and the digit the row; C4
  // is 8 * 3 + 2 = 26.
  const int square = 8 * (name[1] - '1') + (name[0] - 'A');
  // Fields after the centre squares shift down: F4 (29) is field 27 and F5 (37) is field 33.
  const int skipped = square > 36 ? 4 : square > 28 ? 2 : 0;  // D4 and E4 (27, 28), D5 and E5
  return Squares(dialog).at(static_cast<std::size_t>(square - skipped));
}

// The fixture collects warnings in a list, so no message box blocks the typing.
TEST_F(EnterTranscriptDialogTest, TypingMovesOnAfterTwoDigitsOverTheCentre) {
  char moves[transcript_move_text_size] = "";
  EnterTranscriptDialog dialog(TestFrame(), english, moves, sizeof moves);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Enter game transcript");
  RunModal(dialog, [&dialog] {
    ASSERT_EQ(Squares(dialog).size(), 60u);
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "A1"));
    TypeInto(Square(dialog, "A1"), "1");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "A1")) << "one digit stays";
    TypeInto(wxWindow::FindFocus(), "2");
    EXPECT_EQ(Square(dialog, "A1")->GetValue(), "12");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "B1"));
    // Only the digits of "x42" stay, and the complete pair moves the focus past D4 and E4 straight
    // to F4.
    TypeInto(Square(dialog, "C4"), "x42");
    EXPECT_EQ(Square(dialog, "C4")->GetValue(), "42");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "F4"));
    // H8 is the last field, so a completed number sends the focus round to A1.
    TypeInto(Square(dialog, "H8"), "07");
    EXPECT_EQ(wxWindow::FindFocus(), Square(dialog, "A1"));
    TypeInto(Square(dialog, "G2"), "");
    Square(dialog, "G2")->ChangeValue("12");
    Square(dialog, "G2")->SetInsertionPointEnd();
    // "12" plus the typed "3" gives "123", which the field cuts to its last two digits.
    TypeInto(Square(dialog, "G2"), "3");
    EXPECT_EQ(Square(dialog, "G2")->GetValue(), "23") << "the last two digits";
    SaveScreenshot(&dialog, "transcript-typed");
  });
}

TEST_F(EnterTranscriptDialogTest, AnIllegalMoveIsReportedAndTheDialogStaysOpen) {
  char moves[transcript_move_text_size] = "";
  EnterTranscriptDialog dialog(TestFrame(), english, moves, sizeof moves);
  // The buffer is captured to check it between the refused OK and the second one.
  const int result = RunModal(dialog, [&dialog, &moves] {
    Square(dialog, "F5")->ChangeValue("1");
    Square(dialog, "D6")->ChangeValue("2");
    // A8 is not a legal third move after F5 and D6, so the check fails at move 3.
    Square(dialog, "A8")->ChangeValue("3");
    SaveScreenshot(&dialog, "transcript-english");
    Click(ButtonLabelled(dialog, "OK"));
    EXPECT_TRUE(dialog.IsModal()) << "an invalid transcript keeps the dialog open";
    EXPECT_EQ(warnings, std::vector<std::string>{"Move 3 is illegal."});
    EXPECT_STREQ(moves, "") << "nothing is stored before the check passes";
    Square(dialog, "A8")->ChangeValue("");
    // With C3 as move 3 the transcript is legal, and the second OK closes the dialog and writes
    // the moves in lower case.
    Square(dialog, "C3")->ChangeValue("3");
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(moves, "f5d6c3");
  // The accepted OK adds no warning, so the one from the refused OK stays the only one.
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(EnterTranscriptDialogTest, VerifyShowsTheVerdictAndKeepsTheDialogOpen) {
  char moves[transcript_move_text_size] = "kept";
  EnterTranscriptDialog dialog(TestFrame(), japanese, moves, sizeof moves);
  const int result = RunModal(dialog, [&dialog] {
    SaveScreenshot(&dialog, "transcript-japanese");
    // Buttons are found by the same numbered Japanese texts the dialog uses for its labels.
    wxButton *verify = ButtonLabelled(dialog, japanese.Text(167));
    // With every field empty, Verify reports text 271 through the report presenter, which the
    // fixture keeps.
    Click(verify);
    EXPECT_EQ(warnings, std::vector<std::string>{japanese.Text(271).utf8_string()});
    Square(dialog, "F5")->ChangeValue("1");
    // With F5 as move 1 the transcript is valid and Verify shows a message box; wxTEST_DIALOG
    // answers it with OK and fails the test if no such modal dialog appears.
    wxTEST_DIALOG(Click(verify), wxExpectModal<wxMessageDialog>(wxID_OK).Describe("the valid-game notice"));
    EXPECT_TRUE(dialog.IsModal());
    // Text 159 labels the button that ends the dialog with 0.
    Click(ButtonLabelled(dialog, japanese.Text(159)));
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_STREQ(moves, "kept") << "Verify and Cancel store nothing";
}

// Builds a game from concatenated moves; a text the game rejects fails the test through EXPECT
// while the game is still returned.
OthelloGame GameOf(const char *moves) {
  OthelloGame game;
  EXPECT_TRUE(game.EnterTextGame(moves));
  return game;
}

TEST(OpeningSelectionDialog, OkWithoutAChoiceGivesTheFirstOpeningByName) {
  const OthelloGame game;
  // Starts as "f5" so that OK must overwrite the caller's string.
  std::string opening = "f5";
  OpeningSelectionDialog dialog(TestFrame(), english, &game, opening);
  EXPECT_EQ(dialog.GetTitle(), "Gvorna: Specify opening");
  const int result = RunModal(dialog, [&dialog] {
    wxComboBox *choice = ChildrenOf<wxComboBox>(dialog).at(0);
    // A game without moves gets no entry of its own, so the list holds exactly the named openings.
    EXPECT_EQ(choice->GetCount(), static_cast<unsigned>(OPENING_COUNT)) << "no game opening without moves";
    // Only a listed opening can be chosen: typing changes nothing.
    TypeInto(choice, "x");
    // The box starts on the first name in byte order, and typing "x" leaves it there.
    EXPECT_EQ(choice->GetValue(), wxString::FromUTF8(SortedOpeningNames().front()));
    SaveScreenshot(&dialog, "opening-english");
    Click(ButtonLabelled(dialog, "OK"));
  });
  EXPECT_EQ(result, 1);
  // OK hands back the chosen name's move sequence, not the name.
  EXPECT_EQ(opening, OpeningSequence(SortedOpeningNames().front()));
}

TEST(OpeningSelectionDialog, TheGamesOwnOpeningComesLastAndCancelChangesNothing) {
  const OthelloGame game = GameOf("f5d6c3d3c4");
  std::string opening;
  OpeningSelectionDialog dialog(TestFrame(), japanese, &game, opening);
  const int result = RunModal(dialog, [&dialog] {
    wxComboBox *choice = ChildrenOf<wxComboBox>(dialog).at(0);
    // A game played from the start adds one entry after the named ones, at index OPENING_COUNT and
    // labelled with text 281.
    ASSERT_EQ(choice->GetCount(), static_cast<unsigned>(OPENING_COUNT + 1));
    EXPECT_EQ(choice->GetString(OPENING_COUNT), japanese.Text(281));
    choice->SetSelection(OPENING_COUNT);
    SaveScreenshot(&dialog, "opening-japanese");
    Click(ButtonLabelled(dialog, japanese.Text(158)));
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(opening, "f5d6c3d3c4");

  // A different game; choosing entry 5 and then Cancel must not touch the string chosen above.
  const OthelloGame shorter = GameOf("f5d6");
  OpeningSelectionDialog cancelled(TestFrame(), english, &shorter, opening);
  EXPECT_EQ(RunModal(cancelled,
                     [&cancelled] {
                       ChildrenOf<wxComboBox>(cancelled).at(0)->SetSelection(5);
                       Click(ButtonLabelled(cancelled, "Cancel"));
                     }),
            0);
  EXPECT_EQ(opening, "f5d6c3d3c4") << "the caller's string exactly as it was";
}

TEST(OpeningSelectionDialog, AChosenNameGivesItsSequence) {
  const OthelloGame game;
  std::string opening;
  OpeningSelectionDialog dialog(TestFrame(), english, &game, opening);
  // The longest name, which the list shows whole.
  const std::vector<std::string> names = SortedOpeningNames();
  // On equal lengths max_element keeps the first; its index is used as the box's selection,
  // relying on the box listing the names in this same sorted order.
  const auto longest = std::max_element(names.begin(), names.end(),
                                        [](const std::string &a, const std::string &b) { return a.size() < b.size(); });
  const int index = static_cast<int>(longest - names.begin());
  EXPECT_EQ(RunModal(dialog,
                     [&dialog, index] {
                       wxComboBox *choice = ChildrenOf<wxComboBox>(dialog).at(0);
                       choice->SetSelection(index);
                       // At least the width GTK asks for to show its longest entry whole.
                       EXPECT_GE(choice->GetSize().x, choice->GetBestSize().x);
                       SaveScreenshot(&dialog, "opening-longest-name");
                       Click(ButtonLabelled(dialog, "OK"));
                     }),
            1);
  EXPECT_EQ(opening, OpeningSequence(*longest));
}

}  // namespace
