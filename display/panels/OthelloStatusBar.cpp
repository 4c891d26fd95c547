// The main window's status bar.
#include "display/panels/OthelloStatusBar.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/statbmp.h>

namespace {

// A side-to-move mark: a square one pixel smaller than its picture, white ones outlined in grey
// to stand out on a light bar.
const wxSize MARK_PICTURE_SIZE(15, 16);
const wxSize MARK_SIZE(14, 15);
// Room a field keeps beside its text for its borders.
constexpr int FIELD_MARGIN = 8;

// The picture of a side-to-move mark: a black or a white square.
wxBitmap CreateBitmap(bool black) {
  // Transparent around the square, so that the bar shows through whatever its colour.
  wxImage picture(MARK_PICTURE_SIZE);
  picture.InitAlpha();
  const unsigned char fill = black ? 0 : 255;
  const unsigned char outline = black ? 0 : 128;
  for (int y = 0; y < MARK_PICTURE_SIZE.y; ++y)
    for (int x = 0; x < MARK_PICTURE_SIZE.x; ++x) {
      const bool inside = x < MARK_SIZE.x && y < MARK_SIZE.y;
      const bool edge = x == 0 || y == 0 || x == MARK_SIZE.x - 1 || y == MARK_SIZE.y - 1;
      const unsigned char grey = edge ? outline : fill;
      picture.SetRGB(x, y, grey, grey, grey);
      picture.SetAlpha(x, y, inside ? wxIMAGE_ALPHA_OPAQUE : wxIMAGE_ALPHA_TRANSPARENT);
    }
  return wxBitmap(picture);
}

}  // namespace

OthelloStatusBar::OthelloStatusBar(wxWindow *parent)
    : wxStatusBar(parent, wxID_ANY, 0), clockTimer(this) {
  int widths[STATUS_FIELD_COUNT];
  for (int field = 0; field < STATUS_FIELD_COUNT; ++field)
    widths[field] = FieldWidth(field);
  SetFieldsCount(STATUS_FIELD_COUNT, widths);
  blackIcon = new wxStaticBitmap(this, wxID_ANY, CreateBitmap(true));
  whiteIcon = new wxStaticBitmap(this, wxID_ANY, CreateBitmap(false));
  Bind(wxEVT_SIZE, &OthelloStatusBar::OnSize, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent &) { ShowClocks(); });
  clockTimer.Start(CLOCK_INTERVAL_MS);
}

OthelloStatusBar::~OthelloStatusBar() { clockTimer.Stop(); }

int OthelloStatusBar::FieldWidth(int field) const {
  if (STATUS_FIELD_WIDTHS[field] < 0)
    return -1;
  int needed = 0;
  if (*STATUS_FIELD_SAMPLES[field] != '\0')
    needed = GetTextExtent(wxString("  ") + STATUS_FIELD_SAMPLES[field]).x + FromDIP(FIELD_MARGIN);
  return std::max(FromDIP(STATUS_FIELD_WIDTHS[field]), needed);
}

void OthelloStatusBar::SetOpeningName(const char *name) { SetText(FIELD_OPENING_NAME, name); }

void OthelloStatusBar::SetPrincipalVariation(const char *text) {
  SetText(FIELD_PRINCIPAL_VARIATION, text);
}

void OthelloStatusBar::SetScoreString(const char *text) { SetText(FIELD_SCORE, text); }
void OthelloStatusBar::SetSearchDepth(const char *text) { SetText(FIELD_SEARCH_DEPTH, text); }
void OthelloStatusBar::SetNodesSearched(const char *text) { SetText(FIELD_NODES_SEARCHED, text); }
void OthelloStatusBar::SetSearchSpeed(const char *text) { SetText(FIELD_SEARCH_SPEED, text); }

void OthelloStatusBar::SetBlackToMove(bool toMove) { blackIcon->Show(toMove); }
void OthelloStatusBar::SetWhiteToMove(bool toMove) { whiteIcon->Show(toMove); }

void OthelloStatusBar::ShowPrincipalVariation(bool on) {
  texts.ShowPrincipalVariation(on);
  ShowField(FIELD_PRINCIPAL_VARIATION);
}

void OthelloStatusBar::ShowScore(bool on) {
  texts.ShowScore(on);
  ShowField(FIELD_SCORE);
}

void OthelloStatusBar::ShowStatistics(bool on) {
  texts.ShowStatistics(on);
  for (StatusField field : {FIELD_SEARCH_DEPTH, FIELD_NODES_SEARCHED, FIELD_SEARCH_SPEED})
    ShowField(field);
}

void OthelloStatusBar::UpdateClocks(OthelloClock &clock) {
  shownClock = &clock;
  ShowClocks();
}

void OthelloStatusBar::ShowClocks() {
  const auto times = ClockFieldTexts(shownClock);
  SetStatusText(wxString::FromUTF8(times[0]), FIELD_BLACK_TIME);
  SetStatusText(wxString::FromUTF8(times[1]), FIELD_WHITE_TIME);
}

void OthelloStatusBar::AdjustLayout() {
  for (auto [icon, field] :
       {std::pair{blackIcon, FIELD_BLACK_TO_MOVE}, std::pair{whiteIcon, FIELD_WHITE_TO_MOVE}}) {
    wxRect rect;
    if (GetFieldRect(field, rect))
      icon->Move(rect.GetTopLeft() + wxPoint(1, 1));
  }
}

void OthelloStatusBar::SetText(StatusField field, const char *text) {
  texts.SetText(field, text);
  ShowField(field);
}

void OthelloStatusBar::ShowField(StatusField field) {
  SetStatusText(wxString::FromUTF8(texts.FieldText(field)), field);
}

void OthelloStatusBar::OnSize(wxSizeEvent &event) {
  AdjustLayout();
  Refresh();
  event.Skip();
}
