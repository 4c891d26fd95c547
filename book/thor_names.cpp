// Loading and ranking the Thor player and tournament names.
#include "thor_names.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "thor_filter.h"

// Both lists are indexed by the player and tournament numbers that game records hold.
ThorPlayerList thor_players;
ThorTournamentList thor_tournaments;

namespace {

// Each record of these files is a single name field of this many bytes.
constexpr int player_name_size = 20;
constexpr int tournament_name_size = 26;

// The text of a name field up to its first zero byte, never beyond the field.
std::string field_text(const unsigned char *field, int size) {
  const auto *text = reinterpret_cast<const char *>(field);
  // strnlen stops at the field size, so a name that fills its whole field without a zero byte ends
  // at the field's edge instead of running into the next record.
  return std::string(text, strnlen(text, static_cast<std::size_t>(size)));
}

// Gives every entry its rank in the order of compare (by name).
template <typename Entry>
void rank_names(std::vector<Entry> &entries, int (*compare)(const char *, const char *)) {
  // Sorting indices instead of entries keeps every entry at its own number, which game records
  // depend on, while still giving each one its rank.
  std::vector<int> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return compare(entries[a].name.c_str(), entries[b].name.c_str()) < 0; });
  for (std::size_t rank = 0; rank < order.size(); rank++)
    entries[order[rank]].lex_order = static_cast<int>(rank);
}

// Loads a name file into a list of players or tournaments; see read_player_database.
template <typename List, typename Entry>
int read_name_database(const char *path, int field_size, List &list, std::vector<Entry> &entries,
                       int (*compare)(const char *, const char *)) {
  ThorFileContents contents;
  const ThorFileStatus status = read_thor_file(path, ThorCountField::Records, field_size, contents);
  // A corrupt file empties the list. A file that cannot be opened, or whose header cannot be read,
  // returns before anything is assigned, so the old list stays.
  if (status == ThorFileStatus::Corrupt)
    entries.clear();
  if (status != ThorFileStatus::Read)
    return 0;
  list.prolog = contents.header;
  // assign replaces the whole list, so numbers that only the previous file had no longer name
  // anyone.
  entries.assign(static_cast<std::size_t>(contents.count), Entry{});
  for (int i = 0; i < contents.count; i++) {
    Entry &entry = entries[i];
    entry.name = field_text(contents.bytes.data() + static_cast<std::size_t>(i) * field_size, field_size);
    // Every new entry starts selected, so a freshly loaded list filters no game out.
    entry.selected = 1;
    // Only ThorPlayer has is_program, so this requires-expression drops the step at compile time
    // for tournaments.
    if constexpr (requires { entry.is_program; })
      entry.is_program = entry.name.find('(') != std::string::npos;
  }
  rank_names(entries, compare);
  // New names change both the filter results and the ranks that the sort order uses.
  mark_thor_filter_stale();
  mark_thor_sort_stale();
  return 1;
}

// A name byte as players are ordered: letter case does not count, and a leading "?" comes after
// letters and digits.
unsigned char player_order_byte(const char *name, std::size_t i) {
  auto c = static_cast<unsigned char>(name[i]);
  if (c >= 'A' && c <= 'Z')
    c = static_cast<unsigned char>(c - 'A' + 'a');
  // For example, "?abc" compares like "~abc". '~' (0x7E) is above 'z' (0x7A), so the name sorts
  // after every letter and digit.
  return i == 0 && c == '?' ? '~' : c;
}

}  // namespace

int read_player_database(const char *path) {
  return read_name_database(path, player_name_size, thor_players, thor_players.players, compare_player_names);
}

int read_tournament_database(const char *path) {
  return read_name_database(path, tournament_name_size, thor_tournaments, thor_tournaments.tournaments,
                            compare_tournament_names);
}
const char *get_player_name(int index) {
  if (index < 0 || index >= get_player_count())
    return "< Not available >";
  // The pointer stays valid only until the list is reloaded or cleared.
  return thor_players.players[index].name.c_str();
}

int get_player_count() { return static_cast<int>(thor_players.players.size()); }

const char *get_tournament_name(int index) {
  if (index < 0 || index >= get_tournament_count())
    return "< Not available >";
  return thor_tournaments.tournaments[index].name.c_str();
}

int get_tournament_count() { return static_cast<int>(thor_tournaments.tournaments.size()); }

const char *thor_tournament_name(int index) {
  if (index < 0 || index >= get_tournament_count())
    return "<Not available>";
  return thor_tournaments.tournaments[index].name.c_str();
}

int compare_player_names(const char *a, const char *b) {
  // Bytes are equal up to the point of difference, so the loop ends at the first difference or at
  // the shared zero byte and never reads past the shorter name.
  for (std::size_t i = 0;; i++) {
    const unsigned char ca = player_order_byte(a, i), cb = player_order_byte(b, i);
    if (ca != cb || ca == 0)
      return ca - cb;
  }
}

int compare_tournament_names(const char *a, const char *b) {
  for (std::size_t i = 0;; i++) {
    // Casting to unsigned char puts bytes above 127, such as Latin-1 letters, after all ASCII.
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca != cb || ca == 0)
      return ca - cb;
  }
}

void clear_thor_name_lists() {
  // With both counts back at 0, database_search returns an empty result until new names are
  // loaded.
  thor_players = ThorPlayerList{};
  thor_tournaments = ThorTournamentList{};
}
