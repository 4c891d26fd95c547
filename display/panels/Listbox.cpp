// The front-end's list control.
#include "display/panels/Listbox.h"

#include <algorithm>
#include <optional>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dc.h>
#include <wx/menu.h>

#include "display/AutomationReport.h"
#include "display/panels/ListboxPanel.h"
#include "display/panels/PanelIds.h"
#include "display/panels/RowsInView.h"
#include "display/panels/ScrollBarFit.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Pixels one step of the horizontal scroll bar moves.
constexpr int HORIZONTAL_STEP = 8;

}  // namespace

Listbox::Listbox(wxWindow *parent, ListboxPanel *owner_, const Language *language_, wxWindowID id,
                 const wxPoint &position, const wxSize &size, int n, const wxString choices[],
                 long style)
    : wxScrolledWindow(parent, id, position, size, style | wxVSCROLL | wxBORDER_SUNKEN),
      owner(owner_),
      language(language_),
      font(GetFont()) {
  SetBackgroundColour(*wxWHITE);
  SetForegroundColour(*wxBLACK);
  MeasureRows();
  if (n > 0)
    Append(std::vector<wxString>(choices, choices + n));
  FitScrollBars(GetSize());
  viewHeight = GetClientSize().y;
  Bind(wxEVT_SIZE, &Listbox::OnSize, this);
  Bind(wxEVT_LEFT_UP, &Listbox::OnLeftClick, this);
  Bind(wxEVT_RIGHT_UP, &Listbox::OnRightClick, this);
  Bind(wxEVT_LEFT_DCLICK, &Listbox::OnDoubleClick, this);
  Bind(wxEVT_MENU, &Listbox::OnCopy, this, ID_COPY_LIST);
}

void Listbox::Clear() {
  rows.clear();
  hasSelection = false;
  firstItem = 0;
  shownRow = -1;
  RowsChanged();
}

void Listbox::Append(const wxString &text) { Append(text, GetForegroundColour()); }

void Listbox::Append(const wxString &text, const wxColour &colour) {
  rows.emplace_back();
  AddWord(rows.back(), text, colour);
  RowsChanged();
}

void Listbox::Append(const std::vector<wxString> &texts) {
  for (const wxString &text : texts) {
    rows.emplace_back();
    AddWord(rows.back(), text, GetForegroundColour());
  }
  RowsChanged();
}

void Listbox::Insert(int row, const wxString &text) {
  Row inserted;
  AddWord(inserted, text, GetForegroundColour());
  rows.insert(rows.begin() + std::clamp(row, 0, Number()), std::move(inserted));
  RowsChanged();
}

void Listbox::SetRow(int row, const wxString &text) { SetRow(row, text, GetForegroundColour()); }

void Listbox::SetRow(int row, const wxString &text, const wxColour &colour) {
  if (!IsRow(row))
    return;
  rows[row] = Row();
  AddWord(rows[row], text, colour);
  RowsChanged();
}

void Listbox::AddToRow(int row, const wxString &text) {
  AddToRow(row, text, GetForegroundColour());
}

void Listbox::AddToRow(int row, const wxString &text, const wxColour &colour) {
  if (!IsRow(row))
    return;
  AddWord(rows[row], text, colour);
  RowsChanged();
}

void Listbox::Delete(int row) {
  if (!IsRow(row))
    return;
  rows.erase(rows.begin() + row);
  if (selectedRow >= Number())
    hasSelection = false;
  // Rows cut from the end leave the list at its end, not at its top: the rows kept before them are
  // the ones nearest to what it showed.
  if (firstItem >= Number())
    firstItem = std::max(Number() - 1, 0);
  if (shownRow >= Number())
    shownRow = -1;
  RowsChanged();
}

bool Listbox::SetFont(const wxFont &font_) {
  font = font_;
  const bool changed = wxScrolledWindow::SetFont(font);
  MeasureRows();
  return changed;
}

void Listbox::SetFirstItem(int row) {
  ScrollToRow(row);
  firstItem = row;
}

void Listbox::MakeVisible(int row) {
  if (!IsRow(row))
    return;
  shownRow = row;
  // The mark is as old as the last repaint: the view may have moved since.
  if (!rows[row].fullyVisible || !ViewNow().Holds(row))
    SetFirstItem(row);
}

wxString Listbox::GetString(int row) const {
  wxString text;
  if (IsRow(row))
    for (const Word &word : rows[row].words)
      text += word.text;
  return text;
}

wxString Listbox::GetAllRows() const {
  wxString text;
  for (int row = 0; row < Number(); ++row)
    text += GetString(row) + "\n";
  return text;
}

void Listbox::AddWord(Row &row, const wxString &text, const wxColour &colour) const {
  int width = 0;
  int height = 0;
  GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
  row.words.push_back(Word{text, colour, row.width});
  row.width += width;
  row.fullyVisible = false;
}

void Listbox::MeasureRows() {
  // Every row is one line of the font high, so that a row whose words are empty can still be
  // seen and clicked.
  int width = 0;
  int height = 0;
  GetTextExtent("Ag", &width, &height, nullptr, nullptr, &font);
  rowHeight = std::max(height, 1);
  for (Row &row : rows) {
    std::vector<Word> words;
    words.swap(row.words);
    row.width = 0;
    for (const Word &word : words)
      AddWord(row, word.text, word.colour);
  }
  SetScrollRate(FromDIP(HORIZONTAL_STEP), rowHeight);
  RowsChanged();
}

