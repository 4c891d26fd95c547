// The main window's status bar.
#include "display/panels/OthelloStatusBar.h"

#include <wx/image.h>
#include <wx/statbmp.h>

#include "display/AutomationReport.h"
#include "display/panels/StatusFieldWidths.h"

namespace {

// A side-to-move mark: a square one pixel smaller than its picture, white ones outlined in grey
// to stand out on a light bar.
const wxSize MARK_PICTURE_SIZE(15, 16);
const wxSize MARK_SIZE(14, 15);

// The game clock the controller registered, shared by every status bar.
OthelloClock *registeredClock = nullptr;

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

void SetStatusBarClock(OthelloClock &clock) { registeredClock = &clock; }

OthelloStatusBar::OthelloStatusBar(wxWindow *parent, const Language *language_)
    : wxStatusBar(parent, wxID_ANY, 0), language(language_), clockTimer(this) {
  SetFieldsCount(STATUS_FIELD_COUNT);
  blackIcon = new wxStaticBitmap(this, wxID_ANY, CreateBitmap(true));
  whiteIcon = new wxStaticBitmap(this, wxID_ANY, CreateBitmap(false));
  FitFields();
  Bind(wxEVT_SIZE, &OthelloStatusBar::OnSize, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent &) { UpdateClocks(); });
  clockTimer.Start(CLOCK_INTERVAL_MS);
}

OthelloStatusBar::~OthelloStatusBar() { clockTimer.Stop(); }

void OthelloStatusBar::SetLanguage(const Language *language_) {
  language = language_;
  FitFields();
}

int OthelloStatusBar::GetLeastWidth() const {
  return StatusBarLeastWidth(*language, texts, Measures());
}

StatusBarMeasures OthelloStatusBar::Measures() const {
  return {[this](const std::string &text) { return GetTextExtent(wxString::FromUTF8(text)).x; },
          [this](int width) { return FromDIP(width); }};
}

void OthelloStatusBar::FitFields() {
  const std::array<int, STATUS_FIELD_COUNT> widths =
      StatusFieldWidths(*language, texts, Measures());
  SetStatusWidths(STATUS_FIELD_COUNT, widths.data());
  AdjustLayout();
  ReportFields();
}

int OthelloStatusBar::FieldRoom(StatusField field) const {
  // The field's share of the bar: its rectangle and the borders beside it.
  wxRect rect;
  return GetFieldRect(field, rect) ? rect.width + 2 * GetBorderX() : 0;
}

void OthelloStatusBar::ReportFields() const {
  // Each field's room beside the room its widest text in the language needs.
  wxString rooms;
  for (int index = 0; index < STATUS_FIELD_COUNT; index++) {
    const auto field = static_cast<StatusField>(index);
    rooms += wxString::Format(
        " %d/%d", FieldRoom(field),
        texts.IsShown(field) ? StatusFieldWidestNeed(field, *language, Measures()) : 0);
  }
  ReportToAutomation("fields", rooms.Mid(1));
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
  FitFields();
}

void OthelloStatusBar::ShowScore(bool on) {
  texts.ShowScore(on);
  ShowField(FIELD_SCORE);
  FitFields();
}

void OthelloStatusBar::ShowStatistics(bool on) {
  texts.ShowStatistics(on);
  for (StatusField field : {FIELD_SEARCH_DEPTH, FIELD_NODES_SEARCHED, FIELD_SEARCH_SPEED})
    ShowField(field);
  FitFields();
}

void OthelloStatusBar::UpdateClocks() {
  const auto times = ClockFieldTexts(registeredClock);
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
  const std::string text = texts.FieldText(field);
  SetStatusText(wxString::FromUTF8(text), field);
  // The field's room beside the room its text needs, and the text.
  ReportToAutomation("status", wxString::Format("%d %d %d ", field, FieldRoom(field),
                                                StatusFieldNeed(text, Measures())) +
                                   wxString::FromUTF8(text));
}

void OthelloStatusBar::DoUpdateStatusText(int field) {
  // A field switched on gets its text before its room. Without room a field's rectangle is
  // narrower than its borders, and GTK refuses to repaint a rectangle of negative width with a
  // complaint on standard error; the bar repaints whole once its fields have their widths.
  wxRect rect;
  if (GetFieldRect(field, rect) && rect.width > 0 && rect.height > 0)
    wxStatusBar::DoUpdateStatusText(field);
}

void OthelloStatusBar::OnSize(wxSizeEvent &event) {
  AdjustLayout();
  Refresh();
  event.Skip();
  // The fields take their places from the new size once the bar has handled it.
  CallAfter([this] { ReportFields(); });
}
