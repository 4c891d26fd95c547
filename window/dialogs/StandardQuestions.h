// The user's questions asked through the GUI library's standard dialogs.
#pragma once

#include "window/dialogs/UserQuestions.h"

class wxWindow;

class StandardQuestions : public UserQuestions {
 public:
  // The message box is modal over the parent and centred on it. The number entry, the choice list
  // and the file chooser (display/FileChooser.h) are given no parent: wxWidgets makes a modal
  // dialog without one modal over the active window, or else the main window.
  explicit StandardQuestions(wxWindow *parent_) : parent(parent_) {}

  std::string AskFile(const FileQuestion &question) override;
  std::optional<int> AskNumber(const NumberQuestion &question) override;
  std::optional<int> AskChoice(const ChoiceQuestion &question) override;
  bool AskYesNo(const wxString &message, const wxString &caption) override;

 private:
  wxWindow *parent;
};
