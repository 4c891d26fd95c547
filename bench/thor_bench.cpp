// Times the Thor databases: loading every database of a folder, and the position search at the
// start position, at positions inside the opening tree, after 20, 30 and 40 moves of real games,
// while stepping forwards and backwards through a game, and at positions given as move sequences
// (one per line, such as f5d6c3; "#" starts a comment) in a file. The usage is usage_text below.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book/thor.h"
#include "book/thor_board.h"
#include "book/thor_opening_list.h"
#include "engine/constants.h"

namespace {

const char *const usage_text =
    "usage: thor_bench [FOLDER [POSITIONS_FILE]]\n"
    "  FOLDER          the Thor game, player and tournament files (default: ../shared/thor beside\n"
    "                  the sources)\n"
    "  POSITIONS_FILE  move sequences such as f5d6c3, one per line, \"#\" starting a comment\n"
    "  --help          this text\n";

// Each timed search is repeated until this much processor time has passed.
constexpr double minimum_timing = 0.2;

struct Position {
  std::string moves;
  std::array<int, 100> board;
  int side;
};

// Processor time of this process: the figures stay meaningful on a machine shared with other work.
double cpu_seconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double peak_memory_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The position after a move sequence such as "f5d6c3", with the side that moves next; false when
// a move cannot be played.
bool position_after(const std::string &moves, Position &position) {
  reset_thor_board();
  for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
    const int square = 10 * (moves[i + 1] - '0') + moves[i] - 'a' + 1;
    if (moves[i] < 'a' || moves[i] > 'h' || play_thor_move(square) == 0)
      return false;
  }
  position = {moves, thor_board, take_thor_implicit_pass()};
  return true;
}

std::string game_text(const ThorGame &game, int moves) {
  std::string text;
  for (int k = 0; k < moves; k++)
    text += square_text(std::abs(game.moves[k]));
  return text;
}

struct Loaded {
  int game_files = 0;
  double seconds = 0;
};

Loaded load_folder(const std::filesystem::path &folder) {
  std::vector<std::filesystem::path> games;
  Loaded loaded;
  const double start = cpu_seconds();
  std::error_code error;
  for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ".jou")
      read_player_database(entry.path().c_str());
    else if (extension == ".trn")
      read_tournament_database(entry.path().c_str());
    else if (extension == ".wtb")
      games.push_back(entry.path());
  }
  std::sort(games.begin(), games.end());
  for (const auto &path : games)
    if (read_game_database(path.c_str()))
      loaded.game_files++;
    else
      std::fprintf(stderr, "Could not load %s\n", path.c_str());
  loaded.seconds = cpu_seconds() - start;
  return loaded;
}

// Positions inside the opening tree: three of its lines, each cut after 5, 10 and 15 moves.
std::vector<Position> tree_positions() {
  std::vector<std::string> lines;
  std::string line;
  for (int i = 0; i < thor_opening_count; i++) {
    line = line.substr(0, 2 * thor_opening_list[i].branch_depth) + thor_opening_list[i].moves;
    lines.push_back(line);
  }
  std::vector<Position> positions;
  for (std::size_t pick = 0; pick < 3 && !lines.empty(); pick++)
    for (std::size_t depth : {5, 10, 15})
      if (Position position; lines[pick * lines.size() / 3].size() >= 2 * depth &&
                             position_after(lines[pick * lines.size() / 3].substr(0, 2 * depth), position))
        positions.push_back(position);
  return positions;
}

// Positions after 20, 30 and 40 moves of three games spread over the loaded databases.
std::vector<Position> game_positions() {
  std::vector<const ThorGame *> long_games;
  for (const ThorDatabase &database : thor_databases)
    for (const ThorGame &game : database.games)
      if (game.move_count >= 40)
        long_games.push_back(&game);
  std::vector<Position> positions;
  if (long_games.empty())
    return positions;
  for (int moves : {20, 30, 40})
    for (std::size_t pick = 0; pick < 3; pick++) {
      const ThorGame &game = *long_games[pick * (long_games.size() - 1) / 2];
      if (Position position; position_after(game_text(game, moves), position))
        positions.push_back(position);
    }
  return positions;
}

