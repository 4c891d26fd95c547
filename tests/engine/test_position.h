// Test helpers: put a position on the engine board with all the bookkeeping a search expects.
#pragma once

#include <string>

// Sets up the engine's move tables and draws position keys from a fixed seed; run once per test.
void prepare_engine_tables();

// Places a position given as 64 characters a1..h1, a2..h2, ..., a8..h8 ('X' or '*' black, 'O' white,
// '-' empty) on the engine board with side to move; sets disks_played, the disc counts, the keys
// and an empty flip stack.
void place_position(const std::string &cells, int side);

// The standard start position.
void place_start_position();

// The board's 64 squares as text in the same form.
std::string board_text();
