// The analysis window's lines: the verdict on each move, the line rewritten after it, and the
// place of a line in the list.
#include "display/windows/AnalysisLines.h"

#include <gtest/gtest.h>

#include "GameFixtures.h"
#include "texts/English.h"

namespace {

using namespace window_test;

const English english;

constexpr int EXACT = MoveEvaluationType::EXACT;
constexpr int WLD = MoveEvaluationType::WLD;
constexpr int MIDGAME = MoveEvaluationType::MIDGAME;

std::string Line(const OthelloGame &game, int n) { return AnalysisLine(english, game, n).utf8_string(); }

struct VerdictCase {
  const char *what;
  int kind1, score1;  // black's move 1
  int kind2, score2;  // white's reply, move 2, from white's side
  const char *line;
};

TEST(AnalysisLines, VerdictsOnSolvedMoves) {
  const VerdictCase cases[] = {
      {"same exact result", EXACT, 512, EXACT, -512, "  1. d3   Correct"},
      {"a win kept four discs smaller", EXACT, 1024, EXACT, -512,
       "  1. d3?  Black loses 2 discs, 1. d3 c3 wins 36-28."},
      {"one disc", EXACT, 512, EXACT, -256, "  1. d3?  Black loses 1 disc, 1. d3 c3 wins 34-30."},
      {"margins less than two discs apart", EXACT, 256, EXACT, -128,
       "  1. d3?  Black loses 0 discs, 1. d3 c3 wins 33-31."},
      {"a win turned into a draw", EXACT, 512, EXACT, 0, "  1. d3?? Black plays drawing move, 1. d3 c3 wins 34-30."},
      {"a draw turned into a loss", EXACT, 0, EXACT, 256, "  1. d3?? Black plays losing move, 1. d3 c3 draws."},
      {"a loss made worse", EXACT, -512, EXACT, 1024, "  1. d3?  Black loses 2 discs, 1. d3 c3 loses 30-34."},
      {"win kept, as far as win/loss/draw tells", WLD, 128, WLD, -128, "  1. d3   WLD-correct"},
      {"exact win and win/loss/draw win", EXACT, 640, WLD, -128, "  1. d3   WLD-correct"},
      {"a win thrown away", WLD, 128, WLD, 128, "  1. d3?? Black plays losing move, 1. d3 c3 wins."},
      {"a loss, no matter how", WLD, -128, WLD, 128, "  1. d3   WLD-correct"},
  };
  for (const VerdictCase &c : cases) {
    OthelloGame game = GameOf(WIPEOUT);
    Evaluate(game, 1, c.kind1, c.score1, "d3 c3");
    Evaluate(game, 2, c.kind2, c.score2, "c3 b3");
    EXPECT_EQ(Line(game, 1), c.line) << c.what;
  }
}

TEST(AnalysisLines, WhiteMovesAndMovesAfterPasses) {
  OthelloGame game = GameOf(WIPEOUT);
  Evaluate(game, 2, EXACT, -256, "c3");
  Evaluate(game, 3, EXACT, 512, "b3");
  EXPECT_EQ(Line(game, 2), "  2. c3?  White loses 1 disc, 2. c3 loses 31-33.");

  // White's 58th move is followed by black's pass and white's 60th: the same side's score is
  // compared as it stands.
  OthelloGame passes = GameOf(TWO_PASSES);
  ASSERT_EQ(passes.GetNumberOfMoves(), 62);
  ASSERT_TRUE(passes.GetMove(59).IsPass());
  Evaluate(passes, 58, EXACT, 256, "f2 a1");
  Evaluate(passes, 60, EXACT, 256, "a1");
  EXPECT_EQ(Line(passes, 58), " 58. f2   Correct");
  EXPECT_EQ(Line(passes, 59), " 59. pass   ");
}

TEST(AnalysisLines, WithoutVerdict) {
  OthelloGame game = GameOf(WIPEOUT);
  // The next move is not evaluated yet: the search line.
  Evaluate(game, 1, EXACT, 512, "d3 c3");
  Evaluate(game, 3, MIDGAME, 160, "b3 d2", 8);
  EXPECT_EQ(Line(game, 3), "  3. b3   Analysis: b3 d2 +1.25 discs  (8)");
  EXPECT_EQ(Line(game, 1).substr(0, 20), "  1. d3   Analysis: ");
  // The last move of a finished game: its result.
  EXPECT_EQ(Line(game, 9), "  9. f4   Black wins 13 - 0.");
}

TEST(AnalysisLines, FinalResults) {
  // The last move's line names the side with more discs first.
  OthelloBoard whiteAhead;
  whiteAhead.SetPiece(WHITE_PIECE, SquareType(1, 1));
  OthelloMoveList moves;
  moves.Append(OthelloMove(SquareType(1, 1), WHITE_COLOR));
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      whiteAhead.SetPiece(row + column > 12 ? BLACK_PIECE : WHITE_PIECE, SquareType(row, column));
  const OthelloGame over(OthelloBoard(), whiteAhead, WHITE_COLOR, BLACK_COLOR, moves);
  ASSERT_TRUE(over.IsGameOver());
  EXPECT_EQ(Line(over, 1), "  1. a1   White wins 54 - 10.");
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column)
      whiteAhead.SetPiece(row <= 4 ? BLACK_PIECE : WHITE_PIECE, SquareType(row, column));
  const OthelloGame drawn(OthelloBoard(), whiteAhead, WHITE_COLOR, BLACK_COLOR, moves);
  EXPECT_EQ(Line(drawn, 1), "  1. a1   The game is a draw.");
}

