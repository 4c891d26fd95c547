// Book move choice: candidates and their filters, the slack-weighted random choice, the
// evaluation record and book line, the forced opening and the endgame seeding.
#include "book/book.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "book/book_keys.h"
#include "book/book_settings.h"
#include "book_fixture.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/hash.h"
#include "engine/myrandom.h"
#include "engine/pv.h"

namespace {

// Each test starts from fresh engine tables, an empty book, neutral draws and game mode 0, so the
// book and settings of one test never reach the next.
class BookChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    prepare_book_module();
    set_draw_mode(DRAWS_NEUTRAL);
    set_game_mode(0);
  }
};

// Sets a node's two values and adds flags.
void set_node(int number, int black_value, int white_value, int flags = 0) {
  book.node[number].black_value = static_cast<std::int16_t>(black_value);
  book.node[number].white_value = static_cast<std::int16_t>(white_value);
  // The flags are ORed in, so flags already on the node, such as the side to move, are kept; a
  // later call can add flags but never clear one.
  book.node[number].flags |= static_cast<std::uint16_t>(flags);
}

// After c4 white chooses among c3 (33), c5 (53) and e3 (35); white's values 0, 64 and 200 make
// the candidate scores 0, -64 and -200 for white.
struct ThreeReplies {
  int c3, c5, e3;
  ThreeReplies() {
    add_line("c4");
    // back() is the node reached after the whole line; the earlier entries are the nodes of its
    // prefixes, which add_line reuses when they already exist.
    c3 = add_line("c4c3").back();
    c5 = add_line("c4c5").back();
    e3 = add_line("c4e3").back();
    set_node(c3, 0, 0);
    set_node(c5, 64, 64);
    set_node(e3, 200, 200);
  }
};

// The candidates in the order the book ranked them, best first.
std::vector<int> listed_moves() {
  std::vector<int> moves;
  for (int i = 0; i < get_candidate_count(); i++)
    moves.push_back(get_candidate(i).move);
  return moves;
}

TEST_F(BookChoice, CandidatesAreSortedForTheSideToMove) {
  ThreeReplies replies;
  ASSERT_TRUE(play_line("c4"));
  fill_move_alternatives(WHITE_SQUARE, 0);
  // The order follows the scores 0, -64 and -200 for white, so c3 leads and e3 comes last.
  EXPECT_EQ(listed_moves(), (std::vector<int>{33, 53, 35}));
  EXPECT_EQ(get_candidate(1).score, -64);
  EXPECT_EQ(get_candidate(2).flags, book.node[replies.e3].flags);
  // parent_flags are those of the c4 node, where white is to move.
  EXPECT_EQ(get_candidate(2).parent_flags, NODE_WHITE_MOVES);
}

// The choice of the first draw after seeding, as the weights 257 and 193 (total 450) give it.
TEST_F(BookChoice, SlackWeightsFollowTheScores) {
  ThreeReplies replies;
  ASSERT_TRUE(play_line("c4"));
  set_slack(128);
  for (std::uint32_t seed = 1; seed <= 200; seed++) {
    // Clears the slack spent so far, so every seed starts with the whole 128 available.
    reset_book_search();
    fill_move_alternatives(WHITE_SQUARE, 0);
    my_srandom(seed);
    // Only c3 and c5 can be drawn: e3, at -200, lies further below the best move than the slack of
    // 128 allows.
    const int expected = ((my_random() / 1024) % 450) < 257 ? 33 : 53;
    // The same seed is set again so that the book's draw takes the very number the expected value
    // was computed from.
    my_srandom(seed);
    EvaluationType eval;
    ASSERT_EQ(get_book_move(WHITE_SQUARE, 1, &eval), expected) << "seed " << seed;
    // The slack spent is the score given up: 0 for c3, and 0 - (-64) = 64 for c5.
    EXPECT_EQ(book_settings.slack_used[WHITE_SQUARE], expected == 33 ? 0 : 64);
    EXPECT_EQ(eval.kind, EVAL_MIDGAME);
    EXPECT_EQ(eval.is_book, 1);
  }
}

TEST_F(BookChoice, SpentSlackLeavesOnlyTheBestMoves) {
  ThreeReplies replies;
  ASSERT_TRUE(play_line("c4"));
  set_slack(128);
  reset_book_search();
  // Spent slack equal to the whole slack leaves no room below the best score, so only c3 at 0
  // stays eligible, whatever the seed.
  book_settings.slack_used[WHITE_SQUARE] = 128;
  for (std::uint32_t seed = 1; seed <= 50; seed++) {
    fill_move_alternatives(WHITE_SQUARE, 0);
    my_srandom(seed);
    EvaluationType eval;
    EXPECT_EQ(get_book_move(WHITE_SQUARE, 1, &eval), 33);
  }
  // A single eligible move is played without drawing a random number.
  my_srandom(9);
  // The first number seed 9 yields. Had the book drawn one, the call after it would return the
  // second number instead.
  const long first = my_random();
  my_srandom(9);
  fill_move_alternatives(WHITE_SQUARE, 0);
  EvaluationType eval;
  get_book_move(WHITE_SQUARE, 1, &eval);
  EXPECT_EQ(my_random(), first);
  reset_book_search();
  // Resetting the search sets the spent slack back to 0.
  EXPECT_EQ(book_settings.slack_used[WHITE_SQUARE], 0);
}

