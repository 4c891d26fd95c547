// The database matches window.
#include "display/windows/OthelloThorPanel.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "display/board/OthelloBoardPanel.h"
#include "display/panels/AppIcon.h"
#include "display/panels/Font.h"
#include "display/panels/Listbox.h"
#include "display/panels/TextField.h"
#include "display/windows/ThorPanelOwner.h"
#include "display/windows/WindowIds.h"
#include "model/OthelloBoard.h"
#include "model/ThorData.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// The list's first size, before DIP scaling; the frame is first fitted to a list of this size.
const wxSize LIST_SIZE(650, 250);
// The least height the list keeps when the labels take more rows: a few rows of matches.
constexpr int LIST_LEAST_HEIGHT = 100;
constexpr int BORDER = 15;
// Typed characters that scroll the list to a row.
constexpr int FIRST_TYPED = 32;
// Characters 32 to 127, typed without a modifier, scroll the list; all others go on as usual.
constexpr int LAST_TYPED = 127;

}  // namespace

// No size is given here: BuildSizers fits the client area to the controls.
OthelloThorPanel::OthelloThorPanel(wxWindow *parent, ThorPanelOwner *owner_,
                                   OthelloBoardPanel *boardPanel_, ThorData *data_)
    : wxFrame(parent, ID_THOR_FRAME, "Gvorna: " + owner_->GetLanguage()->Text(TXT_THOR_DATABASE)),
      owner(owner_),
      language(owner_->GetLanguage()),
      boardPanel(boardPanel_),
      data(data_) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  SetAppIcon(this);
  CreateControls();
  BuildSizers();
  Bind(wxEVT_CLOSE_WINDOW, &OthelloThorPanel::OnCloseWindow, this);
  Bind(wxEVT_CHAR_HOOK, &OthelloThorPanel::OnCharHook, this);
}

