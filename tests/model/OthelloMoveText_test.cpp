// The evaluation texts of moves, long and short, in the current language.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/OthelloMove.h"

namespace {

// Mirrors the fields of MoveEvaluationType, with defaults for the trailing ones, so a case can
// give only type, result and score.
struct Evaluation {
  int type;
  int result;
  int score;
  double probability = 0;
  int depth = 0;
  bool book = false;
};

// Every move is d3 for black with empty texts and zero depth and time, so only the evaluation
// varies between cases.
OthelloMove MoveWith(const Evaluation &e) {
  MoveEvaluationType evaluation;
  evaluation.type = e.type;
  evaluation.result = e.result;
  evaluation.score = e.score;
  evaluation.probability = e.probability;
  evaluation.depth = e.depth;
  evaluation.book = e.book;
  return OthelloMove(SquareType(3, 4), BLACK_COLOR, evaluation, "", "", 0, 0);
}

constexpr int WIN = MoveEvaluationType::WIN;
constexpr int DRAW = MoveEvaluationType::DRAW;
constexpr int LOSS = MoveEvaluationType::LOSS;
// UNKNOWN stands for MoveEvaluationType::UNDETERMINED to keep the case table narrow.
constexpr int UNKNOWN = MoveEvaluationType::UNDETERMINED;

TEST(MoveEvalTextTest, EnglishTexts) {
  // Each case checks both the long and the short text. They are shown from the mover's side or,
  // with otherSide, from the opponent's, which flips the sign and turns a win into a loss. The
  // type is a raw integer code, so the table can also try codes no type has.
  const struct {
    Evaluation evaluation;
    bool otherSide;
    bool withDepth;
    const char *longText;
    const char *shortText;
  } cases[] = {
      // Midgame scores in 1/128 disc; the depth is shown on request, but never for book moves.
      {{0, UNKNOWN, 160}, false, false, "+1.25 discs", "+1.25"},
      {{0, UNKNOWN, 160, 0, 12}, false, true, "+1.25 discs  (12)", "+1.25  (12)"},
      {{0, UNKNOWN, 160, 0, 12, true}, false, true, "+1.25 discs (book)", "+1.25 (book)"},
      {{0, UNKNOWN, 160}, true, false, "-1.25 discs", "-1.25"},
      // No estimate lies beyond the board, the search's stop value included; a finished game
      // (29000 plus the disc difference) reads as a win or a loss, without the depth, and
      // anything beyond a wipeout as the board's edge.
      {{0, UNKNOWN, 9000}, false, false, "+64.00 discs", "+64.00"},
      {{0, UNKNOWN, 28999}, false, false, "+64.00 discs", "+64.00"},
      {{0, UNKNOWN, -27000}, false, false, "-64.00 discs", "-64.00"},
      {{0, UNKNOWN, 29000}, false, false, "Win", "Win"},
      {{0, UNKNOWN, 29010, 0, 12}, false, true, "Win", "Win"},
      {{0, UNKNOWN, 29010, 0, 12, true}, false, true, "Win (book)", "Win (book)"},
      {{0, UNKNOWN, 29010}, true, false, "Loss", "Loss"},
      {{0, UNKNOWN, -29000}, false, false, "Loss", "Loss"},
      {{0, UNKNOWN, -29064}, true, false, "Win", "Win"},
      {{0, UNKNOWN, 29065}, false, false, "+64.00 discs", "+64.00"},
      {{0, UNKNOWN, -28999}, false, false, "-64.00 discs", "-64.00"},
      // So does a book's solved result (30000 plus the disc difference), up to 64 discs.
      {{0, UNKNOWN, -30006, 0, 0, true}, false, false, "Loss (book)", "Loss (book)"},
      {{0, UNKNOWN, 30064, 0, 0, true}, true, false, "Loss (book)", "Loss (book)"},
      {{0, UNKNOWN, 30065, 0, 0, true}, false, false, "+64.00 discs (book)", "+64.00 (book)"},
      {{0, UNKNOWN, 0}, false, false, "+0.00 discs", "+0.00"},
      // Exact results: the final disc counts.
      {{1, WIN, 1024}, false, false, "Win by 36-28", "+8"},
      {{1, WIN, 1024}, true, false, "Loss by 28-36", "-8"},
      {{1, LOSS, -1024}, false, false, "Loss by 28-36", "-8"},
      {{1, DRAW, 0}, false, false, "Draw", "+0"},
      {{1, WIN, 8192}, false, false, "Win by 64-0", "+64"},
      // Win/loss/draw results.
      {{2, WIN, 128}, false, false, "Win", "Win"},
      {{2, WIN, 512}, false, false, "Win by at least 34-30", "Win"},
      {{2, WIN, 512}, true, false, "Loss by at least 30-34", "Loss"},
      {{2, LOSS, -128}, false, false, "Loss", "Loss"},
      {{2, LOSS, -768}, false, false, "Loss by at least 29-35", "Loss"},
      {{2, DRAW, 0}, false, false, "Draw", "Draw"},
      {{2, UNKNOWN, 0}, false, false, "???", "???"},
      // Selective results with their probability.
      {{3, WIN, 512, 0.955}, false, false, "+4 @ 95%", "+4 @ 95%"},
      {{3, WIN, 128, 0.955}, false, false, "Win @ 95%", "Win @ 95%"},
      {{3, UNKNOWN, -300, 0.955}, false, false, "-2 @ 95%", "-2 @ 95%"},
      {{3, UNKNOWN, 300, 0.955}, false, false, "2 @ 95%", "2 @ 95%"},
      {{3, DRAW, 0, 0.73}, false, false, "Draw @ 73%", "Draw @ 73%"},
      {{3, LOSS, -128, 0.99}, false, false, "Loss @ 99%", "Loss @ 99%"},
      {{3, LOSS, -640, 0.5}, false, false, "-5 @ 50%", "-5 @ 50%"},
      {{3, WIN, 128, 0.955}, true, false, "Loss @ 95%", "Loss @ 95%"},
      // Moves that were not searched.
      {{4, UNKNOWN, 0}, false, false, "forced", "-"},
      {{5, UNKNOWN, 0}, false, false, "pass", "-"},
      {{6, UNKNOWN, 0}, false, false, "", ""},
      {{6, UNKNOWN, 0, 0, 0, true}, false, false, " (book)", " (book)"},
      {{7, UNKNOWN, 0}, false, false, "Incomplete search", "Incomplete search"},
      {{8, UNKNOWN, 0}, false, false, "--", "--"},
      // Codes no engine gives.
      {{9, WIN, 128}, false, false, "", ""},
      {{-1, WIN, 128}, false, false, "", ""},
      {{2, 4, 128}, false, false, "", ""},
      {{3, -1, 128, 0.5}, false, false, "", ""},
  };
  // Worked values: 160 / 128 is 1.25 discs. An exact 1024 is 8 discs, split as 36-28 around 32
  // each. A bound of 512 is 4 discs, shown as at least 34-30, while a bound of 128, one disc,
  // shows the bare result. A selective 300 gives 2, printed without a plus sign when the result is
  // undetermined. A probability of 0.955 prints as 95%, cut rather than rounded.
  for (const auto &c : cases) {
    const OthelloMove move = MoveWith(c.evaluation);
    EXPECT_EQ(move.GetScoreString(c.otherSide, c.withDepth), c.longText) << c.longText;
    EXPECT_EQ(move.GetShortScoreString(c.otherSide, c.withDepth), c.shortText) << c.shortText;
  }
}

TEST(MoveEvalTextTest, ScoresFromDamagedFilesStayReadable) {
  // The most negative int has no positive counterpart in an int, yet seen from the other side it
  // still reads as the board's maximum.
  EXPECT_EQ(MoveWith({1, LOSS, -2147483647 - 1}).GetShortScoreString(true, false), "+64");
  EXPECT_EQ(MoveWith({0, UNKNOWN, -2147483647 - 1}).GetShortScoreString(true, false), "+64.00");
  // Probabilities above 1 show as 100%, and negative or NaN ones as 0%.
  EXPECT_EQ(MoveWith({3, WIN, 512, 7.5}).GetScoreString(false, false), "+4 @ 100%");
  EXPECT_EQ(MoveWith({3, WIN, 512, -3}).GetScoreString(false, false), "+4 @ 0%");
  EXPECT_EQ(MoveWith({3, WIN, 512, std::nan("")}).GetScoreString(false, false), "+4 @ 0%");
}

TEST(MoveEvalTextTest, TextIsCutToTheBuffer) {
  const OthelloMove move = MoveWith({1, WIN, 1024});
  char text[7];
  // ProduceEvalText writes at most size - 1 characters and a terminator, so 7 bytes hold "Win by"
  // and 1 byte holds only the terminator.
  move.ProduceEvalText(text, sizeof text, false, false, false);
  EXPECT_STREQ(text, "Win by");
  move.ProduceEvalText(text, 1, false, false, false);
  EXPECT_STREQ(text, "");
}

}  // namespace
