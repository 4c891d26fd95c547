// A one-line label that sizes itself to its text.
#include "display/panels/TextField.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

TextField::TextField(wxWindow *parent, const wxString &text_, wxPoint position,
                     const wxFont &font_)
    : wxPanel(parent, wxID_ANY, position, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL),
      text(text_) {
  // On the parent's own background, so that the label shows no box of its own.
  SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  SetBackgroundColour(parent->GetBackgroundColour());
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
  dc.SetTextBackground(GetBackgroundColour());
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  dc.DrawText(text, 0, 0);
}
