// Imports into the game record: typed text, text, SGF and PGN files and Thor games, their warnings,
// and the game left alone after every refusal.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/ErrorReport.h"
#include "model/OthelloGame.h"
#include "support/ScratchDirectory.h"
#include "texts/English.h"
#include "texts/TextSlot.h"

namespace {

// The presenter is a free function, so the warnings it records are kept in this global, which
// SetUp clears.
std::vector<std::string> warnings;

// Only the message is kept; title and kind are dropped, so the cases compare message text alone.
void record_warning(const wxString &message, const wxString &, ReportKind) {
  warnings.push_back(message.utf8_string());
}

// The language is built once, and its text is turned into UTF-8 so it can be compared with the
// recorded warnings.
std::string english(int slot) {
  static const English language;
  return language.Text(slot).utf8_string();
}

// File messages have a place for the path, filled here in the same way the import fills it, so the
// warnings match exactly.
std::string english_with_path(int slot, const std::string &path) {
  static const English language;
  return wxString::Format(language.Text(slot), wxString::FromUTF8(path)).utf8_string();
}

// Joins the move strings from 1 to the last move, e.g. "f5d6c3" for the game from SetUp.
std::string moves_of(const OthelloGame &game) {
  std::string text;
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    text += game.GetMove(n).GetMoveString();
  return text;
}

class GameImportTest : public ::testing::Test {
 protected:
  // Warnings are cleared both before and after the game is set up, so no warning from setting up
  // counts in a case.
  void SetUp() override {
    warnings.clear();
    previous = SetReportPresenter(record_warning);
    // A game in progress that every refused import must leave alone.
    game.EnterTextGame("f5d6c3");
    game.SetGameInfo("kept");
    warnings.clear();
  }
  void TearDown() override { SetReportPresenter(previous); }

  std::string File(const std::string &name, const std::string &contents) { return directory.write(name, contents); }

  // The game from SetUp must survive every refusal, both its moves and its game information.
  void ExpectUnchanged() {
    EXPECT_EQ(moves_of(game), "f5d6c3");
    char info[16];
    game.GetGameInfo(info, sizeof info);
    EXPECT_STREQ(info, "kept");
  }

