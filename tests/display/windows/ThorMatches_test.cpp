// The database matches window's content without a display: rows, statistics, next moves, the
// texts on the board, and the moves each listed game imports, on small Thor files.
#include "model/ThorMatches.h"

#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "book/thor.h"
#include "display/windows/ThorMatchTexts.h"
#include "support/ScratchDirectory.h"
#include "tests/book/thor_files.h"
#include "texts/English.h"

namespace {

using namespace window_test;

const English english;

std::string Text(const wxString &text) { return text.utf8_string(); }

// The next move a listed game's row ends with.
std::string NextMoveOf(const ListedGame &game) {
  const std::string row = Text(game.row);
  return row.substr(row.size() - 2);
}

// The Thor module with two players, one tournament and the games given as move texts.
class ThorMatches : public ::testing::Test {
 protected:
  void SetUp() override {
    init_thor_database();
    ASSERT_EQ(read_player_database(thor_test::write_player_file(folder, 2).c_str()), 1);
    ASSERT_EQ(read_tournament_database(thor_test::write_tournament_file(folder, 1).c_str()), 1);
  }

  void LoadGames(const std::vector<std::string> &games, int year = 2000) {
    std::vector<thor_test::GameRecord> records;
    for (const std::string &moves : games) {
      thor_test::SignedMoves squares;
      for (std::size_t i = 0; i + 1 < moves.size(); i += 2)
        squares.push_back(thor_test::parse_square(moves.substr(i, 2)));
      records.push_back(thor_test::record_of(squares));
    }
    const std::string name = "games" + std::to_string(files++) + ".wtb";
    ASSERT_EQ(read_game_database(thor_test::write_game_file(folder, name, records, year, {20, 24, 1, files}).c_str()),
              1);
  }

  static ThorListing Search(const std::string &moves, int limit = 100,
                            std::optional<std::vector<int>> line = std::nullopt) {
    const OthelloGame game = GameOf(moves);
    return SearchThorMatches(game.GetBoard(), game.GetAtMove(), limit, line ? line : LineFromStart(game));
  }

