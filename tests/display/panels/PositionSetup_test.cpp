// Setting up a position by hand: disc placement, the keyboard's square order, named openings and
// the game a set-up starts.
#include "display/panels/PositionSetup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "book/opname.h"

namespace {

// The board after the moves from the start position, each checked as legal.
OthelloBoard Replay(const OthelloMoveList &moves) {
  // EXPECT rather than ASSERT, so every move is tried and a failing one is reported by its index.
  OthelloBoard board;
  for (int i = 0; i < moves.Size(); ++i)
    EXPECT_TRUE(board.MakeMove(moves[i])) << "move " << i;
  return board;
}

}  // namespace

TEST(PositionSetup, CentreDiscsCannotBeErased) {
  PositionSetup setup;
  setup.SetDiscType(EMPTY_PIECE);
  for (const SquareType centre : {SquareType(4, 4), SquareType(4, 5), SquareType(5, 4), SquareType(5, 5)}) {
    // A refused erase leaves the current square where it was: (1, 1) after each of the four tries.
    EXPECT_FALSE(setup.SetPiece(centre));
    EXPECT_EQ(setup.GetCurrentSquare(), SquareType(1, 1));
  }
  EXPECT_EQ(setup.GetBoard(), OthelloBoard());

  setup.SetDiscType(BLACK_PIECE);
  // A disc on a non-centre square can be placed and erased, leaving the four start discs.
  ASSERT_TRUE(setup.SetPiece(SquareType(3, 3)));
  setup.SetDiscType(EMPTY_PIECE);
  ASSERT_TRUE(setup.SetPiece(SquareType(3, 3)));
  EXPECT_EQ(setup.GetBoard().GetPiece(SquareType(3, 3)), EMPTY_PIECE);
  EXPECT_EQ(setup.GetBoard().GetNumberOfDiscs(), 4);
  setup.SetDiscType(WHITE_PIECE);
  // A centre square can change colour: the black disc on (4, 5) becomes white, so the count goes
  // from 2 and 2 to 3 white and 1 black.
  ASSERT_TRUE(setup.SetPiece(SquareType(4, 5)));
  EXPECT_EQ(setup.GetBoard().GetNumberOfWhiteDiscs(), 3);
  EXPECT_EQ(setup.GetBoard().GetNumberOfBlackDiscs(), 1);
}

// Squares run along a row from column 1 to 8, then on to the next row; (3, 8) goes to (4, 1) and
// (8, 8) goes back to (1, 1).
TEST(PositionSetup, TheNextSquareFollowsTheLastOneInReadingOrder) {
  const struct {
    SquareType placed, next;
  } cases[] = {{{1, 1}, {1, 2}}, {{3, 8}, {4, 1}}, {{8, 7}, {8, 8}}, {{8, 8}, {1, 1}}};
  PositionSetup setup;
  for (const auto &c : cases) {
    ASSERT_TRUE(setup.SetPiece(c.placed));
    EXPECT_EQ(setup.GetCurrentSquare(), c.next) << c.placed.row << "," << c.placed.column;
  }
  // The default SquareType is the pass, which is refused.
  EXPECT_FALSE(setup.SetPiece(SquareType())) << "a pass is no square";
}

