// The user's questions asked through the GUI library's standard dialogs, each over one window.
#pragma once

#include "window/dialogs/UserQuestions.h"

class wxWindow;

class StandardQuestions : public UserQuestions {
 public:
  // The number entry, the choice list and the message box are modal over the parent and centred
  // on it; the file chooser is given no parent (display/FileChooser.h).
  explicit StandardQuestions(wxWindow *parent_) : parent(parent_) {}

  std::string AskFile(const FileQuestion &question) override;
  std::optional<int> AskNumber(const NumberQuestion &question) override;
  std::optional<int> AskChoice(const ChoiceQuestion &question) override;
  bool AskYesNo(const wxString &message, const wxString &caption) override;

 private:
  wxWindow *parent;
};