  ScratchDirectory folder;
  int files = 0;
};

TEST_F(ThorMatches, ListsUpToTheLimit) {
  LoadGames(std::vector<std::string>(150, "f5d6c3"));
  const ThorListing listing = Search("");
  EXPECT_EQ(listing.matchCount, 150);
  EXPECT_EQ(listing.games.size(), 100u);
  EXPECT_EQ(Search("", 150).games.size(), 150u);
  EXPECT_EQ(Text(MoreMatchesRow(english, listing.matchCount - 100)), " 50 more matching games");
  // From the start position each game's next move is its first.
  EXPECT_EQ(NextMoveOf(listing.games[0]), "f5");
  EXPECT_EQ(listing.games[0].moves, "f5d6c3");
}

TEST_F(ThorMatches, RowsOfGames) {
  LoadGames({"f5d6c3d3c4", "f5"}, 1999);
  const ThorListing listing = Search("f5");
  ASSERT_EQ(listing.games.size(), 2u);
  std::vector<std::string> rows = {Text(listing.games[0].row), Text(listing.games[1].row)};
  std::sort(rows.begin(), rows.end());
  // Names padded to their columns; the game that ended at the position shows no next move.
  EXPECT_EQ(rows[0],
            " Player 0             Player 1             Tournament 0               "
            "1999   4 - 60    ");
  EXPECT_EQ(rows[1].substr(rows[1].size() - 17), "1999   6 - 58  d6");
}

TEST_F(ThorMatches, RowFormat) {
  const ThorGameInfo game{"Brightwell Quentin Longname", "X", "Open", 2023, 40, 38};
  // A long name pushes the later columns to the right.
  EXPECT_EQ(Text(MatchRowText(game, 34)),
            " Brightwell Quentin Longname  X                    Open                       2023  "
            "40 - 24  d3");
  EXPECT_EQ(SquareText(88), "h8");
  EXPECT_EQ(SquareText(11), "a1");
}

TEST_F(ThorMatches, GamesFoundUnderASymmetryAreShownOnTheBoard) {
  // "d3c3..." reaches the position after "f5f6" in its image under the anti-diagonal reflection,
  // which keeps the start position: it is imported reflected.
  LoadGames({"d3c3b3"});
  const ThorListing reflected = Search("f5f6");
  ASSERT_EQ(reflected.matchCount, 1);
  EXPECT_EQ(reflected.games[0].moves, "f5f6f7");
  EXPECT_EQ(NextMoveOf(reflected.games[0]), "f7");
}

TEST_F(ThorMatches, GamesFoundWithColoursExchanged) {
  // The position after "d3e3f4c3d6f5d2" is the top-bottom image of the one after
  // "e6f4d3c6f5d6d7", an image that exchanges the start position's colours: the game cannot be
  // replayed from the start in the board's orientation. It is imported along the moves that led
  // to the board, then on as it went on.
  LoadGames({"e6f4d3c6f5d6d7g5b5e7g3e3"});
  const ThorListing listing = Search("d3e3f4c3d6f5d2");
  ASSERT_EQ(listing.matchCount, 1);
  EXPECT_EQ(listing.games[0].moves, "d3e3f4c3d6f5d2g4b4e2g6e6");
  EXPECT_EQ(NextMoveOf(listing.games[0]), "g4");
  const OthelloGame imported = GameOf(listing.games[0].moves);
  EXPECT_EQ(imported.GetNumberOfMoves(), 12);
  // Without a way to the position the game is imported as it was played.
  const ThorListing unknownWay = Search("d3e3f4c3d6f5d2", 100, std::vector<int>{11, 12});
  EXPECT_EQ(unknownWay.games[0].moves, "e6f4d3c6f5d6d7g5b5e7g3e3");
}

TEST_F(ThorMatches, NextMovesStatisticsAndTexts) {
  // Eleven games go on with f6, one with d6; white, to move, won them all.
  std::vector<std::string> games(11, "f5f6");
  games.push_back("f5d6");
  LoadGames(games);
  const ThorListing listing = Search("f5");
  ASSERT_EQ(listing.nextMoves.size(), 2u);
  EXPECT_EQ(listing.nextMoves[0].square, 66);
  EXPECT_EQ(listing.nextMoves[0].frequency, 11);
  EXPECT_EQ(listing.nextMoves[1].square, 64);
  const std::vector<SquareNote> frequencies = FrequencyNotes(listing.nextMoves, 12);
  EXPECT_EQ(Text(frequencies[0].text), "92%");
  EXPECT_EQ(Text(frequencies[1].text), "8.3%");
  EXPECT_TRUE(frequencies[0].highlight);
  EXPECT_FALSE(frequencies[1].highlight);
  EXPECT_DOUBLE_EQ(listing.nextMoves[0].winRate, 1.0);
  const MatchStatistics statistics = MatchStatisticsTexts(english, listing);
  EXPECT_EQ(Text(statistics.count), "12 matches");
  EXPECT_EQ(Text(statistics.blackWins), "0.0% black wins");
  EXPECT_EQ(Text(statistics.draws), "0.0% draws");
  EXPECT_EQ(Text(statistics.whiteWins), "100.0% white wins");
  EXPECT_EQ(Text(statistics.average), "3.0 - 61.0");
}

TEST(ThorMatchTexts, Statistics) {
  ThorListing none;
  const MatchStatistics empty = MatchStatisticsTexts(english, none);
  EXPECT_EQ(Text(empty.count), "No matching games");
  EXPECT_EQ(Text(empty.blackWins + empty.draws + empty.whiteWins + empty.average), "");
  ThorListing one;
  one.matchCount = 1;
  one.whiteWins = 1;
  one.blackAverage = 27;
  const MatchStatistics single = MatchStatisticsTexts(english, one);
  EXPECT_EQ(Text(single.count), "1 match");
  EXPECT_EQ(Text(single.whiteWins), "100.0% white wins");
  EXPECT_EQ(Text(single.average), "27.0 - 37.0");
  ThorListing three;
  three.matchCount = 3;
  three.blackWins = 1;
  three.draws = 2;
  three.blackAverage = 32.5;
  const MatchStatistics several = MatchStatisticsTexts(english, three);
  EXPECT_EQ(Text(several.blackWins), "33.3% black wins");
  EXPECT_EQ(Text(several.draws), "66.7% draws");
  EXPECT_EQ(Text(several.average), "32.5 - 31.5");
}

TEST(ThorMatchTexts, Shares) {
  EXPECT_EQ(Text(ShareText(1.0 / 12)), "8.3%");
  EXPECT_EQ(Text(ShareText(3.0 / 20)), "15%");
  EXPECT_EQ(Text(ShareText(0.1)), "10%");
  EXPECT_EQ(Text(ShareText(1.0)), "100%");
  EXPECT_EQ(Text(ShareText(0.004)), "0.4%");
}

TEST(ThorMatchTexts, NextMoveLabelsAndNotes) {
  const std::vector<NextMove> five = {{56, 8, 0.5}, {44, 4, 0.25}, {34, 4, 1.0}, {43, 2, 1.0}, {65, 1, 0.0}};
  std::array<wxString, NEXT_MOVE_LABELS> labels = NextMoveLabels(english, five);
  EXPECT_EQ(Text(labels[0]), "f5:  50% (8)");
  EXPECT_EQ(Text(labels[2]), "d3:  100% (4)");
  EXPECT_EQ(Text(labels[4]), "e6:  0% (1)");

  // Six moves: the fifth label sums the fifth and the sixth, their win rates weighted.
  std::vector<NextMove> six = five;
  six.push_back({66, 3, 1.0});
  labels = NextMoveLabels(english, six);
  EXPECT_EQ(Text(labels[4]), "other:  75% (4)");

  const std::vector<NextMove> two = {{56, 3, 0.5}, {44, 1, 1.0}};
  labels = NextMoveLabels(english, two);
  EXPECT_EQ(Text(labels[1]), "d4:  100% (1)");
  EXPECT_EQ(Text(labels[2]), "");

  // Ties: the first of equal frequencies alone is highlighted, every best win rate is.
  const std::vector<SquareNote> frequencies = FrequencyNotes(five, 20);
  EXPECT_TRUE(frequencies[0].highlight);
  EXPECT_FALSE(frequencies[1].highlight);
  EXPECT_EQ(Text(frequencies[1].text), "20%");
  EXPECT_EQ(Text(frequencies[4].text), "5.0%");
  const std::vector<SquareNote> rates = WinRateNotes(five);
  EXPECT_EQ(Text(rates[0].text), "50%");
  EXPECT_FALSE(rates[0].highlight);
  EXPECT_TRUE(rates[2].highlight);
  EXPECT_TRUE(rates[3].highlight);
}

}  // namespace