TEST(PositionSetup, KeysGoOnFromTheSquareAfterTheLastClick) {
  // A click fills its own square; a key (b, w, space) chooses the disc type and fills the current
  // square. Either makes the square after the filled one current; a refused erase moves nothing.
  const SquareType key;
  const struct {
    SquareType clicked;  // the pass for a key
    PieceType type;
    bool placed;
    SquareType current;
  } steps[] = {
      {{3, 8}, BLACK_PIECE, true, {4, 1}},  // h3, then a4
      {key, WHITE_PIECE, true, {4, 2}},     // a4
      {key, BLACK_PIECE, true, {4, 3}},     // b4
      {key, BLACK_PIECE, true, {4, 4}},     // c4
      {key, EMPTY_PIECE, false, {4, 4}},    // d4, a centre square, keeps its disc
      {key, EMPTY_PIECE, false, {4, 4}},    // and again
      {key, BLACK_PIECE, true, {4, 5}},     // d4 after all
      {key, EMPTY_PIECE, false, {4, 5}},    // e4
      {{8, 8}, WHITE_PIECE, true, {1, 1}},  // h8, then a1
      {key, EMPTY_PIECE, true, {1, 2}},     // a1
  };
  PositionSetup setup;
  OthelloBoard expected;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto &step = steps[i];
    // A key step fills the current square; a click step fills the clicked square.
    const SquareType filled = step.clicked.IsPass() ? setup.GetCurrentSquare() : step.clicked;
    setup.SetDiscType(step.type);
    EXPECT_EQ(setup.SetPiece(filled), step.placed) << "step " << i;
    // The expected board only takes the steps that were accepted, so a refused erase must leave
    // the board unchanged.
    if (step.placed)
      expected.SetPiece(step.type, filled);
    EXPECT_EQ(setup.GetBoard(), expected) << "step " << i;
    EXPECT_EQ(setup.GetCurrentSquare(), step.current) << "step " << i;
  }
}

// Clear restores the start discs but keeps white to move, the white disc type and the current
// square (2, 7), which follows (2, 6).
TEST(PositionSetup, ClearGivesTheStartPositionKeepingTheRest) {
  PositionSetup setup;
  setup.SetDiscType(WHITE_PIECE);
  setup.SetColor(WHITE_COLOR);
  setup.SetPiece(SquareType(2, 6));
  setup.Clear();
  EXPECT_EQ(setup.GetBoard(), OthelloBoard());
  EXPECT_EQ(setup.GetSideToMove(), WHITE_COLOR);
  EXPECT_EQ(setup.GetDiscType(), WHITE_PIECE);
  EXPECT_EQ(setup.GetCurrentSquare(), SquareType(2, 7));

  // Reset returns all three to their defaults: black to move, black discs and square (1, 1).
  setup.Reset();
  EXPECT_EQ(setup.GetSideToMove(), BLACK_COLOR);
  EXPECT_EQ(setup.GetDiscType(), BLACK_PIECE);
  EXPECT_EQ(setup.GetCurrentSquare(), SquareType(1, 1));
}

TEST(PositionSetup, AnOpeningIsReplayedFromTheStart) {
  PositionSetup setup;
  // A disc on a1 before the opening; the opening replays from the start position, so the disc is
  // not kept.
  setup.SetPiece(SquareType(1, 1));
  ASSERT_TRUE(setup.ChooseOpening("Heath"));  // C4c3D3c5B4
  EXPECT_TRUE(setup.IsOpeningChosen());
  EXPECT_EQ(setup.GetOpeningName(), "Heath");
  // Five moves, an odd number, leave white to move.
  EXPECT_EQ(setup.GetSideToMove(), WHITE_COLOR);
  const OthelloMoveList &moves = setup.GetOpeningMoves();
  ASSERT_EQ(moves.Size(), 5);
  const char *texts[] = {"c4", "c3", "d3", "c5", "b4"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(moves[i].GetMoveString(), texts[i]);
    // Moves alternate colours, starting with black.
    EXPECT_EQ(moves[i].GetColor(), i % 2 == 0 ? BLACK_COLOR : WHITE_COLOR);
  }
  EXPECT_EQ(setup.GetBoard(), Replay(moves)) << "the disc on a1 is gone";

  const SetupResult result = setup.Result();
  // The game starts from the start position with black and reaches the set-up board through the
  // opening's moves.
  EXPECT_EQ(result.startBoard, OthelloBoard());
  EXPECT_EQ(result.board, setup.GetBoard());
  EXPECT_EQ(result.startColor, BLACK_COLOR);
  EXPECT_EQ(result.sideToMove, WHITE_COLOR);
  EXPECT_EQ(result.moves.Size(), 5);
  EXPECT_EQ(result.openingName, "Heath");

  // A copy taken before the failed choice, to show that it changes nothing.
  const PositionSetup before = setup;
  EXPECT_FALSE(setup.ChooseOpening("No such opening"));
  EXPECT_EQ(setup.GetOpeningName(), "Heath");
  EXPECT_EQ(setup.GetBoard(), before.GetBoard());
}

