// A panel with a raised bevel on chosen edges.
#include "display/panels/Panel.h"

#include <wx/dc.h>
#include <wx/pen.h>

Panel::Panel(wxWindow *parent, wxWindowID id, const wxPoint &position, const wxSize &size,
             long style, const wxString &name)
    : wxPanel(parent, id, position, size, style, name) {
  // A colour of its own, the one its window has now: the main window turns black in full screen.
  SetBackgroundColour(parent->GetBackgroundColour());
}

void Panel::SetFrameStyle(long style) {
  frameStyle = style;
  Refresh(true);
}

void Panel::DrawFrame(wxDC &dc) const {
  const wxSize size = GetSize();
  for (const BevelLine &line : BevelLines(frameStyle, size.x, size.y)) {
    dc.SetPen(wxPen(wxColour(line.grey, line.grey, line.grey), 1, wxPENSTYLE_SOLID));
    dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
  }
}
