// A panel with a raised bevel on chosen edges: the base of the main window's side panels.
#pragma once

#include <wx/panel.h>

#include "display/panels/Bevel.h"

class wxDC;

class Panel : public wxPanel {
 public:
  // Creates the panel with exactly these arguments, framed on all four edges.
  Panel(wxWindow *parent, wxWindowID id, const wxPoint &position, const wxSize &size, long style,
        const wxString &name);

  // The edges to frame, a mask of the FRAME_ bits; repaints the whole panel.
  void SetFrameStyle(long style);
  long GetFrameStyle() const { return frameStyle; }

  // Draws the bevel over the panel's full outer size. Panel never calls it itself: derived panels
  // draw it first from their paint handlers, then their content.
  void DrawFrame(wxDC &dc) const;

 private:
  long frameStyle = FRAME_ALL;
};
