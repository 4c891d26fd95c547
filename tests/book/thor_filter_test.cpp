// Which games the Thor filters keep and in which order the matches are listed.
#include <functional>

#include "thor_test_support.h"

namespace thor_test {
namespace {

// Six games that all pass through the start position, told apart by black's disc count.
class ThorFilters : public ThorTest {
 protected:
  // Players get indexes 0 to 5 in the order given, and the "(prog)" suffix marks Cray and Eve as
  // programs. Tournament 0 is "Open B" and 1 is "Open A", so index order and name order disagree,
  // which the tournament sort case relies on.
  void SetUp() override {
    ThorTest::SetUp();
    const std::vector<std::string> players = {"Adam", "Bea", "Cray (prog)", "Dora", "Eve (prog)", "Finn"};
    ASSERT_EQ(read_player_database(folder.write("p.jou", name_file_bytes(players, 20)).c_str()), 1);
    ASSERT_EQ(read_tournament_database(folder.write("t.trn", name_file_bytes({"Open B", "Open A"}, 26)).c_str()), 1);
    // Black's disc counts are all different (40, 20, 33, 32, 50, 10), so a list of counts
    // identifies both the games and their order.
    load_year(1990, {{0, 0, 1, 40}, {1, 2, 3, 20}});
    load_year(1991, {{0, 2, 4, 33}, {1, 5, 0, 32}});
    load_year(1992, {{0, 0, 3, 50}, {1, 3, 5, 10}});
  }

  // Games {tournament, black, white, black's discs} of one year.
  void load_year(int year, const std::vector<std::array<int, 4>> &games) {
    // Both disc fields get black's count, so filters and sorts see one score per game.
    std::vector<GameRecord> records;
    for (const auto &[tournament, black, white, discs] : games)
      records.push_back(GameRecord{tournament, black, white, discs, discs, {56, 64}});
    const std::string name = std::to_string(year) + ".wtb";
    ASSERT_EQ(read_game_database(write_game_file(folder, name, records, year, {20, 24, 1, year % 28}).c_str()), 1);
  }

  // Black's disc counts of the matches at the start position, in listed order.
  static std::vector<int> listed() {
    // A search of the start position with black to move lists exactly the games the filters keep,
    // in sort order.
    database_search(cells(ReferenceBoard()), 0);
    std::vector<int> discs;
    for (int i = 0; i < get_match_count(); i++)
      discs.push_back(get_thor_game(i).black_actual_score);
    return discs;
  }

  static void select_players(std::vector<int> selected) {
    // Every player not listed is cleared, so each call replaces the whole selection.
    std::vector<int> flags(6, 0);
    for (int player : selected)
      flags[player] = 1;
    set_player_filter(flags.data());
  }