TEST(AnalysisLines, MoveRewrittenAfterAMove) {
  const OthelloGame game = GameOf(WIPEOUT);
  EXPECT_EQ(MoveToRewriteAfter(game, 1), 0);
  EXPECT_EQ(MoveToRewriteAfter(game, 5), 4);
  const OthelloGame passes = GameOf(TWO_PASSES);
  EXPECT_EQ(MoveToRewriteAfter(passes, 59), 0);  // a pass
  EXPECT_EQ(MoveToRewriteAfter(passes, 60), 58);
  EXPECT_EQ(MoveToRewriteAfter(passes, 62), 60);

  // Before a first move that follows passes only, there is none.
  OthelloMoveList moves;
  moves.Append(OthelloMove(SquareType(), BLACK_COLOR));
  moves.Append(OthelloMove(SquareType(4, 3), WHITE_COLOR));
  const OthelloGame afterPass(OthelloBoard(), OthelloBoard(), BLACK_COLOR, BLACK_COLOR, moves);
  EXPECT_EQ(MoveToRewriteAfter(afterPass, 2), 0);
}

TEST(AnalysisLines, LinesStayInMoveOrder) {
  struct PlaceCase {
    std::vector<int> rows;
    int n;
    AnalysisLinePlace::Kind kind;
    int row;
  };
  const PlaceCase cases[] = {
      {{}, 1, AnalysisLinePlace::APPEND, 0},
      {{1, 2, 3}, 2, AnalysisLinePlace::REPLACE, 1},
      {{1, 2}, 3, AnalysisLinePlace::APPEND, 2},
      // Retrograde analysis writes from the last move down.
      {{58, 59, 60}, 57, AnalysisLinePlace::INSERT, 0},
      {{5, 9}, 7, AnalysisLinePlace::INSERT, 1},
      // Three-digit numbers keep their order too.
      {{98, 99}, 100, AnalysisLinePlace::APPEND, 2},
      {{10, 100}, 99, AnalysisLinePlace::INSERT, 1},
  };
  for (const PlaceCase &c : cases) {
    const AnalysisLinePlace place = PlaceAnalysisLine(c.rows, c.n);
    EXPECT_EQ(place.kind, c.kind) << "move " << c.n;
    EXPECT_EQ(place.row, c.row) << "move " << c.n;
  }
  EXPECT_EQ(AnalysisLineNumber("  7. f5   Correct"), 7);
  EXPECT_EQ(AnalysisLineNumber(" 100. pass   "), 100);
  EXPECT_EQ(AnalysisLineNumber("pass"), 0);
}

}  // namespace
