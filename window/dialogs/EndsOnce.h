// A modal dialog that takes one answer: whatever reaches it after it has ended does nothing.
#pragma once

#include <wx/event.h>

// The first answer to a dialog (OK, Cancel, Return, Escape, the close box) ends it, but the window
// system may still deliver a second one that was on its way: keys read in the same pass, GTK's
// delayed click of a button pressed from the keyboard, a click the dialog queued for itself, or
// any input still queued for it while its caller runs a search or a look-up before the dialog is
// freed. That second answer would run the dialog's handlers again and end it twice, which
// wxWidgets treats as a fault. Once the dialog has ended, its buttons' events go nowhere, and
// ending it again is ignored (wxWidgets' number and choice dialogs call EndModal themselves).
template <typename Dialog>
class EndsOnce : public Dialog {
 public:
  using Dialog::Dialog;

  void EndModal(int returnCode) override {
    if (this->IsModal())
      Dialog::EndModal(returnCode);
  }

 protected:
  bool TryBefore(wxEvent &event) override {
    if (event.GetEventType() == wxEVT_BUTTON && !this->IsModal())
      return true;
    return Dialog::TryBefore(event);
  }
};
