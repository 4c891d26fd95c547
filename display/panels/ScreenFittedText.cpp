// Texts of boxes fitted to the screen, measured in the font they are drawn in.
#include "display/panels/ScreenFittedText.h"

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

#include "display/panels/BoxText.h"

namespace {

// The text fitted by `fit` (BreakBoxText or FitBoxText), measured in the font.
template <typename Fit>
auto Fitted(const wxString &text, const wxFont &font, const wxWindow *window, Fit fit) {
  wxMemoryDC dc;
  dc.SetFont(font);
  const int width = BoxLineWidth(ScreenAreaOf(window).GetWidth(), dc.GetCharWidth());
  return fit(text, width, [&dc](const wxString &line) { return dc.GetTextExtent(line).x; });
}

}  // namespace

wxRect ScreenAreaOf(const wxWindow *window) {
  const int index = window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
  return wxDisplay(index == wxNOT_FOUND ? 0U : static_cast<unsigned>(index)).GetClientArea();
}

std::vector<wxString> ScreenFittedLines(const wxString &text, const wxFont &font,
                                        const wxWindow *window) {
  return Fitted(text, font, window, BreakBoxText);
}

wxString ScreenFittedMessage(const wxString &text, const wxWindow *window) {
  // A box without a second text shows its message in the system's font.
  return Fitted(text, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), window, FitBoxText);
}

int ShowMessageBox(const wxString &message, const wxString &caption, long style, wxWindow *parent) {
  return wxMessageBox(ScreenFittedMessage(message, parent), caption, style, parent);
}
