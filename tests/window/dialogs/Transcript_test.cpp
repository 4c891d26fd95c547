// The transcript check and the handling of digits typed into a square.
#include "window/dialogs/Transcript.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "texts/English.h"

namespace {

// A transcript from square names and their texts, such as {{"F5", "1"}, {"D6", "2"}}.
TranscriptTexts Grid(const std::map<std::string, wxString> &squares) {
  // Index is 8 * row + column from A1 = 0, so "F5" fills 8 * 4 + 5 = 37; squares not named keep
  // the default text.
  TranscriptTexts texts;
  for (const auto &[name, text] : squares)
    texts[8 * (name[1] - '1') + (name[0] - 'A')] = text;
  return texts;
}

// The transcript of a game given as lower-case pairs.
TranscriptTexts GridOfGame(const std::string &moves) {
  std::map<std::string, wxString> squares;
  // Each pair becomes an upper-case square name and its move number from 1: "f5d6" gives F5 = "1",
  // D6 = "2".
  for (std::size_t i = 0; i < moves.size(); i += 2)
    squares[{static_cast<char>(moves[i] - 'a' + 'A'), moves[i + 1]}] = wxString::Format("%zu", i / 2 + 1);
  return Grid(squares);
}

// A game in which black cannot move after white's twelfth move and white moves on: the last move
// is white's second in a row. Neither side can move afterwards.
const std::string game_with_pass = "d3c5b6e3f4a7e6g4d6e7f2d2g1";

class TranscriptTest : public ::testing::Test {
 protected:
  // Every failing verdict must also be invalid and carry no moves, so each case needs to compare
  // only the message.
  wxString Problem(const TranscriptTexts &texts) {
    const TranscriptVerdict verdict = CheckTranscript(texts, english);
    EXPECT_FALSE(verdict.valid);
    EXPECT_TRUE(verdict.moves.empty());
    return verdict.problem;
  }
  English english;
};

// The cases show a gap named by the first number missing, duplicates named by their first two
// squares in reading order, and texts with leading or inner junk, or numbers outside 1 to 60,
// refused.
TEST_F(TranscriptTest, EachProblemIsNamedWithItsSquaresOrNumbers) {
  const struct {
    std::map<std::string, wxString> squares;
    const char *problem;
  } cases[] = {
      {{}, "The transcript is empty."},
      {{{"F5", "1"}, {"D6", "2"}, {"C3", "4"}}, "There is a move number 4 but no move number 3."},
      {{{"F5", "5"}}, "There is a move number 5 but no move number 1."},
      {{{"C4", "7"}, {"F5", "7"}}, "C4 and F5 contain the same number."},
      {{{"H8", "3"}, {"B2", "3"}, {"A1", "3"}}, "A1 and B2 contain the same number."},
      {{{"B3", "x"}}, "B3 doesn't contain a move number."},
      {{{"B3", "1 2"}}, "B3 doesn't contain a move number."},
      {{{"E2", "+"}}, "E2 doesn't contain a move number."},
      {{{"G7", "61"}}, "G7 doesn't contain a number between 1 and 60."},
      {{{"G7", "0"}}, "G7 doesn't contain a number between 1 and 60."},
      {{{"G7", "007"}}, "G7 doesn't contain a number between 1 and 60."},
      {{{"G7", "-5"}}, "G7 doesn't contain a number between 1 and 60."},
      {{{"G7", "99999999999999999999"}}, "G7 doesn't contain a number between 1 and 60."},
      {{{"A1", "1"}}, "Move 1 is illegal."},
      {{{"F5", "1"}, {"D6", "2"}, {"A8", "3"}}, "Move 3 is illegal."},
      // Reading comes first: a bad text later in reading order beats an earlier duplicate.
      {{{"A1", "2"}, {"B1", "2"}, {"H8", "z"}}, "H8 doesn't contain a move number."},
  };
  // The expected message labels each failure, so a failing case is easy to find.
  for (const auto &c : cases)
    EXPECT_EQ(Problem(Grid(c.squares)), c.problem) << c.problem;
}

TEST_F(TranscriptTest, AValidGameGivesItsMovesInSmallLetters) {
  // Spaces around a number and a leading zero in "03" are accepted.
  TranscriptTexts texts = Grid({{"F5", " 1 "}, {"D6", "2"}, {"C3", "03"}});
  const TranscriptVerdict verdict = CheckTranscript(texts, english);
  EXPECT_TRUE(verdict.valid) << verdict.problem;
  EXPECT_TRUE(verdict.problem.empty());
  EXPECT_EQ(verdict.moves, "f5d6c3");
}

TEST_F(TranscriptTest, PassesNeedNoMarkAndTwoPassesEndTheGame) {
  // The grid holds no mark for the pass; the check finds it itself and the moves come back as the
  // 13 typed pairs.
  const TranscriptVerdict verdict = CheckTranscript(GridOfGame(game_with_pass), english);
  EXPECT_TRUE(verdict.valid) << verdict.problem;
  EXPECT_EQ(verdict.moves, game_with_pass);

  TranscriptTexts longer = GridOfGame(game_with_pass);
  // Square 63 is H8; a fourteenth number after both sides are stuck is illegal.
  longer[8 * 7 + 7] = "14";  // H8, after neither side could move
  EXPECT_EQ(Problem(longer), "Move 14 is illegal.");
}

TEST_F(TranscriptTest, NumbersOnTheCentreSquaresAreIgnored) {
  // D4 and E5 are centre squares, so "2" on D4 is no move 2 and "x" on E5 is no error.
  TranscriptTexts texts = Grid({{"F5", "1"}, {"D4", "2"}, {"E5", "x"}});
  const TranscriptVerdict verdict = CheckTranscript(texts, english);
  EXPECT_TRUE(verdict.valid) << verdict.problem;
  EXPECT_EQ(verdict.moves, "f5");
}

TEST(TranscriptTyping, DigitsAreKeptAndTwoMakeAMoveNumber) {
  const struct {
    const char *typed;
    const char *shown;
    bool complete;
  } cases[] = {
      {"", "", false},      {"1", "1", false},
      {"12", "12", true},   {"05", "05", true},
      {"60", "60", true},   {"61", "61", false},
      {"00", "00", false},  {"5a", "5", false},
      {"a1b2", "12", true}, {"105", "5", false},
      {"123", "23", false}, {"012", "12", true},
      {"0005", "5", false}, {"99999999999999999999912", "12", false},
  };
  for (const auto &c : cases) {
    // The cases show the result keeping at most two digits, and complete only for pairs from 01 to
    // 60.
    const SquareEntry entry = ReduceSquareEntry(c.typed);
    EXPECT_EQ(entry.text, c.shown) << c.typed;
    EXPECT_EQ(entry.complete, c.complete) << c.typed;
    // Reducing the shown text again changes nothing, so a reduction on each keystroke settles at
    // once.
    const SquareEntry again = ReduceSquareEntry(entry.text);
    EXPECT_EQ(again.text, entry.text) << "settles: " << c.typed;
  }
}

TEST(TranscriptTyping, TheNextSquareSkipsTheCentreAndWraps) {
  const auto square = [](const char *name) { return 8 * (name[1] - '1') + (name[0] - 'A'); };
  const struct {
    const char *from;
    const char *to;
  } cases[] = {{"A1", "B1"}, {"H1", "A2"}, {"C4", "F4"}, {"C5", "F5"}, {"F4", "G4"}, {"H8", "A1"}};
  for (const auto &c : cases)
    EXPECT_EQ(NextTranscriptSquare(square(c.from)), square(c.to)) << c.from;
}

}  // namespace
