// The information panel's texts: counts, level, history rows, evaluation rows and the short
// scores on the squares.
#include "display/panels/InfoPanelTexts.h"

#include <gtest/gtest.h>

#include "model/OthelloMoveList.h"
#include "texts/English.h"

namespace {

// One English text set, shared by every test in the file.
const English english;

// An empty move text gives SquareType(), which the history shows as "--".
OthelloMoveList Moves(std::initializer_list<std::pair<const char *, ColorType>> moves) {
  OthelloMoveList list;
  for (const auto &[text, color] : moves)
    list.Append(OthelloMove(SquareOfMoveText(wxString::FromUTF8(text)), color));
  return list;
}

// Every evaluated move is black's. The depth fills both the evaluation and the move's own depth
// argument.
OthelloMove Evaluated(const char *square, int type, int score, int depth, bool book) {
  MoveEvaluationType evaluation;
  evaluation.type = type;
  evaluation.score = score;
  evaluation.depth = depth;
  evaluation.book = book;
  return OthelloMove(SquareOfMoveText(square), BLACK_COLOR, evaluation, "", "", depth, 0);
}

// The texts of the rows, words joined, a branch move marked with "*".
std::vector<std::string> Rows(const HistoryRows &history) {
  std::vector<std::string> rows;
  for (const auto &row : history.rows) {
    std::string text;
    for (const HistoryWord &word : row)
      text += word.text.utf8_string() + (word.played ? "" : "*");
    rows.push_back(text);
  }
  return rows;
}

}  // namespace

// Halves round away from zero: +1.50 gives +2, -2.50 gives -3, -0.50 gives -1. A small negative
// keeps "-0", and an unsigned number gains "+". Blanks give "". Words stay. A number followed by a
// space has only the number kept, while "1.5abc" stays whole.
TEST(InfoPanelTexts, ScoresOnSquaresAreRoundedToWholeDiscs) {
  const struct {
    const char *score, *shown;
  } cases[] = {{"+1.50", "+2"},      {"-0.40", "-0"},   {"-2.50", "-3"},   {"+0.40", "+0"},        {"0.49", "+0"},
               {"-0.49", "-0"},      {"-0.50", "-1"},   {"+64.00", "+64"}, {"+12", "+12"},         {"", ""},
               {"   ", ""},          {"Win", "Win"},    {"-", "-"},        {"+3.25 (book)", "+3"}, {"  -1.75 x", "-2"},
               {"1.5abc", "1.5abc"}, {"+4 @ 87%", "+4"}};
  for (const auto &c : cases)
    EXPECT_EQ(ShortSquareText(c.score), c.shown) << c.score;
}

TEST(InfoPanelTexts, CountsAndLevel) {
  // The disc count is never made singular, but the move count is. With false, the moves are left
  // out.
  EXPECT_EQ(DiscMoveText(english, 12, 3, true), "12 discs, 3 moves");
  EXPECT_EQ(DiscMoveText(english, 1, 1, true), "1 discs, 1 move");
  EXPECT_EQ(DiscMoveText(english, 30, 0, false), "30 discs");

  using Level = std::array<wxString, 3>;
  // All zeros give three empty texts, and 1 is padded to " 1 move". A zero second value gives "".
  // With true, all three read "Time dependent" whatever the numbers.
  EXPECT_EQ(LevelTexts(english, 0, 0, 0, false), (Level{"", "", ""}));
  EXPECT_EQ(LevelTexts(english, 1, 12, 14, false), (Level{" 1 move", "12", "14"}));
  EXPECT_EQ(LevelTexts(english, 10, 0, 16, false), (Level{"10 moves", "", "16"}));
  EXPECT_EQ(LevelTexts(english, 10, 20, 22, true), (Level{"Time dependent", "Time dependent", "Time dependent"}));
}

