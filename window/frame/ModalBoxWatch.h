// Tells the controller of every modal box or dialog the program opens, so that one that holds the
// engine's search holds the game clocks too.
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

 protected:
  int Enter(wxDialog *dialog) override;
  // The controller starts the clocks again when the search goes on, whichever box was closed.
  void Exit(wxDialog *) override {}

 private:
  OthelloProgram *controller;
};