void Listbox::RowsChanged() {
  int width = 0;
  for (const Row &row : rows)
    width = std::max(width, row.width);
  // A new scroll range scrolls the remembered first row back to the top; rows rewritten within
  // the same range leave the list where the user scrolled it.
  const wxSize rowsExtent(width, Number() * rowHeight);
  if (rowsExtent != extent) {
    extent = rowsExtent;
    // A shorter range that moves the view makes GTK repaint at once, while the caller may be
    // writing rows still: that repaint shows them to nobody, and must not mark them as seen.
    resizingRange = true;
    SetVirtualSize(extent);
    ScrollToRow(firstItem);
    resizingRange = false;
  }
  Refresh();
}

RowsInView Listbox::ViewNow() const { return {GetViewStart().y, GetClientSize().y / rowHeight}; }

void Listbox::ScrollToRow(int row) {
  Scroll(0, row);
  viewKeeper.ScrolledTo(row);
}

void Listbox::FitScrollBars(const wxSize &size) {
  const ScrollBarsShown fit =
      ScrollBarsThatFit(size.x, size.y, HasFlag(wxHSCROLL), MeasureScrollBars(*this));
  const auto visibility = [](bool fits) { return fits ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER; };
  ShowScrollbars(visibility(fit.horizontal), visibility(fit.vertical));
}

void Listbox::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  const wxSize size = GetSize();
  FitScrollBars(wxSize(width >= 0 ? width : size.x, height >= 0 ? height : size.y));
  wxScrolledWindow::DoSetSize(x, y, width, height, sizeFlags);
}

void Listbox::OnSize(wxSizeEvent &event) {
  event.Skip();
  const RowsInView before{GetViewStart().y, viewHeight / rowHeight};
  viewHeight = GetClientSize().y;
  // The scroll range of the new size, so that the row scrolls as far as that allows.
  AdjustScrollbars();
  const RowsInView after = ViewNow();
  // The view moves; the row the list keeps at the top for new rows stays the one asked for.
  if (const std::optional<int> row = viewKeeper.Resized(shownRow, before, after))
    Scroll(0, *row);
}

void Listbox::OnDraw(wxDC &dc) {
  dc.SetFont(font);
  int unitX = 0;
  int unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  const int top = GetViewStart().y * unitY;
  const int bottom = top + GetClientSize().y;
  int firstInView = -1;
  int lastInView = -1;
  for (int index = 0; index < Number(); ++index) {
    Row &row = rows[index];
    const int rowTop = index * rowHeight;
    const int rowBottom = rowTop + rowHeight;
    const bool fullyVisible = rowTop >= top && rowBottom <= bottom;
    if (!resizingRange)
      row.fullyVisible = fullyVisible;
    if (fullyVisible) {
      firstInView = firstInView < 0 ? index : firstInView;
      lastInView = index;
    }
    if (rowBottom <= top || rowTop >= bottom)
      continue;
    const bool highlighted = hasSelection && index == selectedRow && selectionColour.IsOk();
    for (const Word &word : row.words) {
      dc.SetTextForeground(highlighted ? selectionColour : word.colour);
      dc.DrawText(word.text, word.x, rowTop);
    }
  }
  if (rowsTopic != nullptr && AutomationReportsWanted()) {
    const wxPoint origin = ClientToScreen(wxPoint(0, 0));
    ReportToAutomation(rowsTopic, wxString::Format("%d %d %d %d %d %d", firstInView, lastInView,
                                                   Number(), origin.x, origin.y, rowHeight));
  }
  ReportPainted(this);
}

void Listbox::OnLeftClick(wxMouseEvent &event) {
  const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
  hasSelection = false;
  const int row = point.y >= 0 ? point.y / rowHeight : -1;
  if (IsRow(row)) {
    hasSelection = true;
    selectedRow = row;
    selectedBlock = 0;
    const std::vector<Word> &words = rows[row].words;
    for (int block = 0; block < static_cast<int>(words.size()); ++block)
      if (words[block].x <= point.x)
        selectedBlock = block;
  }
  Refresh();
  if (hasSelection && owner)
    owner->Select(this);
}

void Listbox::OnDoubleClick(wxMouseEvent &) {
  if (owner && hasSelection)
    owner->DoubleClick(this);
}

void Listbox::OnRightClick(wxMouseEvent &event) {
  wxMenu menu;
  menu.Append(ID_COPY_LIST, language ? language->Text(TXT_COPY_TO_CLIPBOARD) : wxString());
  PopupMenu(&menu, event.GetPosition());
}

void Listbox::OnCopy(wxCommandEvent &) {
  if (!wxTheClipboard->Open())
    return;
  // Both the clipboard, for Ctrl+V, and the primary selection, for the middle button.
  const wxString text = GetAllRows();
  const bool primary = wxTheClipboard->IsUsingPrimarySelection();
  for (const bool usePrimary : {false, true}) {
    wxTheClipboard->UsePrimarySelection(usePrimary);
    wxTheClipboard->SetData(new wxTextDataObject(text));
  }
  wxTheClipboard->UsePrimarySelection(primary);
  wxTheClipboard->Close();
}
