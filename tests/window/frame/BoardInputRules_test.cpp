// The board input's decisions: the keyboard cursor's order, the keys the board takes, what the
// window does with a click in each session, which list selections apply, and the forced move the window makes.
#include "window/frame/BoardInputRules.h"

#include <gtest/gtest.h>

#include <set>

#include <wx/defs.h>

#include "model/BoardDiagram.h"
#include "model/OthelloGame.h"
#include "window/commands/CommandId.h"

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
    int command;
  };
  const KeyCase cases[] = {
      {WXK_UP, wxMOD_NONE, ID_KEY_UP},
      {WXK_RIGHT, wxMOD_NONE, ID_KEY_RIGHT},
      {WXK_DOWN, wxMOD_NONE, ID_KEY_DOWN},
      {WXK_LEFT, wxMOD_NONE, ID_KEY_LEFT},
      {WXK_SPACE, wxMOD_NONE, ID_KEY_SPACE},
      {'B', wxMOD_NONE, ID_KEY_B},
      {'B', wxMOD_SHIFT, ID_KEY_B},
      {'W', wxMOD_NONE, ID_KEY_W},
      {'W', wxMOD_SHIFT, ID_KEY_W},
      {WXK_ESCAPE, wxMOD_NONE, ID_NOTHING},
      {WXK_RETURN, wxMOD_NONE, ID_NOTHING},
      // Ctrl+W and Alt+B are the menus' short cuts.
      {'W', wxMOD_CONTROL, NOT_A_BOARD_KEY},
      {'W', wxMOD_CONTROL | wxMOD_SHIFT, NOT_A_BOARD_KEY},
      {'B', wxMOD_ALT, NOT_A_BOARD_KEY},
      {WXK_SPACE, wxMOD_SHIFT, NOT_A_BOARD_KEY},
      {WXK_LEFT, wxMOD_CONTROL, NOT_A_BOARD_KEY},
      {WXK_LEFT, wxMOD_ALT, NOT_A_BOARD_KEY},
      {WXK_RETURN, wxMOD_ALT, NOT_A_BOARD_KEY},
      {WXK_ESCAPE, wxMOD_SHIFT, NOT_A_BOARD_KEY},
      {'X', wxMOD_NONE, NOT_A_BOARD_KEY},
      {WXK_F11, wxMOD_NONE, NOT_A_BOARD_KEY},
      {WXK_TAB, wxMOD_NONE, NOT_A_BOARD_KEY},
      // Lower-case codes do not come from key events: no letter of another key is read as one.
      {'b', wxMOD_NONE, NOT_A_BOARD_KEY},
      {WXK_HOME, wxMOD_NONE, NOT_A_BOARD_KEY},
  };
  for (const KeyCase &c : cases)
    EXPECT_EQ(BoardCommandOf(c.code, c.modifiers), c.command) << c.code << " with " << c.modifiers;
  // The arrows move the cursor: right and down forwards in its order, up and left backwards.
  for (const int arrow : {ID_KEY_UP, ID_KEY_RIGHT, ID_KEY_DOWN, ID_KEY_LEFT}) {
    EXPECT_TRUE(IsCursorCommand(arrow)) << arrow;
    EXPECT_EQ(CursorStepsForward(arrow), arrow == ID_KEY_RIGHT || arrow == ID_KEY_DOWN) << arrow;
  }
  for (const int other : {ID_NOTHING, ID_KEY_SPACE, ID_KEY_B, ID_KEY_W, ID_TAKE_BACK})
    EXPECT_FALSE(IsCursorCommand(other)) << other;
}

