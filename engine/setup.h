// Engine set-up and shut-down, the start of a new game inside the engine, and the switches that
// configure the move choice.
#pragma once

#include <string>

// One-time set-up: re-creates the engine log "vorna.log", seeds the random numbers (from the clock
// when use_random is nonzero, else with 1) and initialises every module, with a transposition
// table of 2^hash_bits entries.
void global_setup(int use_random, int hash_bits);

// Frees the transposition table, the coefficients and the opening book.
void global_terminate();

// Starts a new game from the position file (the start position when file_name is null) and
// writes the side to move.
void game_init(const char *file_name, int *side_to_move);

// Switches of the move choice.
void toggle_status_log(int flag);
void toggle_human_openings(int flag);
void toggle_thor_match_openings(int flag);

// The move sequence the move choice follows while the position matches it (copied; null clears it).
void set_forced_opening(const char *move_string);

// The komi handed to the endgame solver with every solve of the move choice.
void set_komi(int komi);

// The switches as the move choice reads them.
struct DriverSwitches {
  bool forced_opening_set = false;
  std::string forced_opening;
  int status_log = 1;
  int human_openings = 1;
  int thor_match_openings = 1;
  int komi = 0;
};

const DriverSwitches &driver_switches();

// The engine log's file name.
const char *engine_log_name();