  static void sort_by(std::vector<int> keys) { specify_thor_sort_order(static_cast<int>(keys.size()), keys.data()); }
};

TEST_F(ThorFilters, KeepOnlyTheChosenGames) {
  struct Case {
    const char *what;
    std::function<void()> set_up;
    std::vector<int> listed;  // in the default order: black's name, white's name, newest year
  };
  // In default order, Adam's games as black come first (40 against Bea before 50 against Dora),
  // then Cray's (Dora before Eve), then Dora's, then Finn's.
  const Case cases[] = {
      {"everything", [] {}, {40, 50, 20, 33, 10, 32}},
      {"no category", [] { specify_game_categories(0); }, {}},
      {"human against program", [] { specify_game_categories(HumanProgramGames); }, {20}},
      {"programs only", [] { specify_game_categories(ProgramProgramGames); }, {33}},
      {"humans only", [] { specify_game_categories(HumanHumanGames); }, {40, 50, 10, 32}},
      {"one year", [] { set_year_filter(1990, 1990); }, {40, 20}},
      {"Finn, either colour", [] { select_players({5}); }, {10, 32}},
      {"Finn with black",
       [] {
         select_players({5});
         set_player_filter_type(BlackSelectedFilter);
       },
       {32}},
      {"Finn with white",
       [] {
         select_players({5});
         set_player_filter_type(WhiteSelectedFilter);
       },
       {10}},
      {"Adam and Dora together",
       [] {
         select_players({0, 3});
         set_player_filter_type(BothSelectedFilter);
       },
       {50}},
      {"players do not restrict",
       [] {
         select_players({});
         // Type 7 ignores the empty selection and keeps every game.
         set_player_filter_type(7);
       },
       {40, 50, 20, 33, 10, 32}},
      {"one tournament",
       [] {
         // Only index 1, "Open A", is kept; its games have counts 20, 32 and 10.
         const int selected[] = {0, 1};
         set_tournament_filter(selected);
       },
       {20, 10, 32}},
  };
  for (const Case &c : cases) {
    // Each case starts with all players and both tournaments selected, so no earlier case's filter
    // carries over.
    reset_thor_filters();
    select_players({0, 1, 2, 3, 4, 5});
    const int all[] = {1, 1};
    set_tournament_filter(all);
    c.set_up();
    EXPECT_EQ(listed(), c.listed) << c.what;
  }
}

TEST_F(ThorFilters, ListTheMatchesInTheSortOrder) {
  struct Case {
    std::vector<int> keys;
    std::vector<int> listed;
  };
  // Key 1 then 5 gives 1992's 10 and 50, then 1991's 32 and 33, then 1990's 20 and 40. Key 4 puts
  // Open A's 10, 20 and 32 first despite its higher index.
  const Case cases[] = {
      {{1, 5}, {10, 50, 32, 33, 20, 40}},  // newest year, then black's discs
      {{6}, {50, 40, 33, 32, 20, 10}},     // black's discs descending
      {{0, 6}, {40, 20, 33, 32, 50, 10}},  // oldest year, then descending
      {{4, 5}, {10, 20, 32, 33, 40, 50}},  // tournament name, "Open A" first
      {{3, 5}, {32, 40, 20, 50, 33, 10}},  // white's name
  };
  for (const Case &c : cases) {
    sort_by(c.keys);
    EXPECT_EQ(listed(), c.listed) << "first key " << c.keys[0];
  }
}

TEST_F(ThorFilters, UnchangedSettingsLeaveTheResultsFresh) {
  listed();
  ASSERT_FALSE(thor_filter.filter_stale);
  ASSERT_FALSE(thor_filter.sort_stale);
  // 7 equals the current category setting, so setting it again changes nothing.
  specify_game_categories(7);
  EXPECT_FALSE(thor_filter.filter_stale);
  set_player_filter_type(BothSelectedFilter);
  EXPECT_FALSE(thor_filter.filter_stale) << "the type alone does not mark the filter stale";
  // These five keys are the current order, so repeating them leaves the sort fresh, while dropping
  // the last one marks it stale.
  sort_by({2, 3, 1, 5, 4});
  EXPECT_FALSE(thor_filter.sort_stale);
  sort_by({2, 3, 1, 5});
  EXPECT_TRUE(thor_filter.sort_stale);
  specify_game_categories(3);
  EXPECT_TRUE(thor_filter.filter_stale);

  // Only the first ten of twelve keys are kept, and the tenth given key is 3.
  sort_by({1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5});
  EXPECT_EQ(thor_filter.sort_key_count, 10);
  EXPECT_EQ(thor_filter.sort_keys[9], 3);
}

TEST_F(ThorFilters, LoadingAGameFileMarksBothResultsStale) {
  listed();
  // Bea's 64 as black sorts between Adam's and Cray's games.
  load_year(1993, {{0, 1, 0, 64}});
  EXPECT_TRUE(thor_filter.filter_stale);
  EXPECT_TRUE(thor_filter.sort_stale);
  EXPECT_EQ(listed(), (std::vector<int>{40, 50, 64, 20, 33, 10, 32}));
}

TEST_F(ThorFilters, UnknownPlayersSortAfterEveryName) {
  // Black player 999 lies past the six known players, and tournament 5 past the two known
  // tournaments.
  load_year(1993, {{0, 999, 0, 64}, {5, -4, 0, 63}});
  set_player_filter_type(7);
  EXPECT_EQ(listed(), (std::vector<int>{40, 50, 20, 33, 10, 32, 64}))
      << "an unknown black player ranks last; an unknown tournament is never kept";
}

}  // namespace
}  // namespace thor_test
