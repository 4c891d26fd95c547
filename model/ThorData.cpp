// ThorData: loading Thor databases and configuration files, and the settings passed to the Thor
// module's filters and sort order.
#include "ThorData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include <wx/datetime.h>

#include "DatabaseListPresenter.h"
#include "DisplayInterface.h"
#include "ErrorReport.h"
#include "book/book_io.h"
#include "book/thor.h"
#include "storage/FileReplacement.h"
#include "storage/RegularFile.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Configuration lines are read into a buffer of this size, line end included; a line that fills
// it is corrupt.
constexpr int configuration_line_size = 1024;

// Indexed by DbType value, so the order must match the enum: 0 player, 1 tournament, 2 game;
// reading and writing configuration lines both use these words.
constexpr const char *kind_words[] = {"player", "tournament", "game"};

// Selection flags of a list of count entries from ranges, each clipped to the list.
std::vector<bool> selection_of(const SelectionRanges &ranges, int count) {
  std::vector<bool> selected(static_cast<std::size_t>(count), false);
  // With ranges {(-3, 2), (8, 20)} and count 10, entries 0 to 2 and 8 to 9 are set; a range wholly
  // outside the list sets nothing, and count 0 gives an empty vector.
  for (const auto &[first, last] : ranges)
    for (int i = std::max(first, 0); i <= std::min(last, count - 1); i++)
      selected[i] = true;
  return selected;
}

// Turns the flags into one 0 or 1 per entry for the module's filter calls; the returned vector
// lives only until the end of the statement that creates it.
std::vector<int> as_ints(const std::vector<bool> &selected) {
  return std::vector<int>(selected.begin(), selected.end());
}

struct ConfigurationEntry {
  DbType type;
  std::string path;
};

// The databases a configuration file lists, up to its first bad line.
struct Configuration {
  std::vector<ConfigurationEntry> entries;
  bool corrupt = false;  // a bad line ended the reading
};

// A line "kind path": the kind word may go on with more letters, the path is everything after the
// first blank, also when that leaves it empty.
std::optional<ConfigurationEntry> parse_configuration_line(const std::string &line) {
  // Only the first space separates the fields, so "game My Files/x.wtb" gives the path "My
  // Files/x.wtb"; a line without any space is rejected.
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos)
    return std::nullopt;
  // The kind is tested on the start of the whole line, in DbType order; the first prefix that
  // matches wins, and a line starting with none of the three words is rejected.
  for (const DbType type : {PlayerDatabase, TournamentDatabase, GameDatabase})
    if (line.starts_with(kind_words[type]))
      return ConfigurationEntry{type, line.substr(blank + 1)};
  return std::nullopt;
}

Configuration read_configuration(std::FILE *file) {
  Configuration configuration;
  char buffer[configuration_line_size];
  while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
    std::string line(buffer);
    // The last line may lack its line end; a carriage return before it is no part of the path.
    if (line.ends_with('\n'))
      line.pop_back();
    // fgets stores at most 1023 characters, so a line that did not fit comes back as 1023
    // characters with no line end; the test refuses 1022 or more, so a 1022-character line that
    // did end in a line end is refused too, while 1021 passes. It runs before the carriage return
    // is removed, so that character counts toward the limit.
    const bool tooLong = static_cast<int>(line.size()) >= configuration_line_size - 2;
    if (line.ends_with('\r'))
      line.pop_back();
    const std::optional<ConfigurationEntry> entry = parse_configuration_line(line);
    // Entries read before the bad line stay in the result and are still loaded by the caller.
    if (tooLong || !entry) {
      configuration.corrupt = true;
      break;
    }
    configuration.entries.push_back(*entry);
  }
  return configuration;
}

}  // namespace

// Each byte becomes one character, since Latin-1 maps every byte value to a character.
wxString ThorNameText(const char *name) { return wxString(name, wxConvISO8859_1); }

int ThorData::DefaultLastYear() { return wxDateTime::GetCurrentYear(); }

// Without an owner the warnings use the current language. The calls after init_thor_database hand
// the module this object's starting categories, sort order and years, so its filters and the
// getters agree from the start.
ThorData::ThorData(DisplayInterface *owner)
    : window(owner), language(owner != nullptr ? owner->GetLanguage() : &CurrentLanguage()) {
  init_thor_database();
  specify_game_categories(categories);
  SetDefaultSortOrder();
  PassYears();
}

