// The close of a side window, deferred while its handlers run.
#include "display/windows/CloseGuard.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace {

// Destroys the window once the events now being handled are done, so that no handler of it or of
// its children is left on the stack; a window its parent has taken along meanwhile is skipped.
void DestroyLater(wxTopLevelWindow *window) {
  const wxWeakRef<wxTopLevelWindow> reference(window);
  wxTheApp->CallAfter([reference] {
    if (reference)
      reference->Destroy();
  });
}

}  // namespace

CloseGuard::Use::~Use() {
  if (--guard.uses == 0 && guard.destroyPending) {
    guard.destroyPending = false;
    DestroyLater(guard.window);
  }
}

bool CloseGuard::BeginClose() {
  if (closing)
    return false;
  closing = true;
  return true;
}

void CloseGuard::Close() {
  window->Hide();
  if (uses > 0)
    destroyPending = true;
  else
    DestroyLater(window);
}
