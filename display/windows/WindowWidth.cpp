// A side window widened to show its widest line whole.
#include "display/windows/WindowWidth.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "display/panels/ScreenFittedText.h"

int ClientWidthForLines(int clientWidth, int linesWidth, int screenWidth) {
  return std::max(clientWidth, std::min(linesWidth, screenWidth));
}

void GrowToFit(wxTopLevelWindow &window) {
  // The least size is set first, so the user cannot shrink the window below what its sizer needs.
  const wxSize fitting = window.GetSizer()->ComputeFittingClientSize(&window);
  window.SetMinClientSize(fitting);
  const wxSize client = window.GetClientSize();
  // Each axis grows separately and neither shrinks: a window of 500×200 fitting 300×260 becomes
  // 500×260.
  if (client.x < fitting.x || client.y < fitting.y)
    window.SetClientSize(wxSize(std::max(client.x, fitting.x), std::max(client.y, fitting.y)));
}

void ShowLinesWhole(wxTopLevelWindow &window, int linesClientWidth) {
  const wxRect screen = ScreenAreaOf(&window);
  // The frame's own edges take part of the screen too.
  const int edges = window.GetSize().x - window.GetClientSize().x;
  const wxSize client = window.GetClientSize();
  // The frame's edges are taken off the screen width so that the whole frame, not just its client,
  // fits.
  const int width = ClientWidthForLines(client.x, linesClientWidth, screen.width - edges);
  // Only the width changes, so the user's height always stays.
  if (width != client.x)
    window.SetClientSize(width, client.y);
}
