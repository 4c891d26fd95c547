// Which loaded Thor games take part in a position search (players, tournaments, years, game
// categories) and the order in which matches are listed. Both results are computed lazily: a
// setting or a load marks them stale and the next position search recomputes them.
#pragma once

#include <span>

struct ThorGame;

// Player filter types: which games the player selection keeps.
enum ThorPlayerFilterType {
  EitherSelectedFilter = 0,  // the black or the white player is selected
  BothSelectedFilter = 1,
  BlackSelectedFilter = 2,
  WhiteSelectedFilter = 3,
};

// Game categories, as bits of the category mask.
enum ThorGameCategory {
  HumanHumanGames = 1,
  HumanProgramGames = 2,
  ProgramProgramGames = 4,
};

constexpr int max_thor_sort_keys = 10;

// Sort keys: 1 year newest first, 2 black player's name, 3 white player's name, 4 tournament's
// name, 5 black's disc count ascending, 6 descending, any other the year oldest first.
struct ThorFilterSettings {
  int player_filter_type;
  int first_year;
  int last_year;
  int category_mask;
  int sort_key_count;
  int sort_keys[max_thor_sort_keys];
  bool filter_stale;
  bool sort_stale;
};

extern ThorFilterSettings thor_filter;

// The settings of module set-up: every game kept, sort keys 2, 3, 1, 5, 4, both results stale.
void reset_thor_filters();

// Selected flags per player (per tournament), by number: 0 not selected, anything else selected.
void set_player_filter(const int *selected);
void set_tournament_filter(const int *selected);

// Stores the type without marking the filter results stale (the front-end changes it together
// with a selection or the years, which do).
void set_player_filter_type(int type);

// Keeps the games of the years first to last, both included.
void set_year_filter(int first_year, int last_year);

// Keeps the categories of the mask; an unchanged mask leaves the results fresh.
void specify_game_categories(int mask);

// Stores up to 10 sort keys; the order goes stale only when the keys change.
void specify_thor_sort_order(int count, const int *keys);

void mark_thor_filter_stale();
void mark_thor_sort_stale();

// Computes every loaded game's filter result: 0 when filtered out, else its category bit.
void filter_all_thor_games();

// Orders games by the sort keys (equal games in no defined order).
void sort_thor_matches(std::span<ThorGame *> games);

// Negative, zero or positive as a comes before, with or after b in the sort order.
int compare_thor_games(const ThorGame &a, const ThorGame &b);