std::vector<Position> file_positions(const char *path) {
  std::vector<Position> positions;
  std::ifstream file(path);
  if (!file)
    std::fprintf(stderr, "Could not open %s\n", path);
  std::string line;
  while (std::getline(file, line)) {
    line = line.substr(0, line.find('#'));
    line.erase(std::remove_if(line.begin(), line.end(), ::isspace), line.end());
    if (line.empty())
      continue;
    if (Position position; position_after(line, position))
      positions.push_back(position);
    else
      std::fprintf(stderr, "Skipped %s: not a legal move sequence\n", line.c_str());
  }
  return positions;
}

// Searches per second at the position, repeated for minimum_timing of processor time.
double searches_per_second(const Position &position) {
  int searches = 0;
  const double start = cpu_seconds();
  double elapsed = 0;
  do {
    database_search(position.board.data(), position.side);
    searches++;
    elapsed = cpu_seconds() - start;
  } while (elapsed < minimum_timing);
  return searches / elapsed;
}

void report(const char *title, const std::vector<Position> &positions) {
  std::printf("\n%s\n", title);
  for (const Position &position : positions) {
    const double rate = searches_per_second(position);
    std::printf("  %-40s %7d matches  %6d-%d-%d  %9.0f searches/s\n",
                position.moves.empty() ? "(start)" : position.moves.c_str(), get_match_count(), get_black_win_count(),
                get_draw_count(), get_white_win_count(), rate);
  }
}

// Every position of a game forwards and then backwards, as a user steps through it.
void report_stepping(const ThorGame &game) {
  std::vector<Position> steps;
  for (int n = 0; n <= game.move_count; n++)
    if (Position position; position_after(game_text(game, n), position))
      steps.push_back(position);
  int searches = 0;
  const double start = cpu_seconds();
  double elapsed = 0;
  do {
    for (const Position &position : steps)
      database_search(position.board.data(), position.side);
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
      database_search(it->board.data(), it->side);
    searches += 2 * static_cast<int>(steps.size());
    elapsed = cpu_seconds() - start;
  } while (elapsed < minimum_timing);
  std::printf("\nStepping through a game of %d moves and back: %.0f searches/s\n", game.move_count, searches / elapsed);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc > 1 && std::string(argv[1]) == "--help") {
    std::fputs(usage_text, stdout);
    return 0;
  }
  if (argc > 3 || (argc > 1 && argv[1][0] == '-')) {
    std::fputs(usage_text, stderr);
    return 2;
  }
  const std::filesystem::path folder = argc > 1 ? argv[1] : GVORNA_THOR_DIR;
  init_thor_database();
  const double memory_before = peak_memory_megabytes();
  const Loaded loaded = load_folder(folder);
  if (get_total_game_count() == 0 || get_player_count() == 0 || get_tournament_count() == 0) {
    std::fprintf(stderr, "%s holds no complete set of Thor databases (games, players, tournaments)\n", folder.c_str());
    return 1;
  }
  std::printf("Loaded %d games from %d game files, %d players and %d tournaments in %.3f s\n", get_total_game_count(),
              loaded.game_files, get_player_count(), get_tournament_count(), loaded.seconds);
  std::printf("Memory: %zu bytes per game, %.1f MB of games; peak memory grew by %.1f MB\n", sizeof(ThorGame),
              get_total_game_count() * sizeof(ThorGame) / 1048576.0, peak_memory_megabytes() - memory_before);

  Position start;
  position_after("", start);
  const double first_start = cpu_seconds();
  database_search(start.board.data(), start.side);
  std::printf("First search (filter results and sort order): %.1f ms\n", 1000 * (cpu_seconds() - first_start));

  report("Start position", {start});
  report("Inside the opening tree", tree_positions());
  const std::vector<Position> in_games = game_positions();
  report("After 20, 30 and 40 moves of real games", in_games);
  if (!thor_databases.empty() && !thor_databases.front().games.empty())
    report_stepping(thor_databases.front().games.front());
  if (argc > 2)
    report("From the positions file", file_positions(argv[2]));
  return 0;
}