  ReportPresenter previous = nullptr;
  ScratchDirectory directory;
  OthelloGame game;
};

TEST_F(GameImportTest, TypedTextReplacesTheGame) {
  // The opening name is set first, so the check below shows that entering a text game clears it.
  game.SetOpeningName("Tiger");
  // Move numbers and capital letters are skipped. Five moves add five discs to the four at the
  // start: 9 in all, 6 black and 3 white, and white is to move after black's c4.
  ASSERT_TRUE(game.EnterTextGame("1. F5 d6 2. C3 d3 3. c4"));
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(moves_of(game), "f5d6c3d3c4");
  EXPECT_EQ(game.GetAtMove(), WHITE_COLOR);
  EXPECT_EQ(game.GetBoard().GetNumberOfBlackDiscs(), 6);
  EXPECT_EQ(game.GetBoard().GetNumberOfWhiteDiscs(), 3);
  EXPECT_TRUE(game.GetStartBoard().IsInitialBoard());
  EXPECT_EQ(game.GetOpeningName(), "");
  EXPECT_EQ(game.GetMove(1).GetEvalInfo().type, MoveEvaluationType::NONE);
  char info[16];
  game.GetGameInfo(info, sizeof info);
  EXPECT_STREQ(info, "");
}

TEST_F(GameImportTest, TypedTextRefusals) {
  const struct {
    const char *text;
    std::vector<std::string> warnings;
  } cases[] = {
      {"", {}},
      {"no squares here", {english(TXT_TEXT_NO_MOVES)}},
      {"f5f5", {english(TXT_TEXT_INVALID_GAME)}},
      {"Game1 f5 d6", {english(TXT_TEXT_INVALID_GAME)}},
      {"a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a"
       "1"
       "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1",
       {english(TXT_TEXT_TOO_MANY_MOVES)}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    warnings.clear();
    // Each refusal returns false, gives exactly the warnings listed (none for empty text) and
    // leaves the game as it was.
    EXPECT_FALSE(game.EnterTextGame(c.text));
    EXPECT_EQ(warnings, c.warnings);
    ExpectUnchanged();
  }
}

TEST_F(GameImportTest, TextFiles) {
  // A first line without moves is passed over, and the numbered moves on the lines after it are
  // read.
  ASSERT_TRUE(game.ImportTextGame(File("game.txt", "Game of the day\n1. f5 d6\n2. c3 d3\n").c_str()));
  EXPECT_EQ(moves_of(game), "f5d6c3d3");

  // The successful import replaced the game, so the state that the refusals must keep is set up
  // again.
  game.EnterTextGame("f5d6c3");
  game.SetGameInfo("kept");
  const std::string missing = directory.path("missing.txt");
  // The directory itself and a FIFO are refused with the same message as a missing file.
  const std::string folder = directory.root().string();
  const std::string pipe = directory.path("pipe.txt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A file whose text holds no move gives the no-moves message, not the invalid-game one.
  const std::string empty = File("empty.txt", "nothing\n");
  const std::string illegal = File("illegal.txt", "f5 f5\n");
  const std::string long_game = File("long.txt", std::string(61, ' ') +
                                                     "a1b2c3d4e5f6g7h8a1b2c3"
                                                     "d4e5f6g7h8a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8"
                                                     "a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8a1b2c3d4e5"
                                                     "f6g7h8a1b2c3d4e5f6g7h8");
  const struct {
    std::string path;
    int slot;
  } cases[] = {{missing, TXT_CANNOT_OPEN}, {folder, TXT_CANNOT_OPEN},        {pipe, TXT_CANNOT_OPEN},
               {empty, TXT_FILE_NO_MOVES}, {illegal, TXT_FILE_INVALID_GAME}, {long_game, TXT_FILE_INVALID_GAME}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    warnings.clear();
    EXPECT_FALSE(game.ImportTextGame(c.path.c_str()));
    // Each refusal gives exactly one warning, which names the file's path.
    EXPECT_EQ(warnings, std::vector<std::string>{english_with_path(c.slot, c.path)});
    ExpectUnchanged();
  }
}

TEST_F(GameImportTest, SgfFiles) {
  // The starting position as setup properties, with no PL; each case adds its own.
  const std::string setup = "(;GM[2]FF[4]SZ[8]AB[e4][d5]AW[d4][e5]";
  // The colours of B and W play no part: the replayer decides who moves.
  ASSERT_TRUE(game.ImportSgfGame(File("a.sgf", setup + "PL[B];W[f5];W[d6])").c_str()));
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(moves_of(game), "f5d6");
  // The second move is white's, because the replay alternates from PL[B].
  EXPECT_EQ(game.GetMove(2).GetColor(), WHITE_COLOR);

  // A position without moves imports as that position, with white to start.
  ASSERT_TRUE(game.ImportSgfGame(File("b.sgf", setup + "AB[c3]PL[W])").c_str()));
  EXPECT_EQ(game.GetNumberOfMoves(), 0);
  EXPECT_EQ(game.GetStartColor(), WHITE_COLOR);
  EXPECT_EQ(game.GetAtMove(), WHITE_COLOR);
  // The added c3 disc joins the two black starting discs, making three, and it stays part of the
  // start board.
  EXPECT_EQ(game.GetBoard().GetNumberOfBlackDiscs(), 3);
  EXPECT_EQ(game.GetStartBoard().GetPiece(SquareType(3, 3)), BLACK_PIECE);

  // A file of another program that holds only properties the reader knows: game information with
  // escapes, and a variation.
  ASSERT_TRUE(
      game.ImportSgfGame(File("other.sgf", "(;FF[4]GM[2]SZ[8]PB[Anna]PW[Bo]RE[B+12]GC[Club \\] final]\n" +
                                               std::string("AB[e4][d5]AW[d4][e5]PL[B]N[Notes \\\\ and \\] more]\n") +
                                               ";B[f5]N[Start];W[d6](;B[c3];W[d3])(;B[c5]))\n")
                             .c_str()));
  EXPECT_TRUE(warnings.empty());
  // Only the first variation is followed: c3 d3 are read and the c5 branch is left out.
  EXPECT_EQ(moves_of(game), "f5d6c3d3");

  // The reader's warning is shown as it stands, and the import goes on.
  ASSERT_TRUE(game.ImportSgfGame(File("c.sgf", setup + "PL[B];B[tt];B[f5])").c_str()));
  EXPECT_EQ(warnings, std::vector<std::string>{english(TXT_SGF_INVALID_MOVE)});
  EXPECT_EQ(moves_of(game), "f5");

  // The SGF imports above replaced the game, so the state that the refusals must keep is set up
  // again.
  game.EnterTextGame("f5d6c3");
  game.SetGameInfo("kept");
  const std::string missing = directory.path("missing.sgf");
  const std::string illegal = File("f.sgf", setup + "PL[B];B[f5];W[f5])");
  const std::string noSide = File("d.sgf", setup + ";B[f5])");
  // An opening bracket 5000 deep is refused as corrupt.
  const std::string deep = File("e.sgf", std::string(5000, '('));
  // TM with the value x cannot be parsed, so the file is refused.
  const std::string badValue = File("h.sgf", setup + "PL[B]\n;B[f5]TM[x])");
  // A property outside the reader's table, such as a comment, ends the node: the tree stays open.
  const std::string comment = File("i.sgf", setup + "PL[B]\n;B[f5]C[good];W[d6])");
  // An empty W[] move is refused as a property that cannot be parsed.
  const std::string pass = File("j.sgf", setup + "PL[B]\n;B[f5];W[];B[d6])");
  // A warning is told before the import goes on, so a refusal after it is a message of its own.
  const std::string warned = File("g.sgf", setup + "PL[B]AB[z9];B[a1])");
  const struct {
    std::string path;
    std::vector<std::string> warnings;
  } refusals[] = {
      {missing, {english_with_path(TXT_CANNOT_OPEN_FOR_READING, missing)}},
      {noSide, {english(TXT_SGF_NEED_PL)}},
      {deep, {english(TXT_SGF_CORRUPT)}},
      {badValue, {english(TXT_SGF_CANNOT_PARSE_PROPERTY)}},
      {comment, {english(TXT_SGF_TREE_NOT_CLOSED)}},
      {pass, {english(TXT_SGF_CANNOT_PARSE_PROPERTY)}},
      {illegal, {english(TXT_IMPORT_CORRUPT)}},
      {warned, {english(TXT_SGF_INVALID_MOVE), english(TXT_IMPORT_CORRUPT)}},
  };
  for (const auto &c : refusals) {
    SCOPED_TRACE(c.path);
    warnings.clear();
    EXPECT_FALSE(game.ImportSgfGame(c.path.c_str()));
    EXPECT_EQ(warnings, c.warnings);
    ExpectUnchanged();
  }
}

// Files as other programs write them (FF[4]), made for the tests: a real game with passes written
// as empty moves, and one with variations; both carry properties outside the reader's table (CA,
// C). The first of them ends its node, the tree is not closed, and the file is refused.
TEST_F(GameImportTest, SgfFilesOfOtherProgramsWithUnknownPropertiesAreRefused) {
  // The sample files are found through this environment variable, so the test stops at once if it
  // is not set.
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "GVORNA_SOURCE_DIR must name the source tree";
  const std::string folder = std::string(source) + "/tests/model/sgf/";
  for (const char *name : {"thor-game-with-passes.sgf", "short-game-with-variations.sgf"}) {
    SCOPED_TRACE(name);
    warnings.clear();
    EXPECT_FALSE(game.ImportSgfGame((folder + name).c_str()));
    EXPECT_EQ(warnings, std::vector<std::string>{english(TXT_SGF_TREE_NOT_CLOSED)});
    ExpectUnchanged();
  }
}

TEST_F(GameImportTest, PgnFiles) {
  const struct {
    const char *name;
    std::string contents;
    const char *moves;
    const char *info;
  } cases[] = {
      {"tags on one line each", "[Event \"Open\"]\n[Black \"A\"]\n\n1. f5 d6 2. c3 d3\n3. c4 *\n", "f5d6c3d3c4",
       "Event \"Open\"\nBlack \"A\"\n"},
      {"tag spread over two lines", "[Event \"World\n Championship\"]\r\n1. f5 d6\r\n", "f5d6",
       "Event \"World Championship\"\n"},
      {"moves joined across lines", "[Site \"x\"] 1. f5 d\n6 2. c\n3\n", "f5d6c3", "Site \"x\"\n"},
      {"a NUL ends its line", std::string("1. f5 d6\0 c3 d3\n2. c3", 21) + "\n", "f5d6c3", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(game.ImportPgnGame(File("game.pgn", c.contents).c_str()));
    EXPECT_EQ(moves_of(game), c.moves);
    char info[OthelloGame::INFO_SIZE];
    game.GetGameInfo(info, sizeof info);
    EXPECT_STREQ(info, c.info);
  }
  // None of the successful imports gave a warning.
  EXPECT_TRUE(warnings.empty());

  // The PGN imports above replaced the game, so the state that the refusals must keep is set up
  // again.
  game.EnterTextGame("f5d6c3");
  game.SetGameInfo("kept");
  // Files with only tags or nothing are refused without a word. A line with no moves after the
  // tags gives the no-moves warning, an illegal repeated move is refused as corrupt, and 64
  // squares after the spaces are too many.
  const struct {
    std::string contents;
    std::vector<std::string> warnings;
  } refusals[] = {
      // Nothing outside the tags: refused without a word, as an empty typed text.
      {"", {}},
      {"[Event \"only tags\"]\n", {}},
      {"\n[Event \"x\"]\r\n\n[Black \"A\"]\n", {}},
      {"[Event \"x\"]\n1. -- *\n", {english(TXT_IMPORT_NO_MOVES)}},
      {"[Event \"x\"]\n \n", {english(TXT_IMPORT_NO_MOVES)}},
      {"1. f5 f5\n", {english(TXT_IMPORT_CORRUPT)}},
      {std::string(20, ' ') + "a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8"
                              "a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8a1b2c3d4e5f6g7h8",
       {english(TXT_IMPORT_TOO_MANY_MOVES)}},
  };
  for (const auto &c : refusals) {
    SCOPED_TRACE(c.contents);
    warnings.clear();
    EXPECT_FALSE(game.ImportPgnGame(File("bad.pgn", c.contents).c_str()));
    EXPECT_EQ(warnings, c.warnings);
    ExpectUnchanged();
  }
}

TEST_F(GameImportTest, ThorGames) {
  // ImportThorGame returns nothing that is checked here, so its result is seen only in the moves.
  game.ImportThorGame("f5d6c3d3");
  EXPECT_EQ(moves_of(game), "f5d6c3d3");
  game.EnterTextGame("f5d6c3");
  game.SetGameInfo("kept");
  warnings.clear();
  // The square x9 makes the game corrupt: one warning, and the game is not changed.
  game.ImportThorGame("f5d6c3d3x9");
  EXPECT_EQ(warnings, std::vector<std::string>{english(TXT_THOR_GAME_CORRUPT)});
  ExpectUnchanged();
}

}  // namespace
