// The notice box: a text in the program's bold notice font, the box fitted around it.
#include "window/frame/NoticeBox.h"

#include <wx/evtloop.h>
#include <wx/sizer.h>

#include "display/panels/Font.h"
#include "display/panels/ScreenFittedText.h"
#include "display/panels/TextField.h"

namespace {

// The text sits this far from the box's edges.
constexpr int NOTICE_MARGIN = 25;

}  // namespace

NoticeBox::NoticeBox(wxWindow *parent, const wxString &title, const wxString &text)
    : box(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCAPTION) {
  const Font font(12, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  // One label a line, the text broken to fit the screen; in a sizer, so that the box does not
  // stretch a lone label over its whole client area.
  auto *lines = new wxBoxSizer(wxVERTICAL);
  for (const wxString &line : ScreenFittedLines(text, font, parent))
    lines->Add(new TextField(&box, line, wxDefaultPosition, font));
  auto *sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(lines, wxSizerFlags().Border(wxALL, box.FromDIP(NOTICE_MARGIN)));
  box.SetSizerAndFit(sizer);
  box.CentreOnParent();
  box.Show();
}

NoticeBox::~NoticeBox() { box.Hide(); }

void NoticeBox::Paint() {
  box.Update();
  if (wxEventLoopBase *loop = wxEventLoopBase::GetActive())
    loop->YieldFor(wxEVT_CATEGORY_UI);
}
