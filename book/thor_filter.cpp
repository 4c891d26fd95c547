// Filter results and sort order of the loaded Thor games.
#include "thor_filter.h"

#include <algorithm>

#include "thor_database.h"
#include "thor_names.h"

// The one settings object that the functions below read and change; the position search reads its
// stale flags and clears them once it has recomputed the results.
ThorFilterSettings thor_filter;

namespace {

// Selected and program flags of a player number; a number outside the list belongs to no known
// player, so it is neither selected nor a program.
bool player_selected(int number) {
  // The range check comes before the index because a game record may hold any number; with no
  // player file loaded, every number is out of range and so unselected.
  return number >= 0 && number < get_player_count() && thor_players.players[number].selected != 0;
}

bool player_is_program(int number) {
  return number >= 0 && number < get_player_count() && thor_players.players[number].is_program != 0;
}

bool tournament_selected(int number) {
  return number >= 0 && number < get_tournament_count() && thor_tournaments.tournaments[number].selected != 0;
}

// The default case keeps every game, so a filter type outside the four listed does not filter on
// players at all.
bool players_kept(const ThorGame &game) {
  const bool black = player_selected(game.black_no), white = player_selected(game.white_no);
  switch (thor_filter.player_filter_type) {
    case EitherSelectedFilter: return black || white;
    case BothSelectedFilter: return black && white;
    case BlackSelectedFilter: return black;
    case WhiteSelectedFilter: return white;
    default: return true;
  }
}

// The number of programs, 0, 1 or 2, picks the category bit 1, 2 or 4, so the result can be ANDed
// straight with the category mask.
int game_category(const ThorGame &game) {
  const int programs = player_is_program(game.black_no) + player_is_program(game.white_no);
  return programs == 0 ? HumanHumanGames : programs == 1 ? HumanProgramGames : ProgramProgramGames;
}

// The year is tested once per database because every game of a game file shares its header's year.
void filter_thor_database(ThorDatabase &database) {
  const int year = database.prolog.game_year;
  const bool year_kept = year >= thor_filter.first_year && year <= thor_filter.last_year;
  for (ThorGame &game : database.games) {
    const bool kept = year_kept && tournament_selected(game.tournament_no) && players_kept(game);
    // For example, a human-against-program game (category 2) gets 0 with mask 5 and so is filtered
    // out, but gets 2 with mask 7.
    game.passes_filter = static_cast<std::int16_t>(kept ? game_category(game) & thor_filter.category_mask : 0);
  }
}

// Rank in name order; a number outside the list ranks after every name.
int player_rank(int number) {
  // lex_order was set when the names were loaded. Returning the count places an unknown number
  // just after the last rank, count - 1.
  return number >= 0 && number < get_player_count() ? thor_players.players[number].lex_order : get_player_count();
}

int tournament_rank(int number) {
  return number >= 0 && number < get_tournament_count() ? thor_tournaments.tournaments[number].lex_order
                                                        : get_tournament_count();
}

// Key 1 subtracts a's year from b's, so a newer year makes the result negative and sorts first;
// the default case subtracts the other way. Scores and ranks are small, so no difference
// overflows.
int key_difference(int key, const ThorGame &a, const ThorGame &b) {
  switch (key) {
    case 1: return b.database->prolog.game_year - a.database->prolog.game_year;
    case 2: return player_rank(a.black_no) - player_rank(b.black_no);
    case 3: return player_rank(a.white_no) - player_rank(b.white_no);
    case 4: return tournament_rank(a.tournament_no) - tournament_rank(b.tournament_no);
    case 5: return a.actual_black_score - b.actual_black_score;
    case 6: return b.actual_black_score - a.actual_black_score;
    default: return a.database->prolog.game_year - b.database->prolog.game_year;
  }
}

// selected must hold at least one value per entry; value i belongs to number i because the entries
// are stored by number.
void copy_selection(const int *selected, auto &entries) {
  for (std::size_t i = 0; i < entries.size(); i++)
    entries[i].selected = selected[i] != 0;
}

}  // namespace

void reset_thor_filters() {
  // The bounds of plus and minus 2^25 lie outside any real year, so the year test keeps
  // everything. Mask 7 keeps all three categories, and five sort keys are given.
  thor_filter = ThorFilterSettings{EitherSelectedFilter, -33554432, 33554432, 7, 5, {2, 3, 1, 5, 4}, true, true};
}

void set_player_filter(const int *selected) {
  copy_selection(selected, thor_players.players);
  mark_thor_filter_stale();
}

void set_tournament_filter(const int *selected) {
  copy_selection(selected, thor_tournaments.tournaments);
  mark_thor_filter_stale();
}

void set_player_filter_type(int type) { thor_filter.player_filter_type = type; }

void set_year_filter(int first_year, int last_year) {
  thor_filter.first_year = first_year;
  thor_filter.last_year = last_year;
  mark_thor_filter_stale();
}

void specify_game_categories(int mask) {
  if (mask != thor_filter.category_mask) {
    thor_filter.category_mask = mask;
    mark_thor_filter_stale();
  }
}

void specify_thor_sort_order(int count, const int *keys) {
  // A negative count becomes 0, which makes every pair of games compare equal; a count above 10 is
  // cut to 10. keys must hold at least the clamped count.
  count = std::clamp(count, 0, max_thor_sort_keys);
  // The old and new keys are compared before the new ones are stored, so storing the same keys
  // again leaves a fresh order fresh.
  if (count != thor_filter.sort_key_count || !std::equal(keys, keys + count, thor_filter.sort_keys))
    mark_thor_sort_stale();
  thor_filter.sort_key_count = count;
  std::copy(keys, keys + count, thor_filter.sort_keys);
}

void mark_thor_filter_stale() { thor_filter.filter_stale = true; }

void mark_thor_sort_stale() { thor_filter.sort_stale = true; }

void filter_all_thor_games() {
  for (ThorDatabase &database : thor_databases)
    filter_thor_database(database);
}

void sort_thor_matches(std::span<ThorGame *> games) {
  // stable_sort keeps games that compare equal in the order they were passed in.
  std::stable_sort(games.begin(), games.end(),
                   [](const ThorGame *a, const ThorGame *b) { return compare_thor_games(*a, *b) < 0; });
}

int compare_thor_games(const ThorGame &a, const ThorGame &b) {
  // The first key that tells the two games apart decides; a tie on every key, or an empty key
  // list, gives 0.
  for (int i = 0; i < thor_filter.sort_key_count; i++)
    if (const int difference = key_difference(thor_filter.sort_keys[i], a, b); difference != 0)
      return difference;
  return 0;
}