void ThorData::SetLanguage(const Language *newLanguage) { language = newLanguage; }

// The slot's text is a format with one place for the path. The finished message goes through a
// "%s" format, so a '%' in the path or the text is not read as a directive.
void ThorData::Warn(int slot, const char *path) const {
  const Language &texts = language != nullptr ? *language : CurrentLanguage();
  const wxString text = wxString::Format(texts.Text(slot), readable_text(path));
  warning_message("%s", text.utf8_str().data());
}

void ThorData::SetDefaultSortOrder() { SetSortOrder(default_sort_order); }

// order must have room for sort_key_count (7) ints.
void ThorData::GetSortOrder(int *order) const {
  std::copy(sortOrder, sortOrder + sort_key_count, order);
}

// The codes are not checked here; ValidSortOrder is the separate test. The module is given the
// stored copy, and GetSortOrder reads that copy back.
void ThorData::SetSortOrder(const int *order) {
  std::copy(order, order + sort_key_count, sortOrder);
  specify_thor_sort_order(sort_key_count, sortOrder);
}

bool ThorData::ValidSortOrder(const int *order) {
  return std::all_of(order, order + sort_key_count, [](int key) { return key >= 0 && key <= 6; });
}

// bit is one category flag. With all three shown, hiding HumanProgramGames clears only that bit,
// and the whole mask is passed on each time.
void ThorData::SetCategory(int bit, bool show) {
  categories = show ? categories | bit : categories & ~bit;
  specify_game_categories(categories);
}

void ThorData::DisplayHumanHumanGames(bool show) { SetCategory(HumanHumanGames, show); }

void ThorData::DisplayHumanProgramGames(bool show) { SetCategory(HumanProgramGames, show); }

void ThorData::DisplayProgramProgramGames(bool show) { SetCategory(ProgramProgramGames, show); }

void ThorData::SetPlayerFilter(PlayerFilterType filter) {
  playerFilter = filter;
  set_player_filter_type(filter);
}

// Both bounds are sent on each change, so the module holds the same pair as firstYear and
// lastYear.
void ThorData::PassYears() { set_year_filter(firstYear, lastYear); }

void ThorData::SetFirstYearFilter(int year) {
  firstYear = year;
  PassYears();
}

void ThorData::SetLastYearFilter(int year) {
  lastYear = year;
  PassYears();
}

int ThorData::GetDatabaseCount() const { return get_database_count(); }

// years must have room for GetDatabaseCount() entries; the info is fetched again on each call.
void ThorData::GetDatabaseYears(int *years) const {
  std::vector<ThorDatabaseInfo> info(static_cast<std::size_t>(get_database_count()));
  get_database_info(info.data());
  for (const ThorDatabaseInfo &database : info)
    *years++ = database.year;
}

void ThorData::GetDatabaseSizes(int *sizes) const {
  std::vector<ThorDatabaseInfo> info(static_cast<std::size_t>(get_database_count()));
  get_database_info(info.data());
  for (const ThorDatabaseInfo &database : info)
    *sizes++ = database.count;
}

// Returns empty text until the player file is loaded; otherwise index goes straight to the module.
wxString ThorData::GetPlayerName(int index) const {
  return playerDatabaseLoaded ? ThorNameText(get_player_name(index)) : wxString();
}

wxString ThorData::GetTournamentName(int index) const {
  return tournamentDatabaseLoaded ? ThorNameText(get_tournament_name(index)) : wxString();
}

// Copies GetPlayerCount() flags, none before the player file is loaded.
void ThorData::GetPlayerSelection(bool *selected) const {
  std::copy(playerSelection.begin(), playerSelection.end(), selected);
}

// Reads GetPlayerCount() flags from selected, then passes the whole selection to the module's
// player filter.
void ThorData::SetPlayerSelection(const bool *selected) {
  if (!playerDatabaseLoaded)
    return;
  std::copy(selected, selected + GetPlayerCount(), playerSelection.begin());
  TransferPlayerSelection();
}

