// The dialog that restricts the Thor game search to chosen players.
#include "window/dialogs/PlayerSelectionDialog.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "model/ThorData.h"
#include "texts/TextSlot.h"

namespace {

// Passed as borderDip and converted to pixels by the base dialog.
constexpr int player_border = 8;
// Thor player names are at most 19 characters long.
constexpr int longest_player_name = 19;

// The lambdas capture data by reference and are only called inside ReadNameSelection, before this
// returns.
NameSelection PlayersOf(const ThorData &data) {
  return ReadNameSelection(
      data.GetPlayerCount(), [&data](int i) { return data.GetPlayerName(i); },
      [&data](bool *selected) { data.GetPlayerSelection(selected); });
}

}  // namespace

PlayerSelectionDialog::PlayerSelectionDialog(wxWindow *parent, const Language &language,
                                             ThorData *data_)
    : NameSelectionDialog(parent, language,
                          {TXT_PLAYER_RESTRICTIONS_CAPTION, TXT_SELECTED_PLAYERS, TXT_ALL_PLAYERS,
                           longest_player_name},
                          PlayersOf(*data_), player_border),
      data(data_),
      filter(data_->GetPlayerFilter()) {
  // One button per filter type, in the order of the types.
  auto *filterColumn = new wxBoxSizer(wxVERTICAL);
  for (int type = 0; type < static_cast<int>(filterButtons.size()); type++) {
    // The label slots follow TXT_FILTER_EITHER_PLAYER in filter-type order; only the first button
    // starts a group, so all four buttons form a single group.
    filterButtons[type] =
        new wxRadioButton(this, wxID_ANY, Text(TXT_FILTER_EITHER_PLAYER + type), wxDefaultPosition,
                          wxDefaultSize, type == 0 ? wxRB_GROUP : 0);
    // The button whose type equals the data's current filter starts switched on.
    filterButtons[type]->SetValue(type == filter);
    // type is captured by value, so each button reports its own filter type.
    filterButtons[type]->Bind(wxEVT_RADIOBUTTON, [this, type](wxCommandEvent &) {
      OnDisplayChange(static_cast<PlayerFilterType>(type));
    });
    filterColumn->Add(filterButtons[type], wxSizerFlags().Border(wxALL, Border()));
  }
  FinishWith(filterColumn);
}

// Only records the choice; the data does not change until OK.
void PlayerSelectionDialog::OnDisplayChange(PlayerFilterType chosen) { filter = chosen; }

// Both the selection and the filter are handed over on every OK, even when neither has changed.
void PlayerSelectionDialog::Store(const bool *selection) {
  data->SetPlayerSelection(selection);
  data->SetPlayerFilter(filter);
}
