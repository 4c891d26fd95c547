// The board input's decisions: the keyboard cursor's order, what the window does with a click in
// each session, which list selections apply, and the forced move the window makes.
#include "window/frame/BoardInputRules.h"

#include <gtest/gtest.h>

#include <set>

#include <wx/defs.h>

#include "model/BoardDiagram.h"
#include "model/OthelloGame.h"

namespace {

TEST(BoardInputRulesTest, CursorOrderVisitsEverySquareOnce) {
  std::set<int> cells(CURSOR_ORDER.begin(), CURSOR_ORDER.end());
  EXPECT_EQ(cells.size(), 64u);
  for (int cell : cells)
    EXPECT_TRUE(SquareType(cell).IsOnBoard()) << cell;
}

TEST(BoardInputRulesTest, CursorGoesToTheNextAcceptedSquareRoundTheOrder) {
  const auto only = [](std::set<int> cells) {
    return [cells](SquareType square) { return cells.count(square.GetIndex()) > 0; };
  };
  // Forwards from 34 the order runs 24, 14, then from 15 on to 66; backwards through 13, 23 ...
  EXPECT_EQ(NextCursorSquare(SquareType(34), true, only({34, 66})).GetIndex(), 66);
  EXPECT_EQ(NextCursorSquare(SquareType(34), false, only({34, 66})).GetIndex(), 66);
  EXPECT_EQ(NextCursorSquare(SquareType(34), true, only({34, 66, 15})).GetIndex(), 15);
  EXPECT_EQ(NextCursorSquare(SquareType(34), false, only({34, 66, 13})).GetIndex(), 13);
  EXPECT_EQ(NextCursorSquare(SquareType(14), true, only({15, 24})).GetIndex(), 15);
  EXPECT_EQ(NextCursorSquare(SquareType(15), false, only({14, 25})).GetIndex(), 14);
  // Only the start accepted: the cursor stays.
  EXPECT_EQ(NextCursorSquare(SquareType(34), true, only({34})).GetIndex(), 34);
  EXPECT_EQ(NextCursorSquare(SquareType(34), false, only({})).GetIndex(), 34);
}

TEST(BoardInputRulesTest, CursorStartOffTheBoardStopsTheProgram) {
  EXPECT_DEATH(NextCursorSquare(SquareType(0, 0), true, [](SquareType) { return true; }), "Assertion failed");
}

TEST(BoardInputRulesTest, TheWindowKeepsOnlySetUpAndPreviewsAndHandsEverySquareOn) {
  const ModeType modes[] = {NO_MODE,       GAME_MODE,       PRACTICE_MODE,  REPLAY_MODE,
                            ANALYSIS_MODE, RETROGRADE_MODE, SELF_PLAY_MODE, SETUP_MODE};
  for (ModeType mode : modes)
    for (bool preview : {false, true}) {
      const bool playing = mode == GAME_MODE || mode == PRACTICE_MODE || mode == REPLAY_MODE;
      const SquareAction expected = mode == SETUP_MODE ? SquareAction::SET_PIECE
                                    : !playing         ? SquareAction::IGNORE
                                    : preview          ? SquareAction::END_PREVIEW
                                                       : SquareAction::CHOOSE;
      EXPECT_EQ(DecideSquareAction(mode, preview), expected) << "mode " << mode << " preview " << preview;
    }
}

TEST(BoardInputRulesTest, TheBoardTakesPlainKeysAndShiftedDiscLetters) {
  struct KeyCase {
    int code;
    int modifiers;
    BoardKey key;
  };
  const KeyCase cases[] = {
      {WXK_LEFT, wxMOD_NONE, BoardKey::CURSOR_BACK},
      {WXK_UP, wxMOD_NONE, BoardKey::CURSOR_BACK},
      {WXK_RIGHT, wxMOD_NONE, BoardKey::CURSOR_FORWARD},
      {WXK_DOWN, wxMOD_NONE, BoardKey::CURSOR_FORWARD},
      {WXK_SPACE, wxMOD_NONE, BoardKey::SPACE},
      {'B', wxMOD_NONE, BoardKey::BLACK},
      {'B', wxMOD_SHIFT, BoardKey::BLACK},
      {'W', wxMOD_NONE, BoardKey::WHITE},
      {'W', wxMOD_SHIFT, BoardKey::WHITE},
      // Ctrl+W and Alt+B are the menus' short cuts.
      {'W', wxMOD_CONTROL, BoardKey::NONE},
      {'W', wxMOD_CONTROL | wxMOD_SHIFT, BoardKey::NONE},
      {'B', wxMOD_ALT, BoardKey::NONE},
      {WXK_SPACE, wxMOD_SHIFT, BoardKey::NONE},
      {WXK_LEFT, wxMOD_CONTROL, BoardKey::NONE},
      {'X', wxMOD_NONE, BoardKey::NONE},
      {WXK_RETURN, wxMOD_NONE, BoardKey::NONE},
  };
  for (const KeyCase &c : cases)
    EXPECT_EQ(BoardKeyOf(c.code, c.modifiers), c.key) << c.code << " with " << c.modifiers;
}

TEST(BoardInputRulesTest, SetUpKeysActFromAnyControlOfTheWindowButATextField) {
  struct FocusCase {
    ModeType mode;
    KeyFocus focus;
    int code;
    int modifiers;
    BoardKey key;
  };
  const FocusCase cases[] = {
      // Setting up: a button or list used a moment ago neither keeps the disc keys nor is pressed
      // again by space.
      {SETUP_MODE, KeyFocus::CONTROL, 'B', wxMOD_NONE, BoardKey::BLACK},
      {SETUP_MODE, KeyFocus::CONTROL, 'B', wxMOD_SHIFT, BoardKey::BLACK},
      {SETUP_MODE, KeyFocus::CONTROL, 'W', wxMOD_NONE, BoardKey::WHITE},
      {SETUP_MODE, KeyFocus::CONTROL, 'W', wxMOD_SHIFT, BoardKey::WHITE},
      {SETUP_MODE, KeyFocus::CONTROL, WXK_SPACE, wxMOD_NONE, BoardKey::SPACE},
      // ... while the arrows move the focused list's selection and Ctrl+W stays a short cut.
      {SETUP_MODE, KeyFocus::CONTROL, WXK_DOWN, wxMOD_NONE, BoardKey::NONE},
      {SETUP_MODE, KeyFocus::CONTROL, 'W', wxMOD_CONTROL, BoardKey::NONE},
      {SETUP_MODE, KeyFocus::CONTROL, 'X', wxMOD_NONE, BoardKey::NONE},
      // Typed text and other windows keep their keys.
      {SETUP_MODE, KeyFocus::TEXT_FIELD, 'B', wxMOD_NONE, BoardKey::NONE},
      {SETUP_MODE, KeyFocus::TEXT_FIELD, WXK_SPACE, wxMOD_NONE, BoardKey::NONE},
      {SETUP_MODE, KeyFocus::ELSEWHERE, 'W', wxMOD_SHIFT, BoardKey::NONE},
      {SETUP_MODE, KeyFocus::ELSEWHERE, WXK_SPACE, wxMOD_NONE, BoardKey::NONE},
      // The board takes all its keys in every session.
      {SETUP_MODE, KeyFocus::BOARD, WXK_LEFT, wxMOD_NONE, BoardKey::CURSOR_BACK},
      {SETUP_MODE, KeyFocus::BOARD, 'W', wxMOD_NONE, BoardKey::WHITE},
      {GAME_MODE, KeyFocus::BOARD, WXK_SPACE, wxMOD_NONE, BoardKey::SPACE},
      {PRACTICE_MODE, KeyFocus::BOARD, WXK_RIGHT, wxMOD_NONE, BoardKey::CURSOR_FORWARD},
      // Outside set-up a focused button takes space, and b and w are nobody's.
      {GAME_MODE, KeyFocus::CONTROL, WXK_SPACE, wxMOD_NONE, BoardKey::NONE},
      {GAME_MODE, KeyFocus::CONTROL, 'B', wxMOD_NONE, BoardKey::NONE},
      {REPLAY_MODE, KeyFocus::CONTROL, 'W', wxMOD_SHIFT, BoardKey::NONE},
      {PRACTICE_MODE, KeyFocus::CONTROL, WXK_DOWN, wxMOD_NONE, BoardKey::NONE},
      {NO_MODE, KeyFocus::CONTROL, WXK_SPACE, wxMOD_NONE, BoardKey::NONE},
  };
  for (const FocusCase &c : cases)
    EXPECT_EQ(BoardKeyFor(c.code, c.modifiers, c.mode, c.focus), c.key)
        << "mode " << c.mode << " focus " << static_cast<int>(c.focus) << " key " << c.code << " with " << c.modifiers;
}

TEST(BoardInputRulesTest, PreviewsAndListSelectionsBySessionAndEngine) {
  const ModeType modes[] = {NO_MODE,       GAME_MODE,       PRACTICE_MODE,  REPLAY_MODE,
                            ANALYSIS_MODE, RETROGRADE_MODE, SELF_PLAY_MODE, SETUP_MODE};
  const InterfaceStatus states[] = {WAITING_FOR_USER, READY, ENGINE_WORKING, BOOK_WORKING};
  for (ModeType mode : modes)
    for (InterfaceStatus readiness : states) {
      const bool playing = mode == GAME_MODE || mode == PRACTICE_MODE || mode == REPLAY_MODE;
      const bool engineBusy = readiness == ENGINE_WORKING || readiness == BOOK_WORKING;
      EXPECT_EQ(MayPreview(mode, readiness), playing && (readiness != ENGINE_WORKING || mode == PRACTICE_MODE))
          << mode << " " << readiness;
      // A history double click during an evaluation or learning would search inside the search.
      EXPECT_EQ(MayGoToHistoryMove(mode, readiness), !engineBusy && (mode == PRACTICE_MODE || mode == REPLAY_MODE))
          << mode << " " << readiness;
      EXPECT_EQ(MayUseEvaluatedMove(mode, readiness), mode == PRACTICE_MODE && readiness == WAITING_FOR_USER)
          << mode << " " << readiness;
      EXPECT_EQ(MayImportDatabaseGame(mode, readiness), !engineBusy && (mode == GAME_MODE || mode == PRACTICE_MODE))
          << mode << " " << readiness;
    }
}

TEST(BoardInputRulesTest, TheWindowPlaysOnlyALoneMoveInAGame) {
  // Black to move with c1 as its only move.
  const OthelloBoard lone = BoardFromDiagram(
      {"........", "..O.....", "..X.....", "........", "........", "........", "........", "...O.O.."});
  OthelloGame game(lone, lone, BLACK_COLOR, BLACK_COLOR, OthelloMoveList());
  const std::optional<OthelloMove> forced = AutomaticForcedMove(game, GAME_MODE, true, true);
  ASSERT_TRUE(forced.has_value());
  EXPECT_EQ(forced->GetMoveString(), "c1");
  EXPECT_EQ(forced->GetColor(), BLACK_COLOR);

  EXPECT_FALSE(AutomaticForcedMove(game, GAME_MODE, false, true));
  EXPECT_FALSE(AutomaticForcedMove(game, GAME_MODE, true, false));
  EXPECT_FALSE(AutomaticForcedMove(game, PRACTICE_MODE, true, true));
  EXPECT_FALSE(AutomaticForcedMove(OthelloGame(), GAME_MODE, true, true));
}

}  // namespace