void OthelloThorPanel::CreateControls() {
  const Font labelFont(10, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
  // Every label gets the same font and starts empty; ShowListingTexts fills them after each probe.
  auto label = [&] { return new TextField(this, wxString(), wxDefaultPosition, labelFont); };
  matchCountLabel = label();
  blackWinsLabel = label();
  drawsLabel = label();
  whiteWinsLabel = label();
  averageLabel = label();
  for (TextField *&next : nextMoveLabels)
    next = label();
  // The list is given this panel, whose Select and DoubleClick take a Listbox.
  list = new Listbox(this, this, language, ID_THOR_LIST, wxDefaultPosition, FromDIP(LIST_SIZE), 0,
                     nullptr, wxHSCROLL);
  list->SetFont(Font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
  list->SetSelectionColor(*wxRED);
}

void OthelloThorPanel::BuildSizers() {
  // The labels of a row that the frame's width does not hold go on to a further row, so that a
  // long language's statistics neither run over each other nor widen the frame.
  const wxSizerFlags label = wxSizerFlags().Border(wxALL, FromDIP(BORDER));
  auto *statistics = new wxWrapSizer(wxHORIZONTAL, 0);
  // This order sets the labels' places on screen, independent of the order in which they are
  // filled.
  for (TextField *field :
       {matchCountLabel, blackWinsLabel, whiteWinsLabel, drawsLabel, averageLabel})
    statistics->Add(field, label);
  auto *nextMoves = new wxWrapSizer(wxHORIZONTAL, 0);
  for (TextField *field : nextMoveLabels)
    nextMoves->Add(field, label);
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(statistics, wxSizerFlags().Expand());
  column->Add(nextMoves, wxSizerFlags().Expand());
  column->Add(list, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(BORDER)));
  SetAutoLayout(true);
  SetSizer(column);
  // Made fitted to the whole list; further rows of labels take their height from the list.
  SetClientSize(column->ComputeFittingClientSize(this));
  // Once the frame is fitted to the full list, the list's least height is lowered, so the least
  // client size computed next allows the list to shrink to a few rows when the labels wrap onto
  // more rows.
  list->SetMinSize(FromDIP(wxSize(LIST_SIZE.x, LIST_LEAST_HEIGHT)));
  SetMinClientSize(column->ComputeFittingClientSize(this));
}

void OthelloThorPanel::ResetSizers() {
  // The layout is redone for the labels' new widths at the frame's size; the least size follows
  // them.
  Layout();
  // Layout runs first, so that the wrap sizers rewrap the new texts at the current width before
  // the least size is measured from them.
  SetMinClientSize(GetSizer()->ComputeFittingClientSize(this));
  Refresh();
}

void OthelloThorPanel::ProbePosition(const OthelloBoard &board, ColorType sideToMove,
                                     bool showFrequencies, bool showWinRates,
                                     const std::optional<std::vector<int>> &lineToPosition) {
  // Unless all three databases are loaded, the list, the labels and the board keep what they
  // showed before.
  if (!data->PlayerDatabaseLoaded() || !data->TournamentDatabaseLoaded() ||
      !data->AnyGameDatabaseLoaded())
    return;
  const int limit = data->GetMaxDisplay();
  data->SetListingLimit(limit);
  const ThorListing listing = SearchThorMatches(board, sideToMove, limit, lineToPosition);
  matchCount = listing.matchCount;

  std::vector<wxString> rows;
  // listedMoves runs parallel to the rows: entry i belongs to row i. The extra row for further
  // matches has no entry, which DoubleClick relies on to ignore it.
  listedMoves.clear();
  for (const ListedGame &game : listing.games) {
    rows.push_back(game.row);
    listedMoves.push_back(game.moves);
  }
  // With 250 matches and a limit of 100, the list holds 100 games and one row for the 150 others.
  if (listing.matchCount > limit)
    rows.push_back(MoreMatchesRow(*language, listing.matchCount - limit));
  list->Clear();
  list->Append(rows);
  ShowListingTexts(listing);
  // Win rates take precedence over frequencies; the board is left as it was when neither is wanted
  // or no next move was found.
  if (!listing.nextMoves.empty()) {
    if (showWinRates)
      WriteOnBoard(WinRateNotes(listing.nextMoves));
    else if (showFrequencies)
      WriteOnBoard(FrequencyNotes(listing.nextMoves, listing.matchCount));
  }
  ResetSizers();
}

void OthelloThorPanel::ShowListingTexts(const ThorListing &listing) {
  const MatchStatistics texts = MatchStatisticsTexts(*language, listing);
  matchCountLabel->SetText(texts.count);
  blackWinsLabel->SetText(texts.blackWins);
  drawsLabel->SetText(texts.draws);
  whiteWinsLabel->SetText(texts.whiteWins);
  averageLabel->SetText(texts.average);
  const std::array<wxString, NEXT_MOVE_LABELS> nextTexts =
      NextMoveLabels(*language, listing.nextMoves);
  for (int j = 0; j < NEXT_MOVE_LABELS; ++j)
    nextMoveLabels[j]->SetText(nextTexts[j]);
}

void OthelloThorPanel::WriteOnBoard(const std::vector<SquareNote> &notes) {
  // Earlier notes are cleared first so that none remain from a previous position, and the notes
  // are frozen once written.
  boardPanel->ClearAllSquareStrings();
  for (const SquareNote &note : notes)
    boardPanel->SetSquareString(SquareType(note.square), note.text, note.highlight);
  boardPanel->FreezeAllSquareStrings();
}

// A selection alone does nothing; only a double click imports.
void OthelloThorPanel::Select(Listbox *) {}

void OthelloThorPanel::DoubleClick(Listbox *) {
  const int row = list->GetSelection();
  // A click on the row for further matches falls past the end of listedMoves and is ignored.
  if (!list->HasSelection() || row >= static_cast<int>(listedMoves.size()))
    return;
  // The import shows its game at once, which probes again and replaces the list.
  const std::string moves = listedMoves[row];
  const CloseGuard::Use use(closeGuard);
  owner->ImportThorGame(moves.c_str());
}

// Compares, ignoring case, the typed character with the first non-blank character of each row, and
// scrolls the first matching row to the top; nothing moves when no row matches.
void OthelloThorPanel::ScrollToInitial(wxChar typed) {
  const wxString wanted = wxString(typed).Lower();
  for (int row = 0; row < list->Number(); ++row) {
    const wxString text = list->GetString(row).Strip(wxString::leading);
    if (!text.empty() && wxString(text[0]).Lower() == wanted) {
      list->SetFirstItem(row);
      return;
    }
  }
}

void OthelloThorPanel::OnCharHook(wxKeyEvent &event) {
  const wxChar typed = event.GetUnicodeKey();
  // Keys out of range and keys with modifiers are skipped so that arrows, Tab and shortcuts work
  // as usual; the characters handled here are not passed on.
  if (typed < FIRST_TYPED || typed > LAST_TYPED || event.HasModifiers()) {
    event.Skip();
    return;
  }
  ScrollToInitial(typed);
}

// A repeated close returns here; the owner forgets the window before it is hidden and destroyed.
void OthelloThorPanel::OnCloseWindow(wxCloseEvent &) {
  if (!closeGuard.BeginClose())
    return;
  owner->ThorFrameClosed();
  closeGuard.Close();
}
