// The analysis window.
#include "display/windows/OthelloAnalysisPanel.h"

#include <vector>

#include <wx/settings.h>
#include <wx/sizer.h>

#include "display/panels/AppIcon.h"
#include "display/panels/Font.h"
#include "display/panels/Listbox.h"
#include "display/windows/AnalysisLines.h"
#include "display/windows/AnalysisPanelOwner.h"
#include "display/windows/WindowIds.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Pixels at standard DPI: passed unscaled to the frame constructor, then applied again through
// FromDIP once the sizer has fitted the frame to the list.
const wxSize FRAME_SIZE(650, 350);
constexpr int LIST_BORDER = 15;

}  // namespace

OthelloAnalysisPanel::OthelloAnalysisPanel(wxWindow *parent, AnalysisPanelOwner *owner_)
    : wxFrame(parent, ID_ANALYSIS_FRAME,
              "Gvorna: " + owner_->GetLanguage()->Text(TXT_GAME_ANALYSIS), wxDefaultPosition,
              FRAME_SIZE),
      owner(owner_),
      language(owner_->GetLanguage()) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  SetAppIcon(this);
  list = new Listbox(this, nullptr, language, ID_ANALYSIS_LIST, wxDefaultPosition, wxDefaultSize, 0,
                     nullptr, 0);
  list->SetFont(Font(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(list, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(LIST_BORDER)));
  SetAutoLayout(true);
  SetSizer(column);
  // Makes the list's fitting size the frame's least size and fits the frame to it; the next line
  // then enlarges it to the scaled FRAME_SIZE.
  column->SetSizeHints(this);
  SetSize(FromDIP(FRAME_SIZE));
  Bind(wxEVT_CLOSE_WINDOW, &OthelloAnalysisPanel::OnCloseWindow, this);
}

// The list's order is rebuilt from each row's leading number, so every row must begin with its
// move number as AnalysisLine writes it. With rows for moves 3, 5 and 8, move 5 replaces row 1,
// move 6 is inserted at row 2 and move 9 is appended as row 3; the row written is then scrolled to
// the top.
void OthelloAnalysisPanel::UpdateMove(const OthelloGame &game, int n) {
  const wxString line = AnalysisLine(*language, game, n);
  std::vector<int> numbers;
  for (int row = 0; row < list->Number(); ++row)
    numbers.push_back(AnalysisLineNumber(list->GetString(row)));
  const AnalysisLinePlace place = PlaceAnalysisLine(numbers, n);
  switch (place.kind) {
    case AnalysisLinePlace::REPLACE:
      list->SetRow(place.row, line);
      list->SetFirstItem(place.row);
      break;
    case AnalysisLinePlace::INSERT:
      list->Insert(place.row, line);
      list->SetFirstItem(place.row);
      break;
    case AnalysisLinePlace::APPEND:
      list->Append(line);
      // For APPEND, place.row is the old row count, which is the index of the row just appended.
      list->SetFirstItem(place.row);
      break;
  }
}

void OthelloAnalysisPanel::UpdateWindow(const OthelloGame &game, int n) {
  UpdateMove(game, n);
  // The earlier move is written last, so its row is the one scrolled to the top.
  if (const int earlier = MoveToRewriteAfter(game, n))
    UpdateMove(game, earlier);
}

void OthelloAnalysisPanel::ClearWindow() { list->Clear(); }

wxString OthelloAnalysisPanel::GetLine(int n) const {
  for (int row = 0; row < list->Number(); ++row)
    if (AnalysisLineNumber(list->GetString(row)) == n)
      return list->GetString(row);
  return wxString();
}

// A close that arrives while the first is still being handled returns here; the owner forgets the
// window before it is hidden and destroyed.
void OthelloAnalysisPanel::OnCloseWindow(wxCloseEvent &) {
  if (!closeGuard.BeginClose())
    return;
  owner->AnalysisFrameClosed();
  closeGuard.Close();
}
