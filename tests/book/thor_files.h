// Writing small Thor game, player and tournament files for the tests, and finding the public
// archive beside the project.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reference_board.h"
#include "support/ScratchDirectory.h"

namespace thor_test {

struct GameRecord {
  int tournament = 0;
  int black = 0;
  int white = 1;
  int black_discs = 32;
  int perfect_score = 32;
  std::vector<int> move_bytes;  // at most 60; the rest of the 60 bytes are zero
};

// A record for a game as squares (signs ignored), its disc count taken from the final position.
GameRecord record_of(const SignedMoves &moves, int tournament = 0, int black = 0, int white = 1);

struct FileDate {
  int century = 20;
  int year = 24;
  int month = 1;
  int day = 1;
};

// Raw bytes of a Thor file; the header announces the records given, or the count given (which may lie).
std::vector<unsigned char> game_file_bytes(const std::vector<GameRecord> &games, int year, FileDate date = {},
                                           std::optional<long long> announced = {});
std::vector<unsigned char> name_file_bytes(const std::vector<std::string> &names, int field_size,
                                           std::optional<long long> announced = {});

// Writes a game file of the records into the folder and returns its path.
std::string write_game_file(const ScratchDirectory &folder, const std::string &name,
                            const std::vector<GameRecord> &games, int year, FileDate date = {});

// Player and tournament files of generated names "Player 0" ..., "Tournament 0" ....
std::string write_player_file(const ScratchDirectory &folder, int count);
std::string write_tournament_file(const ScratchDirectory &folder, int count);

// The public Thor archive beside the project, or an empty path when it is absent.
std::filesystem::path public_thor_folder();

}  // namespace thor_test
