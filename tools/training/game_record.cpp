// Replaying games on training positions, game-list lines and the Thor games.
#include "game_record.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>

#include "book/thor_database.h"
#include "engine/constants.h"

namespace {

// Plays the game's moves from the start; calls visit(position) with the position before each
// legal move, seen by the mover. The position reached and whether every move was legal come back.
template <typename Visit>
bool replay(const SignedMoves &game, TrainingPosition &position, bool &black_to_move, Visit visit) {
  position = start_position();
  black_to_move = true;
  for (const int move : game) {
    const bool black_moves = move > 0;
    // A move whose sign differs from the expected colour means the other side passed, so the
    // position is turned to the opponent's view first. For "+d3 +c3" black_to_move is false after
    // d3, the second move is positive, and the position is passed before c3 is played.
    if (black_moves != black_to_move) {
      position = passed(position);
      black_to_move = black_moves;
    }
    TrainingPosition after;
    // An illegal move ends the replay with false; position stays the one before that move, and the
    // positions already visited are kept.
    if (!play_move(position, std::abs(move), after))
      return false;
    // visit sees the position before each move, so n legal moves give n calls, and the final
    // position is never visited.
    visit(position);
    position = after;
    black_to_move = !black_to_move;
  }
  return true;
}

}  // namespace

std::vector<TrainingPosition> positions_of_game(const SignedMoves &game) {
  std::vector<TrainingPosition> positions;
  TrainingPosition end;
  bool black_to_move;
  // The replay's result is ignored: a damaged game gives the positions up to its first illegal
  // move.
  replay(game, end, black_to_move, [&](const TrainingPosition &position) { positions.push_back(position); });
  return positions;
}

bool final_difference(const SignedMoves &game, int &difference) {
  TrainingPosition end;
  bool black_to_move;
  // The game counts as over only when neither the side to move nor its opponent, after a pass, has
  // a move.
  if (!replay(game, end, black_to_move, [](const TrainingPosition &) {}) || has_legal_move(end) ||
      has_legal_move(passed(end)))
    return false;
  // end is seen by the side to move, so black's discs are own exactly when black is to move.
  const int black = std::popcount(black_to_move ? end.own : end.opp);
  const int white = std::popcount(black_to_move ? end.opp : end.own);
  const int empties = 64 - black - white;
  // With black 30, white 20 and 14 empty, the difference is 30 - 20 + 14 = 24; a tie stays 0
  // whatever is empty.
  difference = black - white + (black > white ? empties : (black < white ? -empties : 0));
  return true;
}

std::string game_list_line(const SignedMoves &game, int difference) {
  std::string line;
  for (const int move : game) {
    const int square = std::abs(move);
    line += move > 0 ? '+' : '-';
    line += square_text(square);
  }
  return line + ' ' + std::to_string(difference);
}

bool parse_game_list_line(const std::string &line, SignedMoves &game, int &difference) {
  const std::size_t blank = line.find(' ');
  // Each move takes three characters, so the blank must sit at a multiple of three; a line with no
  // moves has its blank at 0.
  if (blank == std::string::npos || blank % 3 != 0)
    return false;
  game.clear();
  for (std::size_t i = 0; i < blank; i += 3) {
    const char sign = line[i], column = line[i + 1], row = line[i + 2];
    if ((sign != '+' && sign != '-') || column < 'a' || column > 'h' || row < '1' || row > '8')
      return false;
    // 'c4' gives 10 * 4 + 3 = 43, the same numbering game_list_line writes.
    const int square = 10 * (row - '0') + (column - 'a' + 1);
    game.push_back(sign == '+' ? square : -square);
  }
  char *end = nullptr;
  const long value = std::strtol(line.c_str() + blank + 1, &end, 10);
  // The difference must run to the end of the line and lie within -64..64. On a false return game
  // may already hold some of the moves.
  if (end == line.c_str() + blank + 1 || *end != '\0' || value < -64 || value > 64)
    return false;
  difference = static_cast<int>(value);
  return true;
}

bool find_thor_game_files(const std::string &directory, std::vector<std::filesystem::path> &files, std::string &error) {
  files.clear();
  std::error_code failure;
  // The error_code constructor does not throw: a missing directory sets failure and the loop sees
  // no entries.
  for (const auto &entry : std::filesystem::directory_iterator(directory, failure)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("WTH_") && name.ends_with(".wtb"))
      files.push_back(entry.path());
  }
  if (failure || files.empty()) {
    error = "no Thor game files (WTH_*.wtb) in " + directory;
    return false;
  }
  std::sort(files.begin(), files.end());
  return true;
}

bool read_thor_games(const std::string &directory, std::vector<SignedMoves> &games, std::string &error) {
  std::vector<std::filesystem::path> files;
  if (!find_thor_game_files(directory, files, error))
    return false;
  for (const std::filesystem::path &file : files) {
    // The database store is cleared after every file, so front() holds the file just read.
    if (!read_game_database(file.c_str())) {
      error = "cannot read the Thor game file " + file.string();
      clear_thor_databases();
      return false;
    }
    for (const ThorGame &game : thor_databases.front().games)
      games.emplace_back(game.moves, game.moves + game.move_count);
    clear_thor_databases();
  }
  return true;
}
