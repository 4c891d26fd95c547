// The SGF export reads back to the same game, of a game from a start of its own that white opens
// and of real Thor games, passes included, and with every kind of information text; the text
// report is read as any text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ExportFixtures.h"
#include "book/thor.h"
#include "book/thor_database.h"
#include "model/ErrorReport.h"
#include "model/OthelloGame.h"
#include "tests/book/thor_files.h"

namespace {

// The same start, the same moves by the same colours (passes included), the same end.
void ExpectSameGame(const OthelloGame &read, const OthelloGame &game) {
  EXPECT_TRUE(read.GetStartBoard() == game.GetStartBoard());
  EXPECT_EQ(read.GetStartColor(), game.GetStartColor());
  ASSERT_EQ(read.GetNumberOfMoves(), game.GetNumberOfMoves());
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    EXPECT_EQ(read.GetMove(n).GetMoveString(), game.GetMove(n).GetMoveString()) << "move " << n;
    EXPECT_EQ(read.GetMove(n).GetColor(), game.GetMove(n).GetColor()) << "move " << n;
  }
  EXPECT_TRUE(read.GetBoard() == game.GetBoard());
  EXPECT_EQ(read.GetAtMove(), game.GetAtMove());
}

class RoundTrip : public ExportTest {
 protected:
  void SetUp() override { previous = SetReportPresenter(Fail); }
  void TearDown() override { SetReportPresenter(previous); }

  // Any warning is a failure: every export must read back without one.
  static void Fail(const wxString &message, const wxString &, ReportKind) { ADD_FAILURE() << message.utf8_string(); }

  // The game exported as SGF and imported again.
  void ExpectReadsBack(const OthelloGame &game) {
    const std::string sgf = Path("game.sgf");
    ASSERT_TRUE(game.ExportSgfGame(sgf.c_str()));
    OthelloGame fromSgf;
    ASSERT_TRUE(fromSgf.ImportSgfGame(sgf.c_str())) << ReadFile(sgf);
    ExpectSameGame(fromSgf, game);
  }

  ReportPresenter previous = nullptr;
  static inline std::vector<std::string> refusals;
};

TEST_F(RoundTrip, AGameFromAStartOfItsOwnWithAPass) {
  ExpectReadsBack(GoldenGame());
  ExpectReadsBack(OthelloGame());
}

// The reader takes no empty text and ends a text at "]": whatever the game's information holds,
// the SGF export still reads back. The characters that would end or break the text are escaped,
// and a text of blanks only, which would read as empty, is left out.
TEST_F(RoundTrip, SgfWithAnyInformationText) {
  for (const char *info : {"", " \n\t\r\v\f ", "]", "\\", "[", "x]\\\n]", "Final ] round\\2\nC:\\games\\", " \\ "}) {
    SCOPED_TRACE(info);
    OthelloGame game = GoldenGame();
    game.SetGameInfo(info);
    ExpectReadsBack(game);
  }
}

// Every letter-digit pair of the report counts as a move: its table gives the moves again after
// its move sequence, so the report is no game.
TEST_F(RoundTrip, TheTextReportIsReadAsAnyText) {
  OthelloGame game;
  ASSERT_TRUE(game.EnterTextGame("f5d6"));
  const std::string text = Path("game.txt");
  ASSERT_TRUE(game.ExportAsciiGame(text.c_str()));
  SetReportPresenter(
      [](const wxString &message, const wxString &, ReportKind) { refusals.push_back(message.utf8_string()); });
  refusals.clear();
  OthelloGame imported;
  EXPECT_FALSE(imported.ImportTextGame(text.c_str()));
  EXPECT_EQ(refusals, std::vector<std::string>{"The moves in " + text + " don't describe a valid game."});
}

TEST_F(RoundTrip, RealThorGames) {
  const std::filesystem::path archive = thor_test::public_thor_folder();
  if (archive.empty())
    GTEST_SKIP() << "The public Thor archive is not in ${GVORNA_SOURCE_DIR}/../shared/thor";
  init_thor_database();
  ASSERT_EQ(read_game_database((archive / "WTH_1990.wtb").c_str()), 1);
  // Every twentieth game of the year: most hold passes, some in the middle of the game.
  int passes = 0;
  int index = 0;
  for (const ThorGame &thorGame : thor_databases.front().games) {
    if (index++ % 20 != 0)
      continue;
    std::string moves;
    for (int k = 0; k < thorGame.move_count; ++k) {
      const int square = std::abs(thorGame.moves[k]);
      moves += static_cast<char>('a' + square % 10 - 1);
      moves += static_cast<char>('0' + square / 10);
    }
    OthelloGame game;
    game.ImportThorGame(moves.c_str());
    ASSERT_EQ(game.GetNumberOfMoves() > 0, thorGame.move_count > 0) << moves;
    for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
      passes += game.GetMove(n).IsPass();
    SCOPED_TRACE(moves);
    ExpectReadsBack(game);
    if (HasFatalFailure() || HasNonfatalFailure())
      break;
  }
  EXPECT_GT(passes, 0) << "the year's games hold passes";
  clear_thor_databases();
}

}  // namespace
