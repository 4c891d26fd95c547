// The game record: play, take-back, opening names, prefixes, transforms and its texts.
#include "model/OthelloGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardDiagram.h"

namespace {

// Plays the moves, named as "f5" or "--" for a pass, alternating from the side to move.
void Play(OthelloGame &game, const std::vector<const char *> &moves, bool copyNames = true) {
  // Each name becomes a move by the side the game reports to move, so the list needs no colours;
  // "--" becomes the default square, which these tests treat as a pass. A failed ASSERT only
  // leaves this helper, so the moves after a refused one are skipped, and the streamed name shows
  // which one was refused.
  for (const char *name : moves) {
    SquareType square = std::string(name) == "--" ? SquareType() : Square(name);
    ASSERT_TRUE(game.MakeMove(OthelloMove(square, game.GetAtMove()), copyNames)) << name;
  }
}

// Moves are numbered from 1 to GetNumberOfMoves, and a pass adds "--", so d4, a pass and f5 give
// "d4--f5".
std::string MovesOf(const OthelloGame &game) {
  std::string text;
  for (int n = 1; n <= game.GetNumberOfMoves(); n++)
    text += game.GetMove(n).GetMoveString();
  return text;
}

TEST(OthelloGameTest, NewGame) {
  OthelloGame game;
  EXPECT_TRUE(game.GetBoard().IsInitialBoard());
  EXPECT_TRUE(game.GetStartBoard().IsInitialBoard());
  EXPECT_EQ(game.GetAtMove(), BLACK_COLOR);
  EXPECT_EQ(game.GetStartColor(), BLACK_COLOR);
  EXPECT_EQ(game.GetNumberOfMoves(), 0);
  EXPECT_TRUE(game.GetLastMove().IsPass());
  EXPECT_EQ(game.GetLastMove().GetEvalInfo().type, MoveEvaluationType::NONE);
  EXPECT_FALSE(game.GetClock().IsActive());
  EXPECT_EQ(game.GetFileName(), "");
  EXPECT_EQ(game.GetOpeningName(), "");
  // The buffer starts as "junk", so an empty result shows that the getters wrote a terminator and
  // did not leave the buffer alone.
  char text[8] = "junk";
  game.GetPrincipalVariation(text, sizeof text);
  EXPECT_STREQ(text, "");
  game.GetGameInfo(text, sizeof text);
  EXPECT_STREQ(text, "");
}

TEST(OthelloGameTest, MakeMoveKeepsBoardSideAndList) {
  OthelloGame game;
  Play(game, {"f5", "d6", "c3"});
  EXPECT_EQ(MovesOf(game), "f5d6c3");
  EXPECT_EQ(game.GetAtMove(), WHITE_COLOR);
  EXPECT_EQ(game.GetLastMove().GetMoveString(), "c3");
  // Each move adds one disc to the board, so the four starting discs plus three moves give 7.
  EXPECT_EQ(game.GetBoard().GetNumberOfDiscs(), 7);
  EXPECT_TRUE(game.GetStartBoard().IsInitialBoard());

  // The copy is taken before the refused move, to show that the refusal changes nothing.
  const OthelloGame before = game;
  EXPECT_FALSE(game.MakeMove(OthelloMove(Square("a1"), WHITE_COLOR), true));
  EXPECT_EQ(MovesOf(game), MovesOf(before));
  EXPECT_TRUE(game.GetBoard() == before.GetBoard());
  EXPECT_EQ(game.GetAtMove(), WHITE_COLOR);

  // The side to move follows the mover, not a toggle.
  OthelloGame out_of_turn;
  // MakeMove accepts a legal move by white even though black was to move, and black then moves
  // next as the opponent of the mover.
  ASSERT_TRUE(out_of_turn.MakeMove(OthelloMove(Square("e3"), WHITE_COLOR), true));
  EXPECT_EQ(out_of_turn.GetAtMove(), BLACK_COLOR);
}

TEST(OthelloGameTest, OpeningNamesFollowTheMoves) {
  OthelloGame game;
  // With no moves played there is no slot to hold a name, so the name is dropped.
  game.SetOpeningName("ignored before any move");
  EXPECT_EQ(game.GetOpeningName(), "");
  Play(game, {"f5", "d6", "c3", "d3"});
  // With four moves played the name goes to slot 3; the name for n moves lives in slot n - 1.
  game.SetOpeningName("Tiger");
  Play(game, {"c4"});
  EXPECT_EQ(game.GetOpeningName(), "Tiger");  // slot 4 copies slot 3
  // Passing false for copyNames leaves the new move's slot empty instead of copying the previous
  // one.
  Play(game, {"f4"}, false);
  EXPECT_EQ(game.GetOpeningName(), "");
  // Taking back a move keeps the earlier slots, so five moves show slot 4's copied name again.
  game.TakeBackMove();
  EXPECT_EQ(game.GetOpeningName(), "Tiger");
  game.TakeBackMove();
  game.TakeBackMove();
  game.TakeBackMove();
  game.TakeBackMove();
  // One move is played, so this fills slot 0, which the next first move must clear.
  game.SetOpeningName("Name after f5");
  game.TakeBackMove();
  Play(game, {"f5"});
  EXPECT_EQ(game.GetOpeningName(), "");  // slot 0 is emptied on the first move
}

TEST(OthelloGameTest, NamesPastTheLastSlotAreIgnored) {
  // More moves than slots occur only in records read from files; alternate passes fill one here.
  OthelloGame game(BoardFromDiagram({
                       "XO......",
                       "........",
                       "........",
                       "........",
                       "........",
                       "........",
                       "........",
                       "........",
                   }),
                   BoardFromDiagram({
                       "XO......",
                       "........",
                       "........",
                       "........",
                       "........",
                       "........",
                       "........",
                       "........",
                   }),
                   WHITE_COLOR, WHITE_COLOR, OthelloMoveList());
  // The loop plays OPENING_SLOTS white passes, so the current slot is the last one, OPENING_SLOTS
  // - 1.
  for (int n = 0; n < OthelloGame::OPENING_SLOTS; n++)
    ASSERT_TRUE(game.MakeMove(OthelloMove(SquareType(), WHITE_COLOR), false));
  game.SetOpeningName("Last slot");
  EXPECT_EQ(game.GetOpeningName(), "Last slot");
  // One more move leaves the slots behind, so there is nowhere to copy a name and SetOpeningName
  // is ignored.
  ASSERT_TRUE(game.MakeMove(OthelloMove(SquareType(), WHITE_COLOR), true));
  game.SetOpeningName("Past the slots");
  EXPECT_EQ(game.GetOpeningName(), "");
  // Taking back returns to the last slot, whose name survived the move past the end.
  game.TakeBackMove();
  EXPECT_EQ(game.GetOpeningName(), "Last slot");
}

TEST(OthelloGameTest, TakeBackReplaysTheRest) {
  OthelloGame game;
  // Taking back with no moves changes nothing and keeps black to move.
  game.TakeBackMove();
  EXPECT_EQ(game.GetNumberOfMoves(), 0);
  EXPECT_EQ(game.GetAtMove(), BLACK_COLOR);

  // When the last move is taken back after black's pass, white is to move as the opponent of
  // the last mover.
  OthelloBoard start = BoardFromDiagram({
      "........",
      "........",
      ".......O",
      "......X.",
      "..X.....",
      ".O......",
      ".......O",
      "........",
  });
  OthelloGame passes(start, start, WHITE_COLOR, WHITE_COLOR, OthelloMoveList());
  // White's d4 flanks c5 against b6, which leaves black only g4 and no legal move; the next
  // assertion confirms this.
  Play(passes, {"d4"});
  ASSERT_EQ(passes.GetBoard().GetNumberOfBlackMoves(), 0);
  // Black must pass before white's f5 can follow.
  Play(passes, {"--", "f5"});
  passes.TakeBackMove();
  EXPECT_EQ(MovesOf(passes), "d4--");
  EXPECT_EQ(passes.GetAtMove(), WHITE_COLOR);
  // Once the pass is gone the last mover is white's d4, so black is to move.
  passes.TakeBackMove();
  EXPECT_EQ(passes.GetAtMove(), BLACK_COLOR);
  // Back at the start, the side to move is the white given at construction.
  passes.TakeBackMove();
  EXPECT_EQ(passes.GetAtMove(), WHITE_COLOR);
  // Taking everything back restores the start board exactly, with c5 black again.
  EXPECT_TRUE(passes.GetBoard() == start);
  EXPECT_EQ(passes.GetBoard().GetNumberOfBlackDiscs(), 2);
}

TEST(OthelloGameTest, ResetAndRewind) {
  OthelloGame game;
  game.GetClock().ResetClock(60, 60);
  game.GetClock().StartBlackClock();
  game.SetFileName("/tmp/game.kvn");
  game.SetGameInfo("info");
  Play(game, {"f5", "d6"});
  game.SetOpeningName("Name");

  // The copy lets Rewind and Reset start from the same state: moves, a running clock, a file name,
  // info and a name in slot 1.
  OthelloGame rewound = game;
  rewound.Rewind();
  EXPECT_EQ(rewound.GetNumberOfMoves(), 0);
  EXPECT_TRUE(rewound.GetBoard().IsInitialBoard());
  EXPECT_EQ(rewound.GetFileName(), "/tmp/game.kvn");
  EXPECT_TRUE(rewound.GetClock().BlackTimeRunning());
  // Names are not copied here, so "Name" can only come from slot 1 as Rewind kept it.
  Play(rewound, {"f5", "d6"}, false);
  EXPECT_EQ(rewound.GetOpeningName(), "Name");

  // Unlike Rewind, Reset clears the file name, the info and the opening names, and stops the
  // running clock, though the clock still reports itself active.
  game.Reset();
  EXPECT_EQ(game.GetNumberOfMoves(), 0);
  EXPECT_EQ(game.GetFileName(), "");
  EXPECT_FALSE(game.GetClock().BlackTimeRunning());
  EXPECT_TRUE(game.GetClock().IsActive());
  char info[8];
  game.GetGameInfo(info, sizeof info);
  EXPECT_STREQ(info, "");
  Play(game, {"f5", "d6"}, false);
  EXPECT_EQ(game.GetOpeningName(), "");
}

TEST(OthelloGameTest, GameOver) {
  const OthelloBoard full = BoardFromDiagram({
      "XXXXXXXX",
      "XXXXXXXX",
      "XXXXXXXX",
      "XXXXXXXX",
      "OOOOOOOO",
      "OOOOOOOO",
      "OOOOOOOO",
      "OOOOOOOO",
  });
  // The full board is passed second and decides the result: with no empty square the game is over.
  EXPECT_TRUE(OthelloGame(OthelloBoard(), full, BLACK_COLOR, BLACK_COLOR, {}).IsGameOver());
  const OthelloBoard blocked = BoardFromDiagram({
      "X.......",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      ".......O",
  });
  // Two lone corner discs can never flank anything, so neither side can move although the board is
  // far from full.
  EXPECT_TRUE(OthelloGame(blocked, blocked, BLACK_COLOR, BLACK_COLOR, {}).IsGameOver());
  EXPECT_FALSE(OthelloGame().IsGameOver());
}

TEST(OthelloGameTest, LearnableGames) {
  // One of the shortest games: black wipes white out in nine moves.
  OthelloGame game;
  // A game that starts from the starting board with black first and is played to its end counts as
  // learnable.
  Play(game, {"d3", "c3", "b3", "d2", "e1", "d6", "d7", "e3", "f4"});
  ASSERT_TRUE(game.IsGameOver());
  EXPECT_TRUE(game.IsLearnable());
  OthelloGame unfinished;
  Play(unfinished, {"f5"});
  EXPECT_FALSE(unfinished.IsLearnable());
  // The same final board with WHITE_COLOR as the first colour is not learnable.
  OthelloGame white_first(OthelloBoard(), game.GetBoard(), WHITE_COLOR, BLACK_COLOR, {});
  EXPECT_FALSE(white_first.IsLearnable());
}

TEST(OthelloGameTest, Prefixes) {
  OthelloGame longer;
  Play(longer, {"f5", "d6", "c3"});
  OthelloGame shorter;
  Play(shorter, {"f5", "d6"});
  // A prefix needs the same start and the same first moves; a game is a prefix of itself, and the
  // empty default game is a prefix of any game from the same start.
  EXPECT_TRUE(shorter.IsPrefixOf(longer));
  EXPECT_TRUE(longer.IsPrefixOf(longer));
  EXPECT_FALSE(longer.IsPrefixOf(shorter));
  OthelloGame other_reply;
  Play(other_reply, {"f5", "f6"});
  // The games have the same length but a different second move, so neither is a prefix.
  EXPECT_FALSE(other_reply.IsPrefixOf(longer));

  // The same moves from another start board are no prefix.
  OthelloBoard start;
  start.SetPiece(BLACK_PIECE, Square("a1"));
  OthelloGame other_start(start, start, BLACK_COLOR, BLACK_COLOR, {});
  Play(other_start, {"f5", "d6"});
  EXPECT_FALSE(other_start.IsPrefixOf(longer));
  // The same default boards with white as both colours are no prefix of a game begun by black.
  OthelloGame other_colour(OthelloBoard(), OthelloBoard(), WHITE_COLOR, WHITE_COLOR, {});
  EXPECT_FALSE(other_colour.IsPrefixOf(longer));
  EXPECT_TRUE(OthelloGame().IsPrefixOf(longer));
}

TEST(OthelloGameTest, TransformsAndTheirInversesGiveTheGameBack) {
  OthelloGame game;
  Play(game, {"f5", "d6", "c3"});
  // GetMove gives access to a stored move, and the game's variation text below is read from this
  // move, which is the last one.
  game.GetMove(3).SetPrincipalVariationString("d3 c5");
  game.SetOpeningName("Name");
  const OthelloGame original = game;

  game.Rotate90Degrees();
  // A quarter turn maps f5 to e3, d6 to f5 and c3 to c6; the start board turns with the moves, so
  // it is no longer the starting board.
  EXPECT_EQ(MovesOf(game), "e3f5c6");
  EXPECT_FALSE(game.GetStartBoard().IsInitialBoard());
  char variation[16];
  game.GetPrincipalVariation(variation, sizeof variation);
  // The variation d3 c5 turns with the moves and becomes c5 e6.
  EXPECT_STREQ(variation, "c5 e6");
  EXPECT_EQ(game.GetOpeningName(), "Name");
  // Three more quarter turns complete a full turn and give the moves back.
  for (int turn = 0; turn < 3; turn++)
    game.Rotate90Degrees();
  game.TransposeInDownDiagonal();
  // The down-diagonal transposition swaps row and column: f5 becomes e6, d6 becomes f4, and c3
  // stays.
  EXPECT_EQ(MovesOf(game), "e6f4c3");
  game.TransposeInDownDiagonal();
  game.TransposeInUpDiagonal();
  // Each transposition is its own inverse; the up diagonal maps f5 to d3, d6 to c5 and c3 to f6.
  EXPECT_EQ(MovesOf(game), "d3c5f6");
  game.TransposeInUpDiagonal();
  EXPECT_EQ(MovesOf(game), MovesOf(original));
  EXPECT_TRUE(game.GetBoard() == original.GetBoard());
  EXPECT_TRUE(game.GetStartBoard().IsInitialBoard());
  game.GetPrincipalVariation(variation, sizeof variation);
  EXPECT_STREQ(variation, "d3 c5");
}

TEST(OthelloGameTest, BaseFileNames) {
  const struct {
    const char *name;
    const char *base;
  } cases[] = {
      {"game.KVN", "game"}, {"/home/u/game.kvn", "/home/u/game"},
      {"a.KvN", "a"},       {".kvn", ""},
      {"game.txt", ""},     {"", ""},
      {"gamekvn", ""},      {"game.kvn.bak", ""},
  };
  // Only a name ending in ".kvn", in any case, gives a base: the extension is cut and the
  // directory kept. Any other name, including one with an inner ".kvn", gives "".
  for (const auto &c : cases) {
    OthelloGame game;
    game.SetFileName(c.name);
    EXPECT_EQ(game.GetBaseFileName(), c.base) << c.name;
  }
}

TEST(OthelloGameTest, InfoKeeps511Characters) {
  OthelloGame game;
  // 600 characters overflow the store, which keeps the first 511 and a terminator.
  game.SetGameInfo(std::string(600, 'i').c_str());
  char info[OthelloGame::INFO_SIZE + 10];
  game.GetGameInfo(info, sizeof info);
  EXPECT_EQ(std::string(info), std::string(511, 'i'));
  // A 4-byte buffer receives three characters and the terminator.
  game.GetGameInfo(info, 4);
  EXPECT_STREQ(info, "iii");
  // A null pointer clears the info rather than being refused.
  game.SetGameInfo(nullptr);
  game.GetGameInfo(info, sizeof info);
  EXPECT_STREQ(info, "");
}

}  // namespace