TEST(InfoPanelTexts, HistoryRowsPairTheMovesAndMarkTheBranch) {
  const OthelloMoveList game =
      Moves({{"f5", BLACK_COLOR}, {"d6", WHITE_COLOR}, {"c3", BLACK_COLOR}, {"", WHITE_COLOR}, {"c4", BLACK_COLOR}});
  // With 5 moves played, moves are paired two to a row, a pass shows "--", and current row 2 holds
  // move 5.
  const HistoryRows all = MakeHistoryRows(game, 5);
  EXPECT_FALSE(all.whiteFirst);
  EXPECT_EQ(Rows(all), (std::vector<std::string>{"   1. f5    2. d6", "   3. c3    4. --", "   5. c4 "}));
  EXPECT_EQ(all.currentRow, 2);

  // With 3 played, moves 4 and 5 get "*" and the current row is 1.
  const HistoryRows replayed = MakeHistoryRows(game, 3);
  EXPECT_EQ(Rows(replayed), (std::vector<std::string>{"   1. f5    2. d6", "   3. c3    4. --*", "   5. c4 *"}));
  EXPECT_EQ(replayed.currentRow, 1);

  // With none played, every move is marked, from the first row on.
  const HistoryRows start = MakeHistoryRows(game, 0);
  EXPECT_EQ(Rows(start)[0], "   1. f5 *   2. d6*");
  EXPECT_EQ(start.currentRow, 0);
  EXPECT_TRUE(MakeHistoryRows(OthelloMoveList(), 0).rows.empty());
}

// The first row's left block is blank and move 1 stands alone in the right one. With 2 played,
// move 3 is marked.
TEST(InfoPanelTexts, AGameWhiteBeganHasItsFirstMoveAloneInTheWhiteColumn) {
  const OthelloMoveList game = Moves({{"c4", WHITE_COLOR}, {"c3", BLACK_COLOR}, {"d3", WHITE_COLOR}});
  const HistoryRows history = MakeHistoryRows(game, 2);
  EXPECT_TRUE(history.whiteFirst);
  EXPECT_EQ(Rows(history), (std::vector<std::string>{"            1. c4", "   2. c3    3. d3*"}));
  EXPECT_EQ(history.currentRow, 1);
}

// Without whiteFirst the number is row * 2 + block + 1, so (3, 1) gives 8. With whiteFirst, row 0
// gives 1 and other rows give row * 2 + block, so (4, 0) gives 8.
TEST(InfoPanelTexts, ADoubleClickedWordSelectsItsMoveNumber) {
  const struct {
    int row, block;
    bool whiteFirst;
    int number;
  } cases[] = {{0, 0, false, 1}, {0, 1, false, 2}, {3, 1, false, 8}, {0, 0, true, 1},
               {1, 0, true, 2},  {1, 1, true, 3},  {4, 0, true, 8}};
  for (const auto &c : cases)
    EXPECT_EQ(HistoryMoveNumber(c.row, c.block, c.whiteFirst), c.number)
        << c.row << "," << c.block << "," << c.whiteFirst;
}

// Scores are in 128ths of a disc: 192 shows +1.50 and -64 shows -0.50. The exact 512 shows "+4"
// without decimals. Depth 10, below the deepest 12, is grey; the book move at depth 2 is not.
TEST(InfoPanelTexts, EvaluationRowsGreyTheMovesSearchedLessDeep) {
  OthelloMoveList moves;
  moves.Append(Evaluated("f5", MoveEvaluationType::MIDGAME, 192, 12, false));
  moves.Append(Evaluated("d6", MoveEvaluationType::MIDGAME, -64, 10, false));
  moves.Append(Evaluated("c3", MoveEvaluationType::MIDGAME, 0, 2, true));
  moves.Append(Evaluated("e6", MoveEvaluationType::EXACT, 4 * 128, 12, false));
  const std::vector<EvaluationRow> rows = MakeEvaluationRows(moves);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].move, " f5: ");
  EXPECT_EQ(rows[0].score, "+1.50");
  EXPECT_FALSE(rows[0].shallow);
  EXPECT_EQ(rows[1].score, "-0.50");
  EXPECT_TRUE(rows[1].shallow);
  EXPECT_FALSE(rows[2].shallow) << "book moves are never grey";
  EXPECT_EQ(rows[3].score, "+4");
  EXPECT_FALSE(rows[3].shallow);
}

TEST(InfoPanelTexts, AnalysisLinesAndTheirSquares) {
  // Square letters are read regardless of case. "--" and "" both give SquareType(). FirstWord
  // skips leading spaces.
  EXPECT_EQ(AnalysisLine("f5", "+1.25"), " f5: +1.25");
  EXPECT_EQ(SquareOfMoveText("f5"), SquareType(5, 6));
  EXPECT_EQ(SquareOfMoveText("A1"), SquareType(1, 1));
  EXPECT_EQ(SquareOfMoveText("--"), SquareType());
  EXPECT_EQ(SquareOfMoveText(""), SquareType());
  EXPECT_EQ(FirstWord("  Win by 4"), "Win");
}
