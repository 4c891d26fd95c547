// The main window's close: the quit question, the wait for the engine, and a destruction that
// waits until nothing of the window is in use.
#include "window/frame/OthelloWindow.h"

#include <wx/app.h>
#include <wx/evtloop.h>

#include "display/panels/ScreenFittedText.h"
#include "model/OthelloProgram.h"
#include "texts/TextSlot.h"

namespace {

// How often an accepted close looks whether the frame may be freed.
constexpr int DESTROY_POLL_MILLISECONDS = 20;

}  // namespace

void OthelloWindow::RequestClose() {
  if (!closing)
    Close(false);
}

void OthelloWindow::OnCloseWindow(wxCloseEvent &event) {
  if (closing)
    return;
  // The window system delivers a close while a notice or the stable discs hold the window's input
  // back: it is asked about once they are gone, like every other command.
  if (holdingInput && event.CanVeto()) {
    event.Veto();
    CallAfter([this] { RequestClose(); });
    return;
  }
  const bool accepted = !event.CanVeto() || CanClose();
  // Asking may have let the controller close the window already.
  if (closing)
    return;
  if (!accepted) {
    event.Veto();
    return;
  }
  AcceptClose(event.CanVeto() ? CloseKind::Refusable : CloseKind::Forced);
}

bool OthelloWindow::CanClose() {
  if (controller->GetEngineWork() == EngineWork::BOOK || askingToQuit)
    return false;
  if (!quitConfirmed) {
    askingToQuit = true;
    const int answer =
        ShowMessageBox(currentLanguage->Text(TXT_REALLY_QUIT),
                       currentLanguage->Text(TXT_CONFIRMATION), wxYES_NO | wxCENTRE, this);
    askingToQuit = false;
    quitConfirmed = answer == wxYES;
    if (!quitConfirmed)
      return false;
  }
  if (controller->Searching()) {
    // The controller closes the window again once the engine has returned.
    controller->ExitProgram();
    return false;
  }
  return true;
}

void OthelloWindow::AcceptClose(CloseKind close) {
  // Set first: a second close that arrives while a box tells of the settings finds the window
  // already closing.
  closing = true;
  // Every close that ends the program keeps the settings, a forced one included.
  WriteInitializationFile(close);
  Hide();
  // From now on the controller shows nothing and lets a running search return.
  controller->RemoveOthelloWindow();
  destroyTimer.Start(DESTROY_POLL_MILLISECONDS);
}

void OthelloWindow::OnDestroyTimer(wxTimerEvent &) {
  // Nothing of the frame may be in use: it is freed only from the main loop.
  if (!AtMainLoop())
    return;
  destroyTimer.Stop();
  Destroy();
}

bool OthelloWindow::AtMainLoop() const {
  // Events reach the window from the main loop, from its own dispatch inside the controller's
  // calls and the engine's call-back, from yields and from modal boxes; only the first has
  // nothing of the window's below it on the stack. GTK runs a message box in a loop the library
  // does not know of, where the main loop still seems active: the watch over the boxes tells.
  const wxEventLoopBase *loop = wxEventLoopBase::GetActive();
  return dispatchDepth == 0 && !modalBoxes.AnyOpen() && loop != nullptr &&
         loop == wxTheApp->GetMainLoop() && !loop->IsYielding();
}