TEST_F(BookChoice, EqualBestMovesShareTheChoiceWithoutSlack) {
  ThreeReplies replies;
  // c5 now ties with c3 at 0, and no slack is set, so e3 at -200 is never eligible.
  set_node(replies.c5, 0, 0);
  ASSERT_TRUE(play_line("c4"));
  int chosen_c3 = 0;
  for (std::uint32_t seed = 1; seed <= 400; seed++) {
    fill_move_alternatives(WHITE_SQUARE, 0);
    my_srandom(seed);
    EvaluationType eval;
    const int move = get_book_move(WHITE_SQUARE, 1, &eval);
    ASSERT_TRUE(move == 33 || move == 53);
    chosen_c3 += move == 33;
  }
  // Over 400 seeds the two equal moves should each be chosen about 200 times; the bounds leave
  // room for the spread of the generator.
  EXPECT_GT(chosen_c3, 150);
  EXPECT_LT(chosen_c3, 250);
}

TEST_F(BookChoice, ProvenWinIgnoresSlackAndReportsASolvedResult) {
  ThreeReplies replies;
  set_node(replies.c3, -30006, -30006, NODE_WLD_SOLVED);  // white wins by 6
  set_node(replies.c5, -30002, -30002, NODE_WLD_SOLVED);
  ASSERT_TRUE(play_line("c4"));
  // A slack this large would admit every move if it were applied, so only the solved win can
  // explain c3 being chosen each time.
  set_slack(100000);
  for (std::uint32_t seed = 1; seed <= 30; seed++) {
    reset_book_search();
    fill_move_alternatives(WHITE_SQUARE, 0);
    my_srandom(seed);
    EvaluationType eval;
    // c3's win by 6 is chosen over c5's solved win by 2.
    EXPECT_EQ(get_book_move(WHITE_SQUARE, 1, &eval), 33);
    EXPECT_EQ(eval.kind, EVAL_WLD);
    EXPECT_EQ(eval.result, RESULT_WIN);
    // The 6-disc margin is reported scaled: 6 * 128 = 768.
    EXPECT_EQ(eval.score, 6 * 128);
  }
}

// The line goes on with the best book reply as the side asking for the move values the book.
TEST_F(BookChoice, BookLineFollowsTheBestReplies) {
  ThreeReplies replies;
  const int d3 = add_line("c4c3d3").back();
  const int e6 = add_line("c4c3e6").back();
  ASSERT_NE(d3, e6);
  set_node(d3, 500, -300);  // white's values decide: black's best is the one white values most
  set_node(e6, -500, 100);
  ASSERT_TRUE(play_line("c4"));
  fill_move_alternatives(WHITE_SQUARE, 0);
  EvaluationType eval;
  const int before = disks_played;
  // With 0 as the second argument the chosen move is not made on the board.
  ASSERT_EQ(get_book_move(WHITE_SQUARE, 0, &eval), 33);
  EXPECT_EQ(disks_played, before);
  EXPECT_EQ(board[33], EMPTY_SQUARE);
  // Depth 2: white's choice c3, then one book reply for black.
  ASSERT_EQ(pv_depth[0], 2);
  EXPECT_EQ(pv[0][0], 33);
  // 65 is e6: its white value of 100 beats d3's -300, although black's own values would favour d3.
  EXPECT_EQ(pv[0][1], 65);
}

// One row of the draw table: the modes set, flags on the parent c4 node and on the drawn child c3,
// and whether c3 must stay among the candidates.
struct DrawCase {
  int draw_mode;
  int game_mode;
  int parent_flags;
  int child_flags;
  bool offered;
};

