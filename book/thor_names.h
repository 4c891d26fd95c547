// Thor player files (extension jou) and tournament files (extension trn): the name lists that the
// filters, the sort order and the match list use. Names are the files' bytes (Latin-1 in the
// public archive); a name containing "(" is a computer program's.
#pragma once

#include <string>
#include <vector>

#include "thor_file.h"

struct ThorPlayer {
  int lex_order;   // rank in name order, 0 first
  int is_program;  // 1 when the name contains "("
  int selected;    // the player filter's selection, 1 after loading
  std::string name;
};

struct ThorTournament {
  int lex_order;
  int selected;
  std::string name;
};

struct ThorPlayerList {
  ThorFileHeader prolog;
  std::vector<ThorPlayer> players;  // by player number
};

struct ThorTournamentList {
  ThorFileHeader prolog;
  std::vector<ThorTournament> tournaments;  // by tournament number
};

extern ThorPlayerList thor_players;
extern ThorTournamentList thor_tournaments;

// Replace the player (tournament) list with the file's names; 1 when read whole, else 0. The list
// is kept when the file cannot be opened or its header read, and emptied when the names cannot be
// read whole.
int read_player_database(const char *path);
int read_tournament_database(const char *path);

// The name, or "< Not available >" for a number outside the list.
const char *get_player_name(int index);
int get_player_count();
const char *get_tournament_name(int index);
int get_tournament_count();

// The tournament name of a game record, "<Not available>" for a number outside the list.
const char *thor_tournament_name(int index);

// Name orders, negative, zero or positive like strcmp. Players: case does not count and a leading
// "?" sorts after letters and digits. Tournaments: the bytes as they are.
int compare_player_names(const char *a, const char *b);
int compare_tournament_names(const char *a, const char *b);

// Forgets both lists.
void clear_thor_name_lists();
