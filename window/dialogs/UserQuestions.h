// The questions the main window's commands ask through the standard dialogs (a file, a number, a
// choice, yes or no), behind one interface so that tests can answer them without a display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

// A file chooser: what it asks for, which files it lists and how it ends. Paths are bytes, as the
// file system holds them.
struct FileQuestion {
  wxString message;
  // Label and pattern pairs separated by "|", without a "|" at the end.
  wxString wildcard;
  std::string directory;
  std::string defaultName;
  // A save question asks before overwriting an existing file; an open question takes only an
  // existing file.
  bool saving = false;
};

// A whole number within a range, offered with an initial value.
struct NumberQuestion {
  wxString message;
  wxString caption;
  int initial = 0;
  int minimum = 0;
  int maximum = 0;
};

// One entry of a list.
struct ChoiceQuestion {
  wxString message;
  wxString caption;
  std::vector<wxString> choices;
};

class UserQuestions {
 public:
  virtual ~UserQuestions() = default;

  // The path chosen, as bytes, or empty when the user cancelled.
  virtual std::string AskFile(const FileQuestion &question) = 0;
  // The number entered, always within the range; nothing when the user cancelled.
  virtual std::optional<int> AskNumber(const NumberQuestion &question) = 0;
  // The index of the entry chosen; nothing when the user cancelled.
  virtual std::optional<int> AskChoice(const ChoiceQuestion &question) = 0;
  // True for Yes; No and closing the box are both false.
  virtual bool AskYesNo(const wxString &message, const wxString &caption) = 0;
};
