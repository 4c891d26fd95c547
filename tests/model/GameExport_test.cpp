// SGF and text exports: the exact SGF of a short game, SGF files read back by the reader, and the
// golden text report.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ExportFixtures.h"
#include "model/ErrorReport.h"
#include "model/OthelloGame.h"
#include "model/SgfReader.h"
#include "model/TextGameImport.h"
#include "texts/English.h"

namespace {

// The fixture adds nothing of its own; Path, ReadFile, GoldenGame, ExpectGolden and MaskDates come
// from ExportTest.
class GameExportTest : public ExportTest {};

TEST_F(GameExportTest, SgfOfAShortGame) {
  OthelloGame game;
  ASSERT_TRUE(game.EnterTextGame("f5d6"));
  const std::string path = Path("short.sgf");
  ASSERT_TRUE(game.ExportSgfGame(path.c_str()));
  // The four starting discs are written as AB/AW setup with PL[B], followed by one node for each
  // move.
  EXPECT_EQ(ReadFile(path),
            "(;GM[2]FF[4]\nSZ[8]\nAB[e4][d5]\nAW[d4][e5]\nPL[B]\nAP[Gvorna:4.0.1]\n;B[f5]\n;W[d6]\n)\n");
  OthelloGame imported;
  ASSERT_TRUE(imported.ImportSgfGame(path.c_str()));
  EXPECT_TRUE(imported.GetBoard() == game.GetBoard());
  EXPECT_EQ(imported.GetNumberOfMoves(), 2);
  // After f5 and d6 it is black's turn again, so the reader must follow the turn order from the
  // setup.
  EXPECT_EQ(imported.GetAtMove(), BLACK_COLOR);
}

TEST_F(GameExportTest, SgfOfAGameWithoutMoves) {
  const OthelloGame game;
  const std::string path = Path("empty.sgf");
  ASSERT_TRUE(game.ExportSgfGame(path.c_str()));
  // With no moves, the closing parenthesis comes straight after the AP line.
  EXPECT_EQ(ReadFile(path), "(;GM[2]FF[4]\nSZ[8]\nAB[e4][d5]\nAW[d4][e5]\nPL[B]\nAP[Gvorna:4.0.1]\n)\n");
}

TEST_F(GameExportTest, SgfReadsBack) {
  OthelloGame game = GoldenGame();
  // SGF puts a backslash before each "]" and "\" in the comment, so "] round\2" is written as "\]
  // round\\2".
  game.SetGameInfo("Final ] round\\2\nC:\\games\\");
  const std::string path = Path("golden.sgf");
  ASSERT_TRUE(game.ExportSgfGame(path.c_str()));
  const std::string sgf = ReadFile(path);
  EXPECT_NE(sgf.find("PL[W]\n"), std::string::npos);
  EXPECT_NE(sgf.find("RE[B+15]\n"), std::string::npos);
  EXPECT_NE(sgf.find("GC[Final \\] round\\\\2\nC:\\\\games\\\\]\n"), std::string::npos);
  // Exact results: h8 was solved as a 15-disc win for black after g7, and b2 as a draw.
  EXPECT_NE(sgf.find(";W[g7]V[+15]\n"), std::string::npos);
  EXPECT_NE(sgf.find(";B[b5]V[+0]\n"), std::string::npos);
  // The last move is written without a V value.
  EXPECT_NE(sgf.find(";B[a1]\n)"), std::string::npos) << "no score after the last move";

  // The file is also read with the low-level parser alone, which needs an open FILE and a language
  // for its messages; the file is closed before the checks on the parse.
  SgfParser parser;
  std::FILE *file = std::fopen(path.c_str(), "r");
  ASSERT_NE(file, nullptr);
  const English english;
  parser.file = file;
  parser.language = &english;
  EXPECT_EQ(parse_sgf_file(parser), SGF_OK) << parser.message.utf8_string();
  std::fclose(file);
  EXPECT_EQ(parser.side_to_move, SIDE_WHITE);
  // The moves come out as one string of squares, seven of them here, starting with white as PL[W]
  // says.
  EXPECT_EQ(parser.moves, "g7h8e3b5b2f2a1");

  OthelloGame imported;
  ASSERT_TRUE(imported.ImportSgfGame(path.c_str()));
  EXPECT_TRUE(imported.GetStartBoard() == game.GetStartBoard());
  EXPECT_TRUE(imported.GetBoard() == game.GetBoard());
  ASSERT_EQ(imported.GetNumberOfMoves(), game.GetNumberOfMoves());
  // Moves are numbered from 1 up to GetNumberOfMoves().
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    EXPECT_EQ(imported.GetMove(n).GetSquare(), game.GetMove(n).GetSquare());
    EXPECT_EQ(imported.GetMove(n).GetColor(), game.GetMove(n).GetColor());
  }
}

TEST_F(GameExportTest, SgfLeavesOutABlankComment) {
  OthelloGame game;
  game.SetGameInfo(" \n\t ");
  const std::string path = Path("blank.sgf");
  ASSERT_TRUE(game.ExportSgfGame(path.c_str()));
  // Game information that is only white space is not written as GC, and the file still imports.
  EXPECT_EQ(ReadFile(path).find("GC["), std::string::npos);
  OthelloGame imported;
  EXPECT_TRUE(imported.ImportSgfGame(path.c_str()));
}

TEST_F(GameExportTest, GoldenTextReports) {
  OthelloGame game = GoldenGame();
  const std::string path = Path("golden.txt");
  ASSERT_TRUE(game.ExportAsciiGame(path.c_str()));
  // MaskDates hides dates in the report, so the golden comparison does not depend on the day.
  ExpectGolden("golden_game.txt", MaskDates(ReadFile(path)));

  OthelloGame even;
  ASSERT_TRUE(even.EnterTextGame("f5d6"));
  ASSERT_TRUE(even.ExportAsciiGame(path.c_str()));
  ExpectGolden("two_moves.txt", MaskDates(ReadFile(path)));
}

TEST_F(GameExportTest, UnwritablePathsFail) {
  const OthelloGame game;
  // The directory does not exist, so each export, both HTML forms included, must fail and create
  // no file.
  const std::string path = Path("missing-directory/game");
  EXPECT_FALSE(game.ExportSgfGame(path.c_str()));
  EXPECT_FALSE(game.ExportAsciiGame(path.c_str()));
  EXPECT_FALSE(game.ExportHtmlGame(path.c_str(), Path("").c_str(), true, 200));
  EXPECT_FALSE(game.ExportHtmlGame(path.c_str(), Path("").c_str(), false, 200));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