void ThorData::TransferPlayerSelection() { set_player_filter(as_ints(playerSelection).data()); }

void ThorData::GetTournamentSelection(bool *selected) const {
  std::copy(tournamentSelection.begin(), tournamentSelection.end(), selected);
}

void ThorData::SetTournamentSelection(const bool *selected) {
  if (!tournamentDatabaseLoaded)
    return;
  std::copy(selected, selected + GetTournamentCount(), tournamentSelection.begin());
  TransferTournamentSelection();
}

void ThorData::TransferTournamentSelection() {
  set_tournament_filter(as_ints(tournamentSelection).data());
}

// Unlike player and tournament files, several game files may be loaded, but a path already loaded
// is refused with a warning. Only a successful read is recorded for the configuration file.
void ThorData::LoadGameDatabase(const char *path) {
  if (game_database_already_loaded(path)) {
    Warn(TXT_DB_ALREADY_LOADED, path);
  } else if (!read_game_database(path)) {
    Warn(TXT_GAME_DB_CORRUPT, path);
  } else {
    gameDatabaseLoaded = true;
    CreateNewEntry(GameDatabase, path);
  }
}

// A second player file is ignored without a warning. On success, the ranges from
// InitPlayerSelection become flags clipped to the player count and reach the filter at once, so
// InitPlayerSelection must come before the load to take effect.
void ThorData::LoadPlayerDatabase(const char *path) {
  if (playerDatabaseLoaded)
    return;
  if (!read_player_database(path)) {
    Warn(TXT_PLAYER_DB_CORRUPT, path);
    return;
  }
  playerDatabaseLoaded = true;
  playerSelection = selection_of(playerRanges, get_player_count());
  CreateNewEntry(PlayerDatabase, path);
  TransferPlayerSelection();
}

// Same steps as the player file, with the tournament ranges and filter.
void ThorData::LoadTournamentDatabase(const char *path) {
  if (tournamentDatabaseLoaded)
    return;
  if (!read_tournament_database(path)) {
    Warn(TXT_TOURNAMENT_DB_CORRUPT, path);
    return;
  }
  tournamentDatabaseLoaded = true;
  tournamentSelection = selection_of(tournamentRanges, get_tournament_count());
  CreateNewEntry(TournamentDatabase, path);
  TransferTournamentSelection();
}

void ThorData::CreateNewEntry(DbType type, const char *path) {
  loadedDatabases.push_back({type, path});
}

void ThorData::SaveDatabaseConfiguration(const char *path) {
  // Each line is the kind word, one space and the path: the form read_configuration takes back, so
  // a saved file reloads the same databases in the same order.
  const bool written = ReplaceFile(path, [this](std::FILE *file) {
    for (const LoadedDatabase &database : loadedDatabases)
      std::fprintf(file, "%s %s\n", kind_words[database.type], database.path.c_str());
    return true;
  });
  // A configuration that could not be written whole is no configuration; the old one is kept.
  if (!written)
    Warn(TXT_CONFIG_CANNOT_CREATE, path);
}

// Sends one configuration entry to the loader for its kind; each DbType value has a case.
void ThorData::LoadDatabase(DbType type, const char *path) {
  switch (type) {
    case PlayerDatabase: return LoadPlayerDatabase(path);
    case TournamentDatabase: return LoadTournamentDatabase(path);
    case GameDatabase: return LoadGameDatabase(path);
  }
}

void ThorData::LoadDatabaseConfiguration(const char *path) {
  OwnedFile file(OpenRegularFile(path, "r"));
  if (!file) {
    Warn(TXT_CONFIG_CANNOT_OPEN, path);
    return;
  }
  const Configuration configuration = read_configuration(file.get());
  // The file is closed before any database is loaded, so it is not held open while the loads run.
  file.reset();
  // Each load warns about its own failure as it happens, and the rest are loaded after it.
  for (const ConfigurationEntry &entry : configuration.entries)
    LoadDatabase(entry.type, entry.path.c_str());
  // The list is shown only when every line parsed, even if some of the loads failed.
  if (configuration.corrupt)
    Warn(TXT_CONFIG_CORRUPT, path);
  else
    ShowDatabaseList(window, *this);
}
