// Small sound Thor files for the fuzz targets: seeds of the corpus, and the files a target loads
// beside the one it fuzzes.
#pragma once

#include <vector>

using FileBytes = std::vector<unsigned char>;

// Random legal games of 1970 to 1972 played by players 0 to 5 in tournaments 0 to 2, a few of them
// short, one of them played by a program.
FileBytes sample_game_file(unsigned seed, int games, int year);
FileBytes sample_player_file();
FileBytes sample_tournament_file();

// Names of the partner files in the fuzz directory: short, so that a fuzzed configuration file
// finds them.
inline constexpr const char *SAMPLE_GAME_FILE = "g";
inline constexpr const char *SAMPLE_PLAYER_FILE = "p";
inline constexpr const char *SAMPLE_TOURNAMENT_FILE = "t";

// Writes the three partner files into the fuzz directory, once per process.
void write_thor_partner_files();
