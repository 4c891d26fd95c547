// The user's questions asked through the GUI library's file, number-entry, single-choice and
// message dialogs.
#include "window/dialogs/StandardQuestions.h"

#include <wx/arrstr.h>
#include <wx/choicdlg.h>
#include <wx/numdlg.h>

#include "display/FileChooser.h"
#include "display/panels/ScreenFittedText.h"
#include "window/dialogs/EndsOnce.h"
#include "window/dialogs/WholeChoiceList.h"

// ChooseFiles gives every path chosen; only the first is returned, and an empty list, as after a
// cancel, gives the empty string.
std::string StandardQuestions::AskFile(const FileQuestion &question) {
  const std::vector<std::string> paths =
      ChooseFiles({question.message, question.wildcard, question.directory, question.defaultName,
                   question.saving});
  return paths.empty() ? std::string() : paths.front();
}

std::optional<int> StandardQuestions::AskNumber(const NumberQuestion &question) {
  EndsOnce<wxNumberEntryDialog> dialog(nullptr, question.message, wxEmptyString, question.caption,
                                       question.initial, question.minimum, question.maximum);
  if (dialog.ShowModal() != wxID_OK)
    return std::nullopt;
  const long value = dialog.GetValue();
  // The range is checked again so that the interface's promise holds whatever the dialog returns:
  // a value outside it counts as no answer, and one inside fits an int, the bounds being ints.
  if (value < question.minimum || value > question.maximum)
    return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> StandardQuestions::AskChoice(const ChoiceQuestion &question) {
  wxArrayString choices;
  for (const wxString &choice : question.choices)
    choices.Add(choice);
  EndsOnce<wxSingleChoiceDialog> dialog(nullptr, question.message, question.caption, choices);
  // Called before ShowModal, so the list is watched from the first time GTK lays out its rows.
  ShowEveryChoiceWhole(dialog);
  // A negative selection, no entry chosen, is treated as a cancel, so an index returned is never
  // negative.
  if (dialog.ShowModal() != wxID_OK || dialog.GetSelection() < 0)
    return std::nullopt;
  return dialog.GetSelection();
}

bool StandardQuestions::AskYesNo(const wxString &message, const wxString &caption) {
  return ShowMessageBox(message, caption, wxYES_NO | wxCENTRE | wxICON_QUESTION, parent) == wxYES;
}
