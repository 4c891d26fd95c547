// The controller: owns the games and the engine adapter and drives the main window.
#pragma once

class DisplayInterface;
class Language;

class OthelloProgram {
 public:
  // Registers the main window; from then on its language is the current one.
  void AddOthelloWindow(DisplayInterface *window);

  // The main window's current text record, or nullptr before a window is registered.
  const Language *GetLanguage() const;

  // The engine's periodic call-back during a search; true asks the search to stop now.
  bool IdleAction();

  // Shows the text as a warning, taken literally rather than as a format.
  void DisplayWarningMessage(const char *text);

 private:
  DisplayInterface *othelloWindow = nullptr;
};
