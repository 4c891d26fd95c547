// Tells the controller of every modal box or dialog the program opens, so that one that holds the
// engine's search holds the game clocks too, and tells the window whether one is open.
#pragma once

#include <wx/modalhook.h>

class OthelloProgram;

// Registered for as long as it lives. It only watches: every box is shown as it would be.
class ModalBoxWatch : public wxModalDialogHook {
 public:
  explicit ModalBoxWatch(OthelloProgram *controller);
  ~ModalBoxWatch() override;
  ModalBoxWatch(const ModalBoxWatch &) = delete;
  ModalBoxWatch &operator=(const ModalBoxWatch &) = delete;

  // Whether a box is open: its events come from a loop of its own, for a message box GTK's, which
  // the library does not count among its event loops.
  bool AnyOpen() const { return open > 0; }

 protected:
  int Enter(wxDialog *dialog) override;
  // The controller starts the clocks again itself when the search goes on, whichever box closed.
  void Exit(wxDialog *) override;

 private:
  OthelloProgram *controller;
  // The boxes open now, one inside another.
  int open = 0;
};
