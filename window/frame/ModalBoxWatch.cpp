// The watch over the program's modal boxes and dialogs.
#include "window/frame/ModalBoxWatch.h"

#include <wx/defs.h>

#include "model/OthelloProgram.h"

ModalBoxWatch::ModalBoxWatch(OthelloProgram *controller_) : controller(controller_) { Register(); }

ModalBoxWatch::~ModalBoxWatch() { Unregister(); }

int ModalBoxWatch::Enter(wxDialog *) {
  open++;
  controller->ModalBoxOpened();
  return wxID_NONE;
}

void ModalBoxWatch::Exit(wxDialog *) { open--; }
