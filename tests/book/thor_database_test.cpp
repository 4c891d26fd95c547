// Loading Thor game files: the one replay of every game, the end of a game's moves, damaged files.
#include <climits>

#include "book/thor_board.h"
#include "thor_test_support.h"

namespace thor_test {
namespace {

using ThorLoading = ThorTest;

// The first game of the first loaded database; callers load one game file before using it.
const ThorGame &only_game() { return thor_databases.front().games.front(); }

TEST_F(ThorLoading, EveryGameIsReplayedWithColoursAndDiscCounts) {
  // The fixed seed makes the 300 games the same on every run.
  std::mt19937 random(7);
  std::vector<SignedMoves> games;
  std::vector<GameRecord> records;
  bool some_pass = false;
  for (int i = 0; i < 300; i++) {
    games.push_back(random_game(random, 60));
    records.push_back(record_of(games.back()));
    // Two consecutive moves with the same sign mean one side moved twice, so the other passed.
    for (std::size_t k = 1; k < games.back().size(); k++)
      some_pass |= (games.back()[k] < 0) == (games.back()[k - 1] < 0);
  }
  ASSERT_TRUE(some_pass) << "the random games should include a pass";
  ASSERT_EQ(read_game_database(write_game_file(folder, "games.wtb", records, 2001).c_str()), 1);
  EXPECT_EQ(get_database_count(), 1);
  EXPECT_EQ(get_total_game_count(), 300);

  const std::vector<ThorGame> &loaded = thor_databases.front().games;
  ASSERT_EQ(loaded.size(), games.size());
  for (std::size_t g = 0; g < games.size(); g++) {
    const SignedMoves &moves = games[g];
    const ThorGame &game = loaded[g];
    ASSERT_EQ(game.move_count, static_cast<int>(moves.size())) << "game " << g;
    EXPECT_EQ(game.database, &thor_databases.front());
    ReferenceBoard board;
    // Compares the black disc count after k moves for k = 0 up to the final position, and each
    // stored signed move, against the reference board.
    for (int k = 0; k <= game.move_count; k++) {
      EXPECT_EQ(game.black_disc_count[k], board.discs(0)) << "game " << g << " after " << k << " moves";
      if (k < game.move_count) {
        EXPECT_EQ(game.moves[k], moves[k]) << "game " << g << " move " << k;
        board.play_with_pass_rule(std::abs(moves[k]));
      }
    }
    // Entries past the last move hold -1.
    for (int k = game.move_count + 1; k <= 60; k++)
      EXPECT_EQ(game.black_disc_count[k], -1);
    // Replays the whole game; 1 means success. The resulting thor_board must hold the same discs
    // as the reference.
    ASSERT_EQ(replay_thor_game_moves(game, game.move_count), 1);
    ReferenceBoard replayed;
    replayed.cells = thor_board;
    EXPECT_TRUE(board.same_discs(replayed)) << "game " << g;
  }
}

TEST_F(ThorLoading, GameEndsAtTheFirstByteThatIsNoPlayableMove) {
  struct Case {
    const char *what;
    std::vector<int> bytes;
    int move_count;
  };
  // 56 is f5 and 64 is d6; the zero byte ends the game, so the 33 after it does not count. 19 lies
  // in the border column, 11 (a1) cannot be played by either side after f5, and a second 56 hits
  // an occupied square.
  const Case cases[] = {
      {"zero byte", {56, 64, 0, 33}, 2},
      {"border cell", {56, 19}, 1},
      {"byte above 88", {56, 200}, 1},
      {"occupied square", {56, 56}, 1},
      {"square neither side can play", {56, 11}, 1},
      {"no moves", {}, 0},
  };
  for (const Case &c : cases) {
    // Reset for each case, so only_game sees this case's file.
    init_thor_database();
    GameRecord record;
    record.move_bytes = c.bytes;
    ASSERT_EQ(read_game_database(write_game_file(folder, "g.wtb", {record}, 2000).c_str()), 1) << c.what;
    const ThorGame &game = only_game();
    EXPECT_EQ(game.move_count, c.move_count) << c.what;
    for (int k = c.move_count; k < 60; k++)
      EXPECT_EQ(game.moves[k], 0) << c.what << ": nothing after the end may pass for a move";
    // One past the end must already be -1.
    EXPECT_EQ(game.black_disc_count[c.move_count + 1], -1) << c.what;
  }
}

TEST_F(ThorLoading, FullGameHasDiscCountsInAllEntries) {
  std::mt19937 random(3);
  SignedMoves moves;
  // Draws games until one fills all 60 moves, so entries 0 to 60 each hold a count.
  while (moves.size() != 60)
    moves = random_game(random, 60);
  ASSERT_EQ(read_game_database(write_game_file(folder, "g.wtb", {record_of(moves)}, 2000).c_str()), 1);
  const ThorGame &game = only_game();
  EXPECT_EQ(game.move_count, 60);
  for (int k = 0; k <= 60; k++)
    EXPECT_GE(game.black_disc_count[k], 0);
}

// Loads a good two-game file first. Each damaged file must then return 0 and leave that database
// and its two games as they were.
TEST_F(ThorLoading, DamagedFilesLoadNothing) {
  const std::vector<GameRecord> two(2);
  // The header is 16 bytes, so 10 bytes cut it short.
  std::vector<unsigned char> short_header = game_file_bytes({}, 2000);
  short_header.resize(10);
  struct Case {
    const char *what;
    std::vector<unsigned char> bytes;
  };
  // Records are 68 bytes each, so the two largest counts give sizes that overflow 32 bits: 2^30 ×
  // 68 and INT_MAX × 68.
  const Case cases[] = {
      {"empty file", {}},
      {"short header", short_header},
      {"fewer records than announced", game_file_bytes(two, 2000, {}, 3)},
      {"negative count", game_file_bytes(two, 2000, {}, -1)},
      {"count whose size overflows", game_file_bytes(two, 2000, {}, INT_MAX)},
      {"count of 2^30", game_file_bytes(two, 2000, {}, 1LL << 30)},
  };
  ASSERT_EQ(read_game_database(write_game_file(folder, "good.wtb", two, 1999).c_str()), 1);
  for (const Case &c : cases) {
    EXPECT_EQ(read_game_database(folder.write("bad.wtb", c.bytes).c_str()), 0) << c.what;
    EXPECT_EQ(get_database_count(), 1) << c.what;
    EXPECT_EQ(get_total_game_count(), 2) << c.what;
  }
  EXPECT_EQ(read_game_database(folder.path("missing.wtb").c_str()), 0);
  EXPECT_EQ(get_database_count(), 1);
}

TEST_F(ThorLoading, BytesAfterTheRecordsAreIgnoredAndAnEmptyFileIsADatabase) {
  // One record followed by 100 stray bytes still loads.
  std::vector<unsigned char> bytes = game_file_bytes({GameRecord{}}, 2000);
  bytes.insert(bytes.end(), 100, 0xAB);
  EXPECT_EQ(read_game_database(folder.write("trailing.wtb", bytes).c_str()), 1);
  // A file that announces 0 games is still a database, so there are 2 databases holding 1 game.
  EXPECT_EQ(read_game_database(write_game_file(folder, "empty.wtb", {}, 2001, {20, 24, 2, 2}).c_str()), 1);
  EXPECT_EQ(get_database_count(), 2);
  EXPECT_EQ(get_total_game_count(), 1);
}

TEST_F(ThorLoading, DiscCountsAboveSixtyFourAreTakenAsSixtyFour) {
  GameRecord record;
  // 200 and 65 must both be clamped to 64.
  record.black_discs = 200;
  record.perfect_score = 65;
  ASSERT_EQ(read_game_database(write_game_file(folder, "g.wtb", {record}, 2000).c_str()), 1);
  EXPECT_EQ(only_game().actual_black_score, 64);
  EXPECT_EQ(only_game().perfect_black_score, 64);
}

TEST_F(ThorLoading, AlreadyLoadedTestComparesTheContents) {
  const std::vector<GameRecord> games(3);
  const std::string first = write_game_file(folder, "a.wtb", games, 2000, {20, 24, 5, 6});
  ASSERT_EQ(read_game_database(first.c_str()), 1);
  // A file already loaded is reported as loaded.
  EXPECT_EQ(game_database_already_loaded(first.c_str()), 1);
  EXPECT_EQ(game_database_already_loaded(write_game_file(folder, "copy.wtb", games, 2000, {20, 24, 5, 6}).c_str()), 1)
      << "the same contents under another name";
  // The archive's files of one year share their date and counts, not their games.
  std::vector<GameRecord> others(3);
  others[1].black_discs = 40;
  EXPECT_EQ(game_database_already_loaded(write_game_file(folder, "other.wtb", others, 2000, {20, 24, 5, 6}).c_str()), 0)
      << "the same date and counts, other games";
  // Only the year differs here, then only the day, then only the number of games. None of these
  // counts as loaded.
  EXPECT_EQ(game_database_already_loaded(write_game_file(folder, "year.wtb", games, 1990, {20, 24, 5, 6}).c_str()), 0);
  EXPECT_EQ(game_database_already_loaded(write_game_file(folder, "day.wtb", games, 2000, {20, 24, 5, 7}).c_str()), 0);
  EXPECT_EQ(
      game_database_already_loaded(write_game_file(folder, "n.wtb", {GameRecord{}}, 2000, {20, 24, 5, 6}).c_str()), 0);
  EXPECT_EQ(game_database_already_loaded(folder.path("missing.wtb").c_str()), 0);
  // A missing file, or one far shorter than a header, is never reported as loaded.
  EXPECT_EQ(game_database_already_loaded(folder.write("short.wtb", {20, 24}).c_str()), 0);
}

TEST_F(ThorLoading, DatabaseInfoListsTheYearsOldestFirst) {
  // Read in the order 1995, 1980, 1990, 1985; the report must be sorted by year, with each count
  // following its year.
  const int years[] = {1995, 1980, 1990, 1985};
  const int sizes[] = {3, 1, 2, 0};
  for (int i = 0; i < 4; i++) {
    // Appended rather than added to a literal: gcc 12 at -O3 warns of an overlap that cannot be.
    std::string name = "y";
    name += std::to_string(i);
    name += ".wtb";
    ASSERT_EQ(
        read_game_database(
            write_game_file(folder, name, std::vector<GameRecord>(sizes[i]), years[i], {20, 24, 1, i + 1}).c_str()),
        1);
  }
  ASSERT_EQ(get_database_count(), 4);
  // Sized by the asserted count of 4.
  ThorDatabaseInfo info[4];
  get_database_info(info);
  const int expected_years[] = {1980, 1985, 1990, 1995};
  const int expected_sizes[] = {1, 0, 2, 3};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(info[i].year, expected_years[i]);
    EXPECT_EQ(info[i].count, expected_sizes[i]);
  }
}

}  // namespace
}  // namespace thor_test
