// The Thor module on the public archive beside the project (skipped when it is absent): loading,
// and the position search against the brute-force oracle on positions of real games.
#include <cstdint>
#include <filesystem>
#include <set>

#include "thor_search_checks.h"
#include "thor_test_support.h"

namespace thor_test {
namespace {

constexpr int first_year = 1977;
constexpr int last_year = 1990;

class PublicArchive : public ThorTest {
 protected:
  void SetUp() override {
    ThorTest::SetUp();
    // An empty path means the archive folder was not found.
    archive_ = public_thor_folder();
    if (archive_.empty())
      GTEST_SKIP() << "The public Thor archive is not in ${GVORNA_SOURCE_DIR}/../shared/thor";
    ASSERT_EQ(read_player_database((archive_ / "WTHOR.JOU").c_str()), 1);
    ASSERT_EQ(read_tournament_database((archive_ / "WTHOR.TRN").c_str()), 1);
    for (int year = first_year; year <= last_year; year++) {
      // Each year goes both into the module and, read from the same bytes, into the oracle's list,
      // oldest year first.
      ASSERT_EQ(read_game_database(file_of(year).c_str()), 1) << year;
      const std::vector<OracleGame> games = oracle_games_of_file(file_of(year));
      games_.insert(games_.end(), games.begin(), games.end());
    }
  }

  std::string file_of(int year) const { return (archive_ / ("WTH_" + std::to_string(year) + ".wtb")).string(); }

  std::filesystem::path archive_;
  std::vector<OracleGame> games_;
};

TEST_F(PublicArchive, EveryFileLoadsWholeAndEveryGameReplays) {
  ASSERT_EQ(get_database_count(), last_year - first_year + 1);
  // The array holds one entry per database, 14 for these years.
  ThorDatabaseInfo info[last_year - first_year + 1];
  get_database_info(info);
  for (int year = first_year; year <= last_year; year++) {
    const auto size = std::filesystem::file_size(file_of(year));
    EXPECT_EQ(info[year - first_year].year, year);
    // After the 16-byte header each game takes 68 bytes, so a matching count shows that no record
    // was dropped.
    EXPECT_EQ(info[year - first_year].count, static_cast<int>((size - 16) / 68));
  }
  EXPECT_EQ(get_total_game_count(), static_cast<int>(games_.size()));

  // Databases are listed newest first; the oracle's games oldest first.
  std::size_t end = games_.size();
  for (const ThorDatabase &database : thor_databases) {
    const std::size_t begin = end - database.games.size();
    for (std::size_t i = 0; i < database.games.size(); i++) {
      const ThorGame &game = database.games[i];
      const SignedMoves &moves = games_[begin + i].moves;
      ASSERT_EQ(game.move_count, static_cast<int>(moves.size())) << database.prolog.game_year << " game " << i;
      // The stored moves use the oracle's sign convention, positive for black.
      EXPECT_TRUE(std::equal(moves.begin(), moves.end(), game.moves)) << database.prolog.game_year << " game " << i;
    }
    end = begin;
  }

  const std::string copy = folder.path("renamed.wtb");
  std::filesystem::copy_file(file_of(1985), copy);
  // A copy under another name is still recognized, so a file is known by its content and not its
  // path.
  EXPECT_EQ(game_database_already_loaded(copy.c_str()), 1);
  // Files of one creation date are told apart by their contents.
  std::set<std::uint64_t> fingerprints;
  for (const ThorDatabase &database : thor_databases)
    fingerprints.insert(database.fingerprint);
  EXPECT_EQ(fingerprints.size(), static_cast<std::size_t>(get_database_count()));
}

TEST_F(PublicArchive, StartPositionMatchesEveryGameInSortOrder) {
  // Black to move at the start position matches every loaded game.
  database_search(cells(ReferenceBoard()), 0);
  ASSERT_EQ(get_match_count(), static_cast<int>(games_.size()));
  int black = 0, white = 0, draws = 0, first_moves = 0;
  for (const OracleGame &game : games_) {
    (game.black_discs > 32 ? black : game.black_discs < 32 ? white : draws)++;
    // A game with no moves reaches the start position but adds no first move.
    first_moves += !game.moves.empty();
  }
  EXPECT_EQ(get_black_win_count(), black);
  EXPECT_EQ(get_white_win_count(), white);
  EXPECT_EQ(get_draw_count(), draws);
  int frequencies = 0;
  for (const char *square : {"d3", "c4", "f5", "e6"})
    frequencies += get_move_frequency(parse_square(square));
  EXPECT_EQ(frequencies, first_moves) << "every first move counted as played";
  // Under the default order, matches ascend by black's name, then by white's name when black's
  // names are equal.
  for (int i = 1; i < get_match_count(); i++) {
    const ThorGameInfo before = get_thor_game(i - 1), after = get_thor_game(i);
    const int by_black = compare_player_names(before.black_name, after.black_name);
    ASSERT_LE(by_black, 0) << "match " << i << " is out of order";
    if (by_black == 0) {
      ASSERT_LE(compare_player_names(before.white_name, after.white_name), 0) << "match " << i;
    }
  }
}

TEST_F(PublicArchive, SearchAgreesWithBruteForceAtEveryDepth) {
  std::mt19937 random(1977);
  std::vector<Query> queries;
  // The four depth bands give 60, 120, 100 and 60 queries, 340 in all, and the seed fixes which
  // positions are drawn.
  for (const auto &[low, high, count] : {std::tuple{0, 8, 60}, {9, 20, 120}, {21, 35, 100}, {36, 60, 60}}) {
    const std::vector<Query> some = queries_from_games(games_, count, low, high, random);
    queries.insert(queries.end(), some.begin(), some.end());
  }
  const std::vector<OracleResult> expected = oracle_search(games_, queries);
  int with_several = 0;
  for (std::size_t q = 0; q < queries.size(); q++) {
    expect_search_agrees(queries[q], expected[q], "query " + std::to_string(q));
    with_several += expected[q].count > 1;
  }
  // Without positions shared by several games, the count, median and match-list checks would
  // rarely see more than one match.
  EXPECT_GT(with_several, 100) << "the positions should include many reached by several games";
}

TEST_F(PublicArchive, ImagesOfAPositionGiveTheSameCounts) {
  std::mt19937 random(1990);
  // Each of 40 positions of 0 to 40 moves is searched in all eight orientations.
  for (const Query &query : queries_from_games(games_, 40, 0, 40, random))
    expect_images_agree(query, "position of " + std::to_string(query.board.discs(0) + query.board.discs(2)) + " discs");
}

}  // namespace
}  // namespace thor_test
