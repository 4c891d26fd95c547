// Loading Thor game files: every game is replayed once so that the position search can reject
// nearly every game by table look-ups.
#include "thor_database.h"

#include <algorithm>
#include <iterator>

#include "thor_board.h"
#include "thor_filter.h"
#include "thor_opening_tree.h"

std::forward_list<ThorDatabase> thor_databases;

namespace {

constexpr int game_record_size = 68;

// Entries of a game's black disc counts: after 0 to 60 moves.
constexpr std::size_t count_entries = std::size(ThorGame{}.black_disc_count);

int database_count = 0;
int total_game_count = 0;

constexpr bool is_corner(int square) { return square == 11 || square == 18 || square == 81 || square == 88; }

// Replays the game on the replay board: signs the moves by colour, records black's disc count
// after every move, the corner configurations and the opening node.
void preprocess_thor_game(ThorGame &game) {
  reset_thor_board();
  int discs[3] = {2, 0, 2};  // by colour code: black 0, white 2
  int k = 0;
  game.corner_word = 0;
  for (; k < 60; k++) {
    game.black_disc_count[k] = static_cast<std::int8_t>(discs[BLACK_SQUARE]);
    const int square = game.moves[k];
    const int flipped = play_thor_move(square);
    if (flipped == 0)
      break;
    const int mover = opponent_of(thor_side_to_move);
    discs[mover] += flipped + 1;
    discs[opponent_of(mover)] -= flipped;
    if (mover == WHITE_SQUARE)
      game.moves[k] = static_cast<std::int8_t>(-square);
    if (is_corner(square))
      game.corner_word |= thor_corner_descriptor(thor_board[11], thor_board[81], thor_board[18], thor_board[88]);
  }
  game.move_count = static_cast<std::int16_t>(k);
  game.black_disc_count[k] = static_cast<std::int8_t>(discs[BLACK_SQUARE]);
  for (int rest = k + 1; rest <= 60; rest++)
    game.black_disc_count[rest] = -1;
  // What follows the last playable move is no move: clear it so no later reader mistakes a stray
  // byte for a square.
  std::fill(game.moves + k, game.moves + 60, std::int8_t{0});
  game.opening_node = find_thor_opening_node(game);
  game.shape_rows_1_4 = thor_start_rows_1_4;
  game.shape_rows_5_8 = thor_start_rows_5_8;
  game.shape_moves_1_4 = game.shape_moves_5_8 = 0;
}

// Decodes one 68-byte record. Move bytes that are not squares end the game during the replay;
// a disc count above 64 is corrupt and taken as 64 so that every statistic stays in range.
void read_thor_game_record(const unsigned char *record, ThorGame &game) {
  game = ThorGame{};
  game.tournament_no = static_cast<std::int16_t>(thor_int16(record));
  game.black_no = static_cast<std::int16_t>(thor_int16(record + 2));
  game.white_no = static_cast<std::int16_t>(thor_int16(record + 4));
  game.actual_black_score = std::min<std::int16_t>(record[6], 64);
  game.perfect_black_score = std::min<std::int16_t>(record[7], 64);
  for (int i = 0; i < 60; i++)
    game.moves[i] = is_playable_square(record[8 + i]) ? static_cast<std::int8_t>(record[8 + i]) : std::int8_t{0};
}

}  // namespace

int read_game_database(const char *path) {
  ThorFileContents contents;
  if (read_thor_file(path, ThorCountField::Games, game_record_size, contents) != ThorFileStatus::Read)
    return 0;
  ThorDatabase &database = thor_databases.emplace_front();
  database.prolog = contents.header;
  database.fingerprint = contents.fingerprint;
  const auto count = static_cast<std::size_t>(contents.count);
  database.games.resize(count);
  database.black_counts_by_ply.resize(count_entries * count);
  for (std::size_t i = 0; i < count; i++) {
    ThorGame &game = database.games[i];
    read_thor_game_record(contents.bytes.data() + i * game_record_size, game);
    preprocess_thor_game(game);
    game.database = &database;
    for (std::size_t k = 0; k < count_entries; k++)
      database.black_counts_by_ply[k * count + i] = game.black_disc_count[k];
  }
  database_count++;
  total_game_count += contents.count;
  mark_thor_filter_stale();
  mark_thor_sort_stale();
  return 1;
}

int game_database_already_loaded(const char *path) {
  ThorFileContents contents;
  if (read_thor_file(path, ThorCountField::Games, game_record_size, contents) != ThorFileStatus::Read)
    return 0;
  const auto same = [&contents](const ThorDatabase &loaded) { return loaded.fingerprint == contents.fingerprint; };
  return std::any_of(thor_databases.begin(), thor_databases.end(), same) ? 1 : 0;
}

int get_database_count() { return database_count; }

int get_total_game_count() { return total_game_count; }

void get_database_info(ThorDatabaseInfo *info) {
  int n = 0;
  for (const ThorDatabase &database : thor_databases)
    info[n++] = {database.prolog.game_year, static_cast<int>(database.games.size())};
  std::stable_sort(info, info + n,
                   [](const ThorDatabaseInfo &a, const ThorDatabaseInfo &b) { return a.year < b.year; });
}

int get_thor_game_size() { return static_cast<int>(sizeof(ThorGame)); }

void clear_thor_databases() {
  thor_databases.clear();
  database_count = 0;
  total_game_count = 0;
}
