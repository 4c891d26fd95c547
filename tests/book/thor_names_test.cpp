// Thor player and tournament files: names, name order, program flags and damaged files.
#include "thor_test_support.h"

namespace thor_test {
namespace {

using ThorNames = ThorTest;

// Ranks follow case-insensitive name order: Alice and alice take 0 and 1, bob 2, Cassio 3, Zed 4
// and the name starting with a question mark 5.
TEST_F(ThorNames, PlayersAreRankedWithoutCaseAndUnknownNamesLast) {
  const std::vector<std::string> names = {"bob", "?unknown", "Alice", "Zed", "alice", "Cassio (prog)"};
  ASSERT_EQ(read_player_database(folder.write("p.jou", name_file_bytes(names, 20)).c_str()), 1);
  ASSERT_EQ(get_player_count(), 6);
  const auto rank = [](int i) { return thor_players.players[i].lex_order; };
  EXPECT_LT(rank(0), rank(5));  // bob before cassio
  EXPECT_LT(rank(5), rank(3));  // cassio before zed
  EXPECT_EQ(rank(1), 5) << "a leading question mark sorts after every letter";
  EXPECT_EQ(std::min(rank(2), rank(4)), 0);
  EXPECT_EQ(std::max(rank(2), rank(4)), 1);
  EXPECT_EQ(compare_player_names("Alice", "alice"), 0);
  // The "(prog)" suffix sets is_program, and every player is selected after a read.
  EXPECT_EQ(thor_players.players[5].is_program, 1);
  EXPECT_EQ(thor_players.players[0].is_program, 0);
  EXPECT_EQ(thor_players.players[3].selected, 1);
  EXPECT_STREQ(get_player_name(3), "Zed");
}

// Tournament names compare byte by byte without folding case. "Alpha" sorts before "Beta" and
// "Beta" before "alpha". The name whose first byte is above 0x7F comes last, so bytes compare as
// unsigned.
TEST_F(ThorNames, TournamentsAreRankedByTheirBytes) {
  const std::vector<std::string> names = {"alpha", "Alpha", "Beta", "\xc9t\xe9"};
  ASSERT_EQ(read_tournament_database(folder.write("t.trn", name_file_bytes(names, 26)).c_str()), 1);
  const auto rank = [](int i) { return thor_tournaments.tournaments[i].lex_order; };
  EXPECT_EQ(rank(1), 0);
  EXPECT_EQ(rank(2), 1);
  EXPECT_EQ(rank(0), 2);
  EXPECT_EQ(rank(3), 3);
  EXPECT_NE(compare_tournament_names("alpha", "Alpha"), 0);
}

TEST_F(ThorNames, NamesStayInsideTheirFields) {
  // A name that fills its whole 20-byte field has no terminator in the file, yet it comes back at
  // full length.
  const std::string full(20, 'x');
  ASSERT_EQ(read_player_database(folder.write("p.jou", name_file_bytes({full, "Y"}, 20)).c_str()), 1);
  EXPECT_EQ(std::string(get_player_name(0)), full);
  EXPECT_STREQ(get_player_name(1), "Y");
}

TEST_F(ThorNames, LookupsOutsideTheListsAreNotAvailable) {
  load_names(3, 2);
  EXPECT_STREQ(get_player_name(-1), "< Not available >");
  EXPECT_STREQ(get_player_name(3), "< Not available >");
  EXPECT_STREQ(get_tournament_name(2), "< Not available >");
  // The placeholder has two spellings, one with spaces inside the brackets and one without.
  EXPECT_STREQ(thor_tournament_name(-7), "<Not available>");
  EXPECT_STREQ(thor_tournament_name(1), "Tournament 1");
}

TEST_F(ThorNames, DamagedFilesEmptyTheListAndMissingOnesKeepIt) {
  load_names(4, 4);
  // A missing file fails and leaves the loaded list alone. A file whose stated count disagrees
  // with its contents fails and empties the list, whether the count is 3 for two names or
  // negative.
  EXPECT_EQ(read_player_database(folder.path("missing.jou").c_str()), 0);
  EXPECT_EQ(get_player_count(), 4);
  EXPECT_EQ(read_player_database(folder.write("short.jou", name_file_bytes({"A", "B"}, 20, 3)).c_str()), 0);
  EXPECT_EQ(get_player_count(), 0);
  EXPECT_EQ(read_tournament_database(folder.write("neg.trn", name_file_bytes({"A"}, 26, -2)).c_str()), 0);
  EXPECT_EQ(get_tournament_count(), 0);
}

}  // namespace
}  // namespace thor_test