TEST(BoardInputRulesTest, KeysActFromControlsOfTheWindowThatTakeNoTypedText) {
  struct FocusCase {
    ModeType mode;
    KeyFocus focus;
    int code;
    int modifiers;
    int command;
  };
  const FocusCase cases[] = {
      // Setting up: a button or list used a moment ago neither keeps the disc keys nor is pressed
      // again by space.
      {SETUP_MODE, KeyFocus::CONTROL, 'B', wxMOD_NONE, ID_KEY_B},
      {SETUP_MODE, KeyFocus::CONTROL, 'B', wxMOD_SHIFT, ID_KEY_B},
      {SETUP_MODE, KeyFocus::CONTROL, 'W', wxMOD_NONE, ID_KEY_W},
      {SETUP_MODE, KeyFocus::CONTROL, 'W', wxMOD_SHIFT, ID_KEY_W},
      {SETUP_MODE, KeyFocus::CONTROL, WXK_SPACE, wxMOD_NONE, ID_KEY_SPACE},
      // ... while the arrows move the focused list's selection and Ctrl+W stays a short cut.
      {SETUP_MODE, KeyFocus::CONTROL, WXK_DOWN, wxMOD_NONE, NOT_A_BOARD_KEY},
      {SETUP_MODE, KeyFocus::CONTROL, 'W', wxMOD_CONTROL, NOT_A_BOARD_KEY},
      {SETUP_MODE, KeyFocus::CONTROL, 'X', wxMOD_NONE, NOT_A_BOARD_KEY},
      // Escape and Return press no button of the window, the set-up panel's OK or the Start
      // button, in any session.
      {SETUP_MODE, KeyFocus::CONTROL, WXK_RETURN, wxMOD_NONE, ID_NOTHING},
      {SETUP_MODE, KeyFocus::CONTROL, WXK_ESCAPE, wxMOD_NONE, ID_NOTHING},
      {GAME_MODE, KeyFocus::CONTROL, WXK_RETURN, wxMOD_NONE, ID_NOTHING},
      {NO_MODE, KeyFocus::CONTROL, WXK_ESCAPE, wxMOD_NONE, ID_NOTHING},
      {PRACTICE_MODE, KeyFocus::BOARD, WXK_RETURN, wxMOD_NONE, ID_NOTHING},
      // Typed text and other windows keep their keys.
      {SETUP_MODE, KeyFocus::TEXT_FIELD, 'B', wxMOD_NONE, NOT_A_BOARD_KEY},
      {SETUP_MODE, KeyFocus::TEXT_FIELD, WXK_SPACE, wxMOD_NONE, NOT_A_BOARD_KEY},
      {GAME_MODE, KeyFocus::TEXT_FIELD, WXK_RETURN, wxMOD_NONE, NOT_A_BOARD_KEY},
      {GAME_MODE, KeyFocus::TEXT_FIELD, WXK_ESCAPE, wxMOD_NONE, NOT_A_BOARD_KEY},
      {SETUP_MODE, KeyFocus::ELSEWHERE, 'W', wxMOD_SHIFT, NOT_A_BOARD_KEY},
      {SETUP_MODE, KeyFocus::ELSEWHERE, WXK_SPACE, wxMOD_NONE, NOT_A_BOARD_KEY},
      {GAME_MODE, KeyFocus::ELSEWHERE, WXK_RETURN, wxMOD_NONE, NOT_A_BOARD_KEY},
      {GAME_MODE, KeyFocus::ELSEWHERE, WXK_ESCAPE, wxMOD_NONE, NOT_A_BOARD_KEY},
      // The board takes all its keys in every session.
      {SETUP_MODE, KeyFocus::BOARD, WXK_LEFT, wxMOD_NONE, ID_KEY_LEFT},
      {SETUP_MODE, KeyFocus::BOARD, 'W', wxMOD_NONE, ID_KEY_W},
      {GAME_MODE, KeyFocus::BOARD, WXK_SPACE, wxMOD_NONE, ID_KEY_SPACE},
      {PRACTICE_MODE, KeyFocus::BOARD, WXK_RIGHT, wxMOD_NONE, ID_KEY_RIGHT},
      // Outside set-up a focused button takes space, and b and w are nobody's.
      {GAME_MODE, KeyFocus::CONTROL, WXK_SPACE, wxMOD_NONE, NOT_A_BOARD_KEY},
      {GAME_MODE, KeyFocus::CONTROL, 'B', wxMOD_NONE, NOT_A_BOARD_KEY},
      {REPLAY_MODE, KeyFocus::CONTROL, 'W', wxMOD_SHIFT, NOT_A_BOARD_KEY},
      {PRACTICE_MODE, KeyFocus::CONTROL, WXK_DOWN, wxMOD_NONE, NOT_A_BOARD_KEY},
      {NO_MODE, KeyFocus::CONTROL, WXK_SPACE, wxMOD_NONE, NOT_A_BOARD_KEY},
  };
  for (const FocusCase &c : cases)
    EXPECT_EQ(BoardCommandFor(c.code, c.modifiers, c.mode, c.focus), c.command)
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