TEST(PositionSetup, AnyChangeOfBoardOrSideDropsTheOpening) {
  const struct {
    const char *change;
    void (*apply)(PositionSetup &);
  } changes[] = {
      {"a disc placed", [](PositionSetup &s) { s.SetPiece(SquareType(1, 1)); }},
      {"the disc a square has", [](PositionSetup &s) { s.SetPiece(SquareType(4, 5)); }},
      {"the side to move", [](PositionSetup &s) { s.SetColor(BLACK_COLOR); }},
      {"a board", [](PositionSetup &s) { s.SetBoard(s.GetBoard()); }},
      {"clear", [](PositionSetup &s) { s.Clear(); }},
  };
  for (const auto &c : changes) {
    PositionSetup setup;
    ASSERT_TRUE(setup.ChooseOpening("Heath"));
    c.apply(setup);
    EXPECT_FALSE(setup.IsOpeningChosen()) << c.change;
    EXPECT_EQ(setup.GetOpeningName(), "") << c.change;
    EXPECT_EQ(setup.GetOpeningMoves().Size(), 0) << c.change;
    // DropOpening returns false when no opening is chosen.
    EXPECT_FALSE(setup.DropOpening()) << c.change;
  }

  // Without the opening the set-up starts a game from its board, with no moves.
  PositionSetup setup;
  // After the opening, white is to move; placing a disc drops the opening but keeps that side.
  ASSERT_TRUE(setup.ChooseOpening("Heath"));
  setup.SetDiscType(BLACK_PIECE);
  setup.SetPiece(SquareType(1, 1));
  const SetupResult result = setup.Result();
  EXPECT_EQ(result.startBoard, setup.GetBoard());
  EXPECT_EQ(result.board, setup.GetBoard());
  // With no opening, the start colour is the side to move, so the game begins at the set-up board.
  EXPECT_EQ(result.startColor, WHITE_COLOR);
  EXPECT_EQ(result.sideToMove, WHITE_COLOR);
  EXPECT_EQ(result.moves.Size(), 0);
  EXPECT_EQ(result.openingName, "");
}

TEST(PositionSetup, EveryNamedOpeningStartsAGameThatReplays) {
  for (const OpeningDescriptor &opening : opening_list) {
    PositionSetup setup;
    ASSERT_TRUE(setup.ChooseOpening(opening.name)) << opening.name;
    const SetupResult result = setup.Result();
    // Each move takes two characters of the sequence: "C4c3D3c5B4" has 10 characters, so 5 moves.
    EXPECT_EQ(result.moves.Size(), static_cast<int>(std::strlen(opening.sequence)) / 2) << opening.name;
    EXPECT_EQ(Replay(result.moves), result.board) << opening.name;
    // An even number of moves leaves black to move, an odd number white.
    EXPECT_EQ(result.sideToMove, result.moves.Size() % 2 == 0 ? BLACK_COLOR : WHITE_COLOR) << opening.name;
  }
}

TEST(PositionSetup, OpeningChoicesAreNoneThenEveryNameInByteOrder) {
  const std::vector<std::string> choices = OpeningChoices();
  // Index 0 is the "none" entry; the names follow it.
  ASSERT_EQ(choices.size(), 77u);
  EXPECT_EQ(choices[0], "---");
  // Starts at 2, so the entry "---" at index 0 is not compared; strictly rising strcmp order also
  // rules out duplicate names.
  for (size_t i = 2; i < choices.size(); ++i)
    EXPECT_LT(std::strcmp(choices[i - 1].c_str(), choices[i].c_str()), 0) << choices[i];
  for (const OpeningDescriptor &opening : opening_list)
    EXPECT_NE(std::find(choices.begin(), choices.end(), opening.name), choices.end());
}
