// When the main window draws its game again for an option.
#include "window/frame/RedrawDeferral.h"

#include <utility>

RedrawDeferral::Handling::Handling(RedrawDeferral &deferral_)
    : deferral(deferral_), outer(deferral_.currentHandling) {
  deferral.currentHandling = ++deferral.handlingsBegun;
}

void RedrawDeferral::Ask(std::function<void()> redraw) {
  if (showing == 0) {
    waiting.reset();
    redraw();
    return;
  }
  // The last one asked for stands: it draws as the options now are.
  waiting = AskedRedraw{std::move(redraw), currentHandling};
}

void RedrawDeferral::UpdateBegins() {
  if (waiting && currentHandling > waiting->askedIn)
    waiting.reset();
}

void RedrawDeferral::MakeDue() {
  if (showing > 0 || !waiting)
    return;
  const std::function<void()> redraw = std::move(waiting->redraw);
  waiting.reset();
  redraw();
}