TEST_F(BookChoice, SolvedDrawsAreOfferedByDrawMode) {
  const DrawCase cases[] = {
      {DRAWS_NEUTRAL, 0, 0, NODE_WLD_SOLVED, true},
      {DRAWS_LOST, 0, 0, NODE_WLD_SOLVED, false},
      {DRAWS_LOST, 0, NODE_WLD_SOLVED, NODE_WLD_SOLVED, true},
      {DRAWS_LOST, 1, 0, NODE_WLD_SOLVED | NODE_PRIVATE, true},
      {DRAWS_LOST, 0, 0, NODE_WLD_SOLVED | NODE_PRIVATE, false},
      {DRAWS_FOR_BLACK, 0, 0, NODE_WLD_SOLVED, false},  // white avoids draws
      {DRAWS_FOR_WHITE, 0, 0, NODE_WLD_SOLVED, true},   // only black does
      {DRAWS_LOST, 0, 0, 0, true},                      // an unsolved 0 is no draw
  };
  for (const DrawCase &c : cases) {
    // A fresh empty book for each case, since every case changes the flags of c4 and c3.
    prepare_book_module();
    ThreeReplies replies;
    // Entry 0 is the start node and entry 1 the node after c4.
    const int c4 = add_line("c4")[1];
    // Assigned, not ORed, so no flags from an earlier case survive on c4.
    book.node[c4].flags = static_cast<std::uint16_t>(NODE_WHITE_MOVES | c.parent_flags);
    set_node(replies.c3, 0, 0, c.child_flags);
    set_draw_mode(c.draw_mode);
    set_game_mode(c.game_mode);
    ASSERT_TRUE(play_line("c4"));
    // Capturing stdout here lets the check below see whether anything was printed while the list
    // was filled.
    testing::internal::CaptureStdout();
    fill_move_alternatives(WHITE_SQUARE, 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::vector<int> moves = listed_moves();
    const bool listed = std::find(moves.begin(), moves.end(), 33) != moves.end();
    EXPECT_EQ(listed, c.offered) << "mode " << c.draw_mode << " game " << c.game_mode;
    // Something is printed exactly when a solved draw is withheld.
    EXPECT_EQ(printed.empty(), c.offered);
  }
  // Leaves draw and game mode as SetUp sets them.
  set_draw_mode(DRAWS_NEUTRAL);
  set_game_mode(0);
}

TEST_F(BookChoice, AlternativeIsOfferedOnlyWithoutMask) {
  const int c4 = add_line("c4")[1];
  const int c3 = add_line("c4c3").back();
  const int c5 = add_line("c4c5").back();
  set_node(c3, 0, 0);
  set_node(c5, 64, 64);
  ASSERT_TRUE(play_line("c4"));
  int h1, h2, orientation;
  get_hash(&h1, &h2, &orientation);
  // The alternative is kept in the book's canonical orientation, so the square e3 (35) is mapped
  // through the symmetry of the current position.
  book.node[c4].alt_move = static_cast<std::int16_t>(book_symmetry[orientation][35]);  // e3, stored canonically
  book.node[c4].alt_score = 50;
  fill_move_alternatives(WHITE_SQUARE, 0);
  // The alternative scored 50 becomes -50 for white and ranks between c3 at 0 and c5 at -64.
  EXPECT_EQ(listed_moves(), (std::vector<int>{33, 35, 53}));
  EXPECT_EQ(get_candidate(1).flags, NODE_LEAVES_BOOK);
  EXPECT_EQ(get_candidate(1).score, -50);
  set_node(c4, 0, 0, NODE_EXACT_SOLVED | NODE_WLD_SOLVED);
  set_node(c3, 0, 0, NODE_EXACT_SOLVED | NODE_WLD_SOLVED);
  // With NODE_EXACT_SOLVED as the mask, only the solved child c3 passes; the unsolved c5 is
  // dropped and the alternative, which has no node, is not offered.
  fill_move_alternatives(WHITE_SQUARE, NODE_EXACT_SOLVED);
  EXPECT_EQ(listed_moves(), (std::vector<int>{33}));
}

TEST_F(BookChoice, LostSolvedPositionKeepsEveryMove) {
  ThreeReplies replies;
  const int c4 = add_line("c4")[1];
  // For a lost position nothing holds a better result, so no move is filtered out.
  set_node(c4, 30004, 30004, NODE_WLD_SOLVED);  // black wins: white to move is lost
  ASSERT_TRUE(play_line("c4"));
  fill_move_alternatives(WHITE_SQUARE, 0);
  EXPECT_EQ(get_candidate_count(), 3);
  // set_node ORs flags, so NODE_WLD_SOLVED from the call above is still set.
  set_node(c4, -30004, -30004);  // white wins: only moves holding the win stay
  fill_move_alternatives(WHITE_SQUARE, 0);
  // None of the three replies has a solved win, so none is listed.
  EXPECT_EQ(get_candidate_count(), 0);
}

TEST_F(BookChoice, DeviationBonusFavoursTheMover) {
  // Deviation value 0.5 gives 64 score points per ply counted, as the expected values below show.
  set_deviation_value(16, 32, 0.5);
  disks_played = 10;  // below the low threshold: the whole 16 plies count
  // 16 plies at 64 each: 100 + 1024 = 1124.
  EXPECT_EQ(deviation_adjusted_score(100, BLACK_SQUARE), 100 + 16 * 64);
  // The bonus goes the other way for white.
  EXPECT_EQ(deviation_adjusted_score(100, WHITE_SQUARE), 100 - 16 * 64);
  disks_played = 30;
  // At 30 discs only the 2 plies left before the high threshold of 32 count.
  EXPECT_EQ(deviation_adjusted_score(100, BLACK_SQUARE), 100 + 2 * 64);
  disks_played = 33;
  // Beyond the high threshold no ply counts and the score is unchanged.
  EXPECT_EQ(deviation_adjusted_score(100, BLACK_SQUARE), 100);
  set_deviation_value(16, 32, 0.0);
  disks_played = 0;
  // A value of 0 adds nothing even below the low threshold.
  EXPECT_EQ(deviation_adjusted_score(100, WHITE_SQUARE), 100);
}

// Moves already played, the forced opening sequence, the side asking, and the square expected, -1
// for none.
struct ForcedCase {
  const char *played;
  const char *opening;
  int side;
  int expected;
};

TEST_F(BookChoice, ForcedOpeningFollowsTheSequenceUnderAnySymmetry) {
  const ForcedCase cases[] = {
      {"", "C4c3", BLACK_SQUARE, -1},  // the first move has four images: c4 is one
      {"c4", "C4c3", WHITE_SQUARE, 33},     {"f5", "C4c3", WHITE_SQUARE, 66},  // half turn: c3 becomes f6
      {"c4", "C4c3", BLACK_SQUARE, -1},                                        // wrong side
      {"c4c3", "C4c3", BLACK_SQUARE, -1},                                      // sequence used up
      {"c4c5", "C4c3D3", BLACK_SQUARE, -1},                                    // another position
      {"c4", "C4x3", WHITE_SQUARE, -1},                                        // not a square
      {"c4", "C4c3d", WHITE_SQUARE, 33},                                       // a lone last letter is no move
      {"c4c3", "C4c3d", BLACK_SQUARE, -1},  {"c4", "C4c9", WHITE_SQUARE, -1},  // row out of range
      {"c4", "C4c\x80", WHITE_SQUARE, -1},
  };
  for (const ForcedCase &c : cases) {
    ASSERT_TRUE(play_line(c.played));
    // -1 together with an empty line marks the first-move case; its answer may be any of the four
    // images of c4, so it is checked as a set.
    if (c.expected == -1 && std::string(c.played).empty()) {
      const int move = check_forced_opening(c.side, c.opening);
      // 34, 43, 56 and 65 are d3, c4, f5 and e6, the four images of c4.
      EXPECT_TRUE(move == 34 || move == 43 || move == 56 || move == 65) << move;
      continue;
    }
    EXPECT_EQ(check_forced_opening(c.side, c.opening), c.expected) << c.played << " " << c.opening;
  }
}

TEST_F(BookChoice, EndgameSeedStoresSolvedValues) {
  // Seeding needs a hash table; the smallest size is enough for one record.
  init_hash(MIN_HASH_BITS);
  setup_hash(1);
  const std::vector<int> path = add_line("c4c3");
  set_node(path[1], -30002, -30002, NODE_WLD_SOLVED);
  set_node(path[2], -30002, -30002, NODE_WLD_SOLVED);
  ASSERT_TRUE(play_line("c4"));
  // Key of the position after c4 as play_line left it.
  const std::uint32_t before1 = hash1;
  fill_endgame_hash(9, 0);
  // Seeding leaves the current position's key as it found it.
  EXPECT_EQ(hash1, before1);
  // Recomputes the keys for the position after c4 with white to move, so that find_hash looks up
  // the seeded record.
  determine_hash_values(WHITE_SQUARE, board);
  const HashRecord stored = find_hash(1);
  EXPECT_EQ(stored.draft, 59);
  // 2 is the disc margin held in the solved value -30002.
  EXPECT_EQ(stored.score, 2);
  EXPECT_EQ(stored.move[0], 33);
  EXPECT_EQ(stored.flags, SCORE_LOWER + FROM_ENDGAME);
  // Releases the table so that later tests start without it.
  free_hash();
}

TEST_F(BookChoice, EmptyBookOffersNothing) {
  ASSERT_TRUE(play_line("c4"));
  fill_move_alternatives(WHITE_SQUARE, 0);
  EXPECT_EQ(get_candidate_count(), 0);
  EvaluationType eval;
  EXPECT_EQ(get_book_move(WHITE_SQUARE, 1, &eval), -1);
  init_hash(MIN_HASH_BITS);
  // With no node to read, seeding must simply return.
  fill_endgame_hash(9, 0);
  free_hash();
}

}  // namespace
