// The engine's opening sources: with none installed the engine plays as with the book off, and the
// moves of installed ones are played as book moves before any search.
#include "engine/opening_source.h"

#include <gtest/gtest.h>

#include "engine/constants.h"
#include "engine/evaluate_all.h"
#include "engine/game.h"
#include "engine/setup.h"
#include "engine_setup.h"
#include "test_position.h"

namespace {

// Black's moves at the start.
constexpr int d3 = 34, c4 = 43, e6 = 56, f5 = 65;

// nodes stays 0.0 until it is filled from the search statistics after compute_move returns.
struct Choice {
  int move;
  EvaluationType eval;
  double nodes;
};

// Always starts from the start position with Black to move; only use_book varies, and the depth
// reported with the node count is discarded.
Choice choose_at_start(int use_book) {
  place_start_position();
  EvaluationType eval;
  const int move = compute_move(BLACK_SQUARE, 1, 10000000, 0, 0, use_book, 4, 0, 0, 0, &eval);
  Choice choice{move, eval, 0.0};
  int depth;
  get_search_statistics(&depth, &choice.nodes);
  return choice;
}

// Sources installed by a test, removed after it.
class OpeningSources : public ::testing::Test {
 protected:
  // Installed sources and the forced opening outlive a test, so both are cleared here to keep them
  // from steering later tests.
  void TearDown() override {
    set_opening_source({});
    set_forced_opening(nullptr);
  }
};

TEST_F(OpeningSources, WithoutSourcesTheBookAndTheOpeningSwitchesChangeNothing) {
  // Each search from a fresh engine, so that the second does not find the first one's table entries.
  const Choice searched = [] {
    EngineSetUp engine;
    return choose_at_start(0);
  }();
  // The switches and the forced opening are turned on with no source installed, so any difference
  // from the plain search would come from them.
  set_forced_opening("f5d6c3");
  toggle_human_openings(1);
  toggle_thor_match_openings(1);
  const Choice with_book = [] {
    EngineSetUp engine;
    return choose_at_start(1);
  }();
  // An equal move, score and node count show that the search ran exactly as with the book off and
  // that nothing was taken from a book.
  EXPECT_EQ(with_book.move, searched.move);
  EXPECT_EQ(with_book.eval.score, searched.eval.score);
  EXPECT_EQ(with_book.eval.is_book, 0);
  EXPECT_EQ(with_book.nodes, searched.nodes);
}

TEST_F(OpeningSources, InstalledSourcesAnswerBeforeTheSearch) {
  struct Case {
    const char *name;
    OpeningSource source;
    int expected;
  };
  OpeningSource forced;
  forced.forced_opening_move = [](int, const char *) { return e6; };
  OpeningSource thor_games;
  // The Thor-game source needs both a match count, here 2, and a game-move callback.
  thor_games.thor_match_count = [](const int *, int) { return 2; };
  thor_games.thor_game_move = [](int, int) { return c4; };
  OpeningSource thor_tree;
  thor_tree.thor_opening_tree_move = [](const int *, int) { return d3; };
  OpeningSource book;
  book.choose_book_move = [](int, int, EvaluationType *eval) {
    *eval = create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 256, 0.0, 0, 1);
    return f5;
  };
  const Case cases[] = {
      {"forced opening", forced, e6},
      {"Thor game", thor_games, c4},
      {"Thor opening tree", thor_tree, d3},
      {"book", book, f5},
  };
  EngineSetUp engine;
  // Set once for every case; each later set_opening_source replaces the previous case's source on
  // the same engine.
  set_forced_opening("e6");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    set_opening_source(c.source);
    const Choice choice = choose_at_start(1);
    EXPECT_EQ(choice.move, c.expected);
    EXPECT_EQ(choice.eval.is_book, 1);
    // A node count of 0.0 shows that compute_move returned the source's move without running a
    // search.
    EXPECT_EQ(choice.nodes, 0.0) << "an opening move needs no search";
  }
}

TEST_F(OpeningSources, AForcedOpeningMoveThatIsNotLegalIsNotFollowed) {
  const Choice searched = [] {
    EngineSetUp engine;
    return choose_at_start(0);
  }();
  // e4 holds a disc at the start; d6 is empty but takes nothing.
  for (int illegal : {45, 64}) {
    // The callbacks capture nothing, so the offered square reaches them through this static, which
    // is set before each install.
    static int offered;
    offered = illegal;
    OpeningSource forced;
    forced.forced_opening_move = [](int, const char *) { return offered; };
    set_opening_source(forced);
    set_forced_opening("e4");
    EngineSetUp engine;
    const Choice choice = choose_at_start(0);
    // Whatever the source offers, the move must match the plain search and must not be marked as a
    // book move.
    EXPECT_EQ(choice.move, searched.move) << illegal;
    EXPECT_EQ(choice.eval.is_book, 0) << illegal;
  }
}

TEST_F(OpeningSources, BookMovesLeadTheEvaluationOfAllMovesWithTheirRecords) {
  OpeningSource book;
  // Two records: c4 scored 300 at index 0 and f5 scored -100 at index 1.
  book.listed_book_move_count = [] { return 2; };
  book.listed_book_move = [](int index) {
    const int score = index == 0 ? 300 : -100;
    return BookMoveRecord{index == 0 ? c4 : f5, create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, score, 0.0, 0, 1)};
  };
  book.choose_book_move = [](int, int, EvaluationType *eval) {
    *eval = create_eval_info(EVAL_MIDGAME, RESULT_UNKNOWN, 300, 0.0, 0, 1);
    return c4;
  };
  set_opening_source(book);
  EngineSetUp engine;
  place_start_position();
  // In this call only the book's records are evaluated, so the list holds two entries and f5, the
  // lower-scored one, comes second with its own record.
  EXPECT_EQ(extended_compute_move(BLACK_SQUARE, 1, 1, 4, 0, 0), c4) << "book moves only";
  ASSERT_EQ(get_evaluated_count(), 2);
  EXPECT_EQ(get_evaluated(1).move, f5);
  EXPECT_EQ(get_evaluated(1).eval.score, -100);
  EXPECT_EQ(get_evaluated(1).eval.is_book, 1);

  place_start_position();
  // With these arguments the two book records are joined by searched moves, four entries in all at
  // the start.
  extended_compute_move(BLACK_SQUARE, 0, 1, 2, 0, 0);
  ASSERT_EQ(get_evaluated_count(), 4) << "the book's moves and the searched ones";
  int book_moves = 0;
  for (int i = 0; i < 4; i++)
    book_moves += get_evaluated(i).eval.is_book;
  EXPECT_EQ(book_moves, 2);
}

}  // namespace
