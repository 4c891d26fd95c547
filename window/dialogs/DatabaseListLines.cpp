// The lines of the loaded-databases dialog.
#include "window/dialogs/DatabaseListLines.h"

#include "model/ThorData.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

std::vector<wxString> DatabaseListLines(const ThorData &data, const Language &language) {
  const auto text = [&language](int slot) { return language.Text(slot); };
  std::vector<wxString> lines;
  if (data.PlayerDatabaseLoaded())
    lines.push_back(wxString::Format(" %s (%d %s) ", text(TXT_PLAYER_LIST), data.GetPlayerCount(),
                                     text(TXT_PLAYERS)));
  if (data.TournamentDatabaseLoaded())
    lines.push_back(wxString::Format(" %s (%d %s) ", text(TXT_TOURNAMENT_LIST),
                                     data.GetTournamentCount(), text(TXT_TOURNAMENTS)));
  // The count sizes both arrays before the two getters fill them. The getters get only a pointer,
  // so they rely on each array holding GetDatabaseCount entries.
  const auto count = static_cast<std::size_t>(data.GetDatabaseCount());
  std::vector<int> years(count), sizes(count);
  data.GetDatabaseYears(years.data());
  data.GetDatabaseSizes(sizes.data());
  for (std::size_t i = 0; i < count; i++)
    lines.push_back(wxString::Format(" %d %s (%d %s)", years[i], text(TXT_GAME_DATABASE), sizes[i],
                                     text(TXT_GAMES)));
  // Only when neither name list nor any game database is loaded; the lone line keeps the dialog
  // from opening with an empty list.
  if (lines.empty())
    lines.push_back(" " + text(TXT_NO_DATABASE_LOADED) + " ");
  return lines;
}
