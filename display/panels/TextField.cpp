// A one-line label that sizes itself to its text.
#include "display/panels/TextField.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

TextField::TextField(wxWindow *parent, const wxString &text_, wxPoint position, const wxFont &font_)
    : wxPanel(parent, wxID_ANY, position, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL),
      text(text_) {
  // No background of its own: the parent's shows through, so the label draws no box.
  SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  Bind(wxEVT_PAINT, &TextField::OnPaint, this);
  SetCanFocus(false);
  SetFont(font_);
}

void TextField::SetText(const wxString &text_) {
  text = text_;
  FinalizeAttributes();
}

bool TextField::SetFont(const wxFont &font_) {
  font = font_;
  const bool changed = wxPanel::SetFont(font);
  FinalizeAttributes();
  return changed;
}

void TextField::FinalizeAttributes() {
  const wxSize extent = GetTextExtent(text);
  SetSize(extent);
  SetMinSize(extent);
  Refresh();
}

void TextField::OnPaint(wxPaintEvent &) {
  wxPaintDC dc(this);
  dc.SetFont(font);
  dc.SetTextForeground(GetForegroundColour());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawText(text, 0, 0);
}
