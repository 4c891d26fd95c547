// Thor game databases (the public WTHOR game file, extension wtb): the in-memory records of loaded
// game files, loading with the one replay of every game that the position search relies on, and
// what the front-end asks of the loaded files.
#pragma once

#include <cstdint>
#include <forward_list>
#include <vector>

#include "thor_file.h"

struct ThorTreeNode;
struct ThorDatabase;

// One game of a loaded game file, replayed once at load.
struct ThorGame {
  std::int16_t tournament_no;
  std::int16_t black_no;
  std::int16_t white_no;
  std::int16_t actual_black_score;   // black's recorded disc count at the end, 0 to 64
  std::int16_t perfect_black_score;  // black's recorded perfect-play score
  // The moves as squares 10 * row + column, negated for moves white played; 0 after the last.
  std::int8_t moves[60];
  std::int16_t move_count;           // moves that could be played, 0 to 60
  std::int8_t black_disc_count[61];  // entry k: black's discs after k moves; -1 past the end
  const ThorTreeNode *opening_node;  // deepest opening-tree node on the game's line
  const ThorDatabase *database;      // the owning database
  std::uint32_t shape_rows_5_8;      // occupancy of rows 5-8 after shape_moves_5_8 moves
  std::uint32_t shape_rows_1_4;      // occupancy of rows 1-4 after shape_moves_1_4 moves
  std::int16_t shape_moves_5_8;
  std::int16_t shape_moves_1_4;
  std::uint32_t corner_word;       // byte k-1: corner descriptor while k corners were occupied
  int sort_order;                  // place in the current sort order
  std::int16_t matching_symmetry;  // symmetry of the last match: game squares to searched board
  std::int16_t passes_filter;      // 0 when filtered out, else the game's category 1, 2 or 4
};

struct ThorDatabase {
  ThorFileHeader prolog;
  std::uint64_t fingerprint;    // of the file's contents (ThorFileContents)
  std::vector<ThorGame> games;  // in file order
  // The games' black disc counts ply by ply: entry k * games + i is black_disc_count[k] of game i,
  // so that the search's first test reads one contiguous byte per game.
  std::vector<std::int8_t> black_counts_by_ply;
};

struct ThorDatabaseInfo {
  int year;
  int count;
};

// The loaded game databases, the most recently loaded first.
extern std::forward_list<ThorDatabase> thor_databases;

// Reads a game file and adds it at the head of the database list; 1 when the file was read whole,
// else 0 with nothing added (also for a count the file cannot hold).
int read_game_database(const char *path);

// 1 when a loaded database was read from a file of the same contents as this one, whatever its
// path; 0 also when the file cannot be read.
int game_database_already_loaded(const char *path);

int get_database_count();
int get_total_game_count();

// {year, game count} of every database, by year ascending (equal years newest load first); the
// caller provides get_database_count() entries.
void get_database_info(ThorDatabaseInfo *info);

// The size in bytes of one ThorGame.
int get_thor_game_size();

// Forgets every loaded game database.
void clear_thor_databases();
