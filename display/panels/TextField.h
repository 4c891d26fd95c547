// A one-line label that sizes itself to its text: the captions and values of the side panels and
// dialogs.
#pragma once

#include <wx/font.h>
#include <wx/panel.h>
#include <wx/string.h>

class TextField : public wxPanel {
 public:
  TextField(wxWindow *parent, const wxString &text, wxPoint position, const wxFont &font);

  const wxString &GetText() const { return text; }
  // Replaces the text, fits the label to it and repaints.
  void SetText(const wxString &text);
  // Keeps a copy of the font, gives it to the window and fits the label.
  bool SetFont(const wxFont &font) override;
  // A label: the keyboard passes it by, in dialogs as in panels.
  bool AcceptsFocus() const override { return false; }

 private:
  // Makes the label exactly as large as its text, at its position, and that its minimum size.
  void FinalizeAttributes();
  void OnPaint(wxPaintEvent &event);

  wxString text;
  wxFont font;
};
