// The analysis window: one line per analysed move of a game with the engine's verdict on it, in
// move order. Its title and lines stay in the language of the main window when it was made.
#pragma once

#include <wx/frame.h>

#include "display/windows/CloseGuard.h"

class AnalysisPanelOwner;
class Language;
class Listbox;
class OthelloGame;

class OthelloAnalysisPanel : public wxFrame {
 public:
  // A frame of the parent, not yet shown, empty.
  OthelloAnalysisPanel(wxWindow *parent, AnalysisPanelOwner *owner);

  // Writes the line of move n (counted from 1) in its place.
  void UpdateMove(const OthelloGame &game, int n);
  // Writes the line of move n and again that of the move before it whose verdict depends on n.
  void UpdateWindow(const OthelloGame &game, int n);
  // Removes every line.
  void ClearWindow();

  const Listbox *GetList() const { return list; }
  // The line shown for move n; empty while there is none.
  wxString GetLine(int n) const;

 private:
  // The user's close: the owner forgets the window, which is destroyed.
  void OnCloseWindow(wxCloseEvent &event);

  AnalysisPanelOwner *owner;
  const Language *language;
  Listbox *list;
  CloseGuard closeGuard{this};
};
