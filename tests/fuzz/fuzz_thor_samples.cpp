// Sample Thor files, made with the Thor test files' writer.
#include "fuzz_thor_samples.h"

#include <fstream>
#include <random>
#include <string>

#include "../book/thor_files.h"
#include "fuzz_input.h"

namespace {

// Player indexes run 0 to 5; the last index is the one named "Program (1.0)" in the player file.
constexpr int sample_players = 6;
constexpr int sample_tournaments = 3;

void write_file(const char *name, const FileBytes &bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

FileBytes sample_game_file(unsigned seed, int games, int year) {
  std::mt19937 random(seed);
  std::vector<thor_test::GameRecord> records;
  for (int i = 0; i < games; i++) {
    // Every fifth game (i = 4, 9, ...) gets a length of 12 instead of 60, which makes the few
    // short games.
    const int length = i % 5 == 4 ? 12 : 60;
    // Tournament i % 3, black i % 6 and white (i + 1) % 6: with six games, i = 0..5, every player
    // plays each colour once and every tournament appears.
    records.push_back(thor_test::record_of(thor_test::random_game(random, length), i % sample_tournaments,
                                           i % sample_players, (i + 1) % sample_players));
  }
  return thor_test::game_file_bytes(records, year);
}

FileBytes sample_player_file() {
  std::vector<std::string> names;
  for (int i = 0; i + 1 < sample_players; i++)
    names.push_back("Player " + std::to_string(i));
  names.push_back("Program (1.0)");
  return thor_test::name_file_bytes(names, 20);
}

FileBytes sample_tournament_file() {
  std::vector<std::string> names;
  for (int i = 0; i < sample_tournaments; i++)
    names.push_back("Tournament " + std::to_string(i));
  return thor_test::name_file_bytes(names, 26);
}

void write_thor_partner_files() {
  // The static local runs the lambda only on the first call in a process; later calls write
  // nothing. The lambda enters the fuzz directory first so that the short relative names land
  // there.
  static const bool written = [] {
    enter_fuzz_directory();
    // As few games as bring in every player and tournament, one of them short: the targets load and
    // search them with every input.
    write_file(SAMPLE_GAME_FILE, sample_game_file(1, sample_players, 1971));
    write_file(SAMPLE_PLAYER_FILE, sample_player_file());
    write_file(SAMPLE_TOURNAMENT_FILE, sample_tournament_file());
    return true;
  }();
  (void)written;
}
