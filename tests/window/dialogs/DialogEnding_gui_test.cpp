// Every dialog takes one answer: answers that reach it after the first (a second Escape, a click
// or the close box still on its way), as they do from a quick user on a busy machine, run none of
// its handlers, and it ends once, with the first. Return in a field is no answer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "DialogDriver.h"
#include "WarningsKept.h"
#include "model/OthelloGame.h"
#include "model/ThorData.h"
#include "support/gui/GuiEvents.h"
#include "texts/English.h"
#include "window/dialogs/CustomLevelDialog.h"
#include "window/dialogs/DatabaseListDialog.h"
#include "window/dialogs/EnterGameDialog.h"
#include "window/dialogs/EnterTranscriptDialog.h"
#include "window/dialogs/OpeningSelectionDialog.h"
#include "window/dialogs/PlayerSelectionDialog.h"
#include "window/dialogs/SortOrderDialog.h"
#include "window/dialogs/StandardQuestions.h"
#include "window/dialogs/TimeLimitDialog.h"
#include "window/dialogs/YearSelectionDialog.h"

namespace {

const English english;

class DialogEndingTest : public WarningsKept {
 protected:
  // What the dialogs edit.
  ThorData data{nullptr};
  int depths[3] = {4, 10, 12};
  int black = 300;
  int white = 300;
  char text[64] = "f5 d6";
  char moves[transcript_move_text_size] = "";
  const OthelloGame game;
  std::string opening;
};

// What the window system may still deliver to a dialog after its first answer: keys and clicks
// read in the same pass, GTK's delayed click of a button pressed from the keyboard, or input
// queued for the dialog while its caller runs a search before freeing it. Each reaches wxWidgets
// as a click of a button or as the close box.
void AnswerLate(wxDialog &dialog) {
  for (const int id : {wxID_OK, wxID_CANCEL})
    if (wxWindow *button = dialog.FindWindow(id)) {
      wxCommandEvent click(wxEVT_BUTTON, id);
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
    }
  dialog.Close();
  RunPendingEvents();
}

struct Answers {
  const char *dialog;
  std::function<std::unique_ptr<wxDialog>()> make;
  // The button clicked first; none when keys answer.
  const char *clicked;
  std::vector<int> keys;
  // What ShowModal returns for the first answer.
  int result;
};

template <typename Dialog, typename... Arguments>
std::function<std::unique_ptr<wxDialog>()> Making(Arguments... arguments) {
  return [=] { return std::make_unique<Dialog>(TestFrame(), english, arguments...); };
}

TEST_F(DialogEndingTest, OurDialogsEndOnceWithTheFirstAnswer) {
  // Each Escape presses Cancel on its own: two in a row press it twice.
  const std::vector<Answers> table = {
      {"time limits", Making<TimeLimitDialog>(&black, &white), "OK", {}, 1},
      {"level",
       Making<CustomLevelDialog>(&depths[0], &depths[1], &depths[2]),
       nullptr,
       {WXK_ESCAPE, WXK_ESCAPE},
       wxID_CANCEL},
      {"level, cancelled", Making<CustomLevelDialog>(&depths[0], &depths[1], &depths[2]), "Cancel", {}, wxID_CANCEL},
      {"game text", Making<EnterGameDialog>(text, static_cast<int>(sizeof text)), "OK", {}, 1},
      {"transcript", Making<EnterTranscriptDialog>(moves, static_cast<int>(sizeof moves)), "Cancel", {}, 0},
      {"opening", Making<OpeningSelectionDialog>(&game, std::ref(opening)), "OK", {}, 1},
      {"years", Making<YearSelectionDialog>(&data), "Cancel", {}, 0},
      {"sort order", Making<SortOrderDialog>(&data), "Cancel", {}, 0},
      {"players", Making<PlayerSelectionDialog>(&data), "OK", {}, 1},
      {"databases", Making<DatabaseListDialog>(&data), "OK", {}, wxID_OK},
  };
  for (const Answers &answers : table) {
    SCOPED_TRACE(answers.dialog);
    const std::unique_ptr<wxDialog> dialog = answers.make();
    const int result = RunModal(*dialog, [&] {
      if (answers.clicked != nullptr)
        Click(ButtonLabelled(*dialog, answers.clicked));
      else
        PressKeys(dialog.get(), answers.keys);
      AnswerLate(*dialog);
    });
    EXPECT_EQ(result, answers.result);
  }
  // The transcript's OK would have checked the empty transcript and warned about it.
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(DialogEndingTest, ReturnInAFieldAnswersNoDialog) {
  // Return means nothing to the dialogs: no button is their default, so the field the keyboard is
  // in when they open keeps them open.
  const std::vector<std::pair<const char *, std::function<std::unique_ptr<wxDialog>()>>> table = {
      {"level", Making<CustomLevelDialog>(&depths[0], &depths[1], &depths[2])},
      {"time limits", Making<TimeLimitDialog>(&black, &white)},
      {"years", Making<YearSelectionDialog>(&data)},
      {"transcript", Making<EnterTranscriptDialog>(moves, static_cast<int>(sizeof moves))},
      {"players", Making<PlayerSelectionDialog>(&data)},
  };
  for (const auto &[name, make] : table) {
    SCOPED_TRACE(name);
    const std::unique_ptr<wxDialog> dialog = make();
    const int result = RunModal(*dialog, [&dialog] {
      const wxWindow *focus = wxWindow::FindFocus();
      EXPECT_TRUE(dynamic_cast<const wxSpinCtrl *>(focus) != nullptr ||
                  dynamic_cast<const wxTextCtrl *>(focus) != nullptr)
          << "the keyboard is not in a field";
      PressKey(dialog.get(), WXK_RETURN);
      // GTK clicks a button pressed from the keyboard a quarter of a second later.
      EXPECT_FALSE(RunEventsUntil([&dialog] { return !dialog->IsModal(); }, std::chrono::seconds(1)))
          << "Return ended the dialog";
    });
    EXPECT_EQ(result, -1) << "the dialog ended before the test closed it";
  }
  // The transcript's OK would have checked the empty transcript and warned about it.
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// The modal dialog shown now, once it is on the screen.
wxDialog *ShownModal() {
  wxDialog *found = nullptr;
  RunEventsUntil([&found] {
    for (wxWindow *window : wxTopLevelWindows)
      if (auto *dialog = dynamic_cast<wxDialog *>(window); dialog != nullptr && dialog->IsModal())
        found = dialog;
    return found != nullptr && found->IsShownOnScreen();
  });
  return found;
}

TEST_F(DialogEndingTest, TheStandardNumberAndChoiceQuestionsEndOnceWithTheFirstAnswer) {
  StandardQuestions questions(TestFrame());
  // Each question is answered once its dialog runs: OK, then what comes late.
  const auto answerOk = [] {
    wxTheApp->CallAfter([] {
      wxDialog *dialog = ShownModal();
      ASSERT_NE(dialog, nullptr);
      Click(dialog->FindWindow(wxID_OK));
      AnswerLate(*dialog);
    });
  };
  answerOk();
  EXPECT_EQ(questions.AskNumber({"Size in pixels", "Gvorna: Choose size", 300, 16, 1024}), 300);
  answerOk();
  EXPECT_EQ(questions.AskChoice({"Frame", "Gvorna: EPS export options", {"None", "Thin", "Thick"}}), 0);
}

}  // namespace
