// The analysis window on the screen: the lines of a game analysed forwards and backwards, the
// line rewritten after each move, clearing, the language and size it keeps, and the close that
// the main window hears of.
#include "display/windows/OthelloAnalysisPanel.h"

#include <wx/weakref.h>

#include "GameFixtures.h"
#include "SideWindowTest.h"
#include "display/panels/Listbox.h"
#include "display/windows/AnalysisLines.h"
#include "support/gui/GuiEvents.h"
#include "support/gui/Screenshot.h"
#include "texts/Francais.h"
#include "texts/TextSlot.h"

namespace {

using namespace window_test;

// The game as the engine analysed it: midgame scores up to move 40, exact ones after; black's
// move 49 gives away a disc of its final margin, white's move 54 two.
OthelloGame AnalysedGame() {
  OthelloGame game = GameOf(TWO_PASSES);
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    const OthelloMove &move = game.GetMove(n);
    if (move.IsPass())
      continue;
    const int forBlack = n < 50 ? 4 * 128 : n < 55 ? 2 * 128 : 6 * 128;
    const int score = move.GetColor() == BLACK_COLOR ? forBlack : -forBlack;
    const std::string variation = move.GetMoveString() + " d1 e1";
    Evaluate(game, n, n <= 40 ? MoveEvaluationType::MIDGAME : MoveEvaluationType::EXACT,
             n <= 40 ? score + 37 * (n % 5) : score, variation.c_str(), n <= 40 ? 12 : 20);
  }
  return game;
}

std::vector<std::string> Rows(const Listbox *list) {
  std::vector<std::string> rows;
  for (int row = 0; row < list->Number(); ++row)
    rows.push_back(list->GetString(row).utf8_string());
  return rows;
}

class AnalysisWindowTest : public SideWindowTest {
 protected:
  void SetUp() override {
    SideWindowTest::SetUp();
    window = new OthelloAnalysisPanel(mainWindow, &owner);
    ShowWindow(window);
  }

  OthelloAnalysisPanel *window = nullptr;
};

TEST_F(AnalysisWindowTest, ForwardAnalysisListsEveryMove) {
  EXPECT_EQ(window->GetTitle(), "Gvorna: Game analysis");
  const OthelloGame game = AnalysedGame();
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    window->UpdateWindow(game, n);
  const std::vector<std::string> rows = Rows(window->GetList());
  ASSERT_EQ(rows.size(), 62u);
  for (int n = 1; n <= 62; ++n)
    EXPECT_EQ(rows[n - 1], AnalysisLine(owner.english, game, n).utf8_string());
  EXPECT_EQ(rows[48], " 49. g7?  Black loses 1 disc, 49. g7 d1 e1 wins 34-30.");
  EXPECT_EQ(rows[53], " 54. h7?  White loses 2 discs, 54. h7 d1 e1 loses 31-33.");
  EXPECT_EQ(rows[45], " 46. h6   Correct");
  EXPECT_EQ(rows[58], " 59. pass   ");
  EXPECT_EQ(rows[61], " 62. b1   White wins 38 - 26.");
  SaveScreenshot(window, "analysis-forward");
  window->ClearWindow();
  EXPECT_EQ(window->GetList()->Number(), 0);
}

TEST_F(AnalysisWindowTest, RetrogradeAnalysisKeepsMoveOrder) {
  const OthelloGame game = AnalysedGame();
  for (int n = game.GetNumberOfMoves(); n >= 1; --n)
    window->UpdateWindow(game, n);
  const std::vector<std::string> rows = Rows(window->GetList());
  ASSERT_EQ(rows.size(), 62u);
  for (int n = 1; n <= 62; ++n)
    EXPECT_EQ(AnalysisLineNumber(rows[n - 1]), n);
}

TEST_F(AnalysisWindowTest, TheVerdictFollowsTheNextEvaluation) {
  // Until the following move is evaluated, a solved move shows its search line; the line is
  // rewritten once it is.
  OthelloGame game = GameOf(WIPEOUT);
  Evaluate(game, 1, MoveEvaluationType::EXACT, 512, "d3 c3");
  window->UpdateWindow(game, 1);
  EXPECT_EQ(Rows(window->GetList())[0].substr(0, 20), "  1. d3   Analysis: ");
  Evaluate(game, 2, MoveEvaluationType::EXACT, -512, "c3");
  window->UpdateWindow(game, 2);
  EXPECT_EQ(Rows(window->GetList())[0], "  1. d3   Correct");
  EXPECT_EQ(window->GetList()->Number(), 2);
}

TEST_F(AnalysisWindowTest, KeepsItsSizeAndTheLanguageItWasMadeIn) {
  // The main window switches to French: the window made before keeps its English title and
  // lines, and its size, however long its lines.
  const wxSize size = window->GetSize();
  const Francais french;
  owner.language = &french;
  const OthelloGame game = AnalysedGame();
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    window->UpdateWindow(game, n);
  RunPendingEvents();
  EXPECT_EQ(window->GetTitle(), "Gvorna: Game analysis");
  EXPECT_EQ(window->GetLine(49), AnalysisLine(owner.english, game, 49));
  EXPECT_EQ(window->GetSize(), size);
  EXPECT_FALSE(window->GetList()->HasFlag(wxHSCROLL));

  // A window made now is French.
  auto *made = new OthelloAnalysisPanel(mainWindow, &owner);
  ShowWindow(made);
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    made->UpdateWindow(game, n);
  EXPECT_EQ(made->GetTitle(), "Gvorna: " + french.Text(TXT_GAME_ANALYSIS));
  EXPECT_EQ(made->GetLine(49), AnalysisLine(french, game, 49));
  EXPECT_NE(made->GetLine(49), window->GetLine(49));
  SaveScreenshot(made, "analysis-french");
  made->Destroy();
  RunPendingEvents();
  owner.language = &owner.english;
}

TEST_F(AnalysisWindowTest, ClosingTellsTheMainWindow) {
  const wxWeakRef<wxFrame> alive(window);
  window->Close();
  window->Close();
  EXPECT_EQ(owner.analysisClosed, 1);
  EXPECT_FALSE(window->IsShown());
  RunPendingEvents();
  EXPECT_FALSE(alive);
}

}  // namespace
