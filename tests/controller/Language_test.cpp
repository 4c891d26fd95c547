// Once the main window is registered, failure reports and evaluation texts take its language.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "model/ErrorReport.h"
#include "texts/Francais.h"
#include "texts/TextSlot.h"

namespace {

class WindowLanguage : public ProgramFixture {};

// Builds an exact, won book evaluation; the score string check below expects its score to be shown
// as 36-28.
MoveEvaluationType BookWin() {
  MoveEvaluationType evaluation;
  evaluation.type = MoveEvaluationType::EXACT;
  evaluation.result = MoveEvaluationType::WIN;
  evaluation.score = 1024;
  evaluation.book = true;
  return evaluation;
}

TEST_F(WindowLanguage, ReportsAndEvaluationTextsFollowTheWindow) {
  Francais french;
  window->language = &french;
  // Raising a warning goes through the registered window, so its caption is the program name
  // followed by the window language's warning title.
  warning_message("again");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(captions.back(), wxString("Gvorna: ") + french.Text(TXT_WARNING));

  const OthelloMove move(SquareType(5, 6), BLACK_COLOR, BookWin(), "", "", 0, 0);
  const std::string winBy(french.Text(TXT_EVAL_WIN_BY).utf8_str());
  const std::string book(french.Text(TXT_BOOK).utf8_str());
  // Ensures the French text differs from the English one, so the next check proves the translation
  // is used.
  EXPECT_NE(winBy, "Win by");
  EXPECT_EQ(move.GetScoreString(false, false), winBy + " 36-28 (" + book + ")");
}

// The SGF reader's message is its text in the window's language, as it stands.
TEST_F(WindowLanguage, SgfImportMessagesFollowTheWindow) {
  Francais french;
  window->language = &french;
  // This file sets up stones but has no PL property naming the side to move; the other one has
  // PL[B].
  std::ofstream("side.sgf") << "(;GM[2]FF[4]SZ[8]AB[e4][d5]AW[d4][e5];B[f5])";
  std::ofstream("pass.sgf") << "(;GM[2]FF[4]SZ[8]AB[e4][d5]AW[d4][e5]PL[B];B[tt];B[a1])";
  EXPECT_FALSE(program->ImportSgfGame("side.sgf"));
  EXPECT_FALSE(program->ImportSgfGame("pass.sgf"));
  const auto text = [&french](int slot) { return std::string(french.Text(slot).utf8_str()); };
  // The two failed imports leave three warnings, each the French text of its slot, in this order.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{text(TXT_SGF_NEED_PL), text(TXT_SGF_INVALID_MOVE), text(TXT_IMPORT_CORRUPT)}));
}

}  // namespace
