// The dialog that restricts the Thor game search to chosen tournaments.
#include "window/dialogs/TournamentSelectionDialog.h"

#include "model/ThorData.h"
#include "texts/TextSlot.h"

namespace {

constexpr int tournament_border = 5;
// Thor tournament names are at most 25 characters long.
constexpr int longest_tournament_name = 25;

// ReadNameSelection gets the count, a reader of each name by index, and a callback through which
// the data fills a flag array with its current selection.
NameSelection TournamentsOf(const ThorData &data) {
  return ReadNameSelection(
      data.GetTournamentCount(), [&data](int i) { return data.GetTournamentName(i); },
      [&data](bool *selected) { data.GetTournamentSelection(selected); });
}

}  // namespace

// The base dialog is given the caption, the two list headings and the longest name a tournament
// can have, with the data's names and selection.
TournamentSelectionDialog::TournamentSelectionDialog(wxWindow *parent, const Language &language,
                                                     ThorData *data_)
    : NameSelectionDialog(parent, language,
                          {TXT_TOURNAMENT_RESTRICTIONS_CAPTION, TXT_SELECTED_TOURNAMENTS,
                           TXT_ALL_TOURNAMENTS, longest_tournament_name},
                          TournamentsOf(*data_), tournament_border),
      data(data_) {
  FinishWith(nullptr);
}

// The flags go to the data as they stand, with no check whether anything changed.
void TournamentSelectionDialog::Store(const bool *selection) {
  data->SetTournamentSelection(selection);
}
