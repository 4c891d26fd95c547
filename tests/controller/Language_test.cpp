// Once the main window is registered, failure reports and evaluation texts take its language.
#include <gtest/gtest.h>

#include <string>

#include "ProgramFixture.h"
#include "model/ErrorReport.h"
#include "texts/Francais.h"
#include "texts/TextSlot.h"

namespace {

class WindowLanguage : public ProgramFixture {};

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
  warning_message("again");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(captions.back(), wxString("Gvorna: ") + french.Text(TXT_WARNING));

  const OthelloMove move(SquareType(5, 6), BLACK_COLOR, BookWin(), "", "", 0, 0);
  const std::string winBy(french.Text(TXT_EVAL_WIN_BY).utf8_str());
  const std::string book(french.Text(TXT_BOOK).utf8_str());
  EXPECT_NE(winBy, "Win by");
  EXPECT_EQ(move.GetScoreString(false, false), winBy + " 36-28 (" + book + ")");
}

}  // namespace
