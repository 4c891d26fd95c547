// What a click, a key or a list selection on the main window does in each session and state of
// the engine: the decisions of the board input, apart from the windows that report them.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "model/InterfaceStatus.h"
#include "model/ModeType.h"
#include "model/OthelloMove.h"
#include "model/SquareType.h"

class OthelloGame;

// The fixed cyclic order in which the keyboard cursor visits the squares, as cells
// 10 x row + column (column 1 is the letter a).
inline constexpr std::array<int, 64> CURSOR_ORDER = {
    15, 25, 35, 16, 26, 17, 45, 36, 27, 18, 28, 37, 38, 46, 47, 48, 58, 57, 56, 68, 67, 78,
    55, 66, 77, 88, 87, 76, 86, 65, 75, 85, 84, 74, 64, 83, 73, 82, 54, 63, 72, 81, 71, 62,
    61, 53, 52, 51, 41, 42, 43, 31, 32, 21, 44, 33, 22, 11, 12, 23, 13, 34, 24, 14};

// The next square after the start, forwards or backwards in the cursor order and round its end,
// that the test accepts; the start itself when no other square does. The start must be a square
// of the board.
SquareType NextCursorSquare(SquareType start, bool forward,
                            const std::function<bool(SquareType)> &accepts);

// A key that is not the board's: it goes on to the focused control or the menus.
inline constexpr int NOT_A_BOARD_KEY = 0;

// The command of a board key (a CommandId: ID_NOTHING for Escape and Return, ID_KEY_SPACE,
// ID_KEY_B, ID_KEY_W, ID_KEY_UP to ID_KEY_LEFT), as the accelerator table's plain keys give it, for
// a key code with its modifiers (wxMOD_ bits); NOT_A_BOARD_KEY for any other key. Letters come as
// upper-case codes, with Shift or without; other modifiers leave the key to the menus' short cuts
// (Ctrl+W switches colours).
int BoardCommandOf(int keyCode, int modifiers);

// Where the keyboard focus lies when a key reaches the main window.
enum class KeyFocus {
  BOARD,       // the board panel
  CONTROL,     // another control of the main window: a button, a radio button, a list
  TEXT_FIELD,  // a field of the main window that takes typed text
  ELSEWHERE,   // a control of another window, such as the database matches window
};

// The board command that a key runs, given the session and the focus; NOT_A_BOARD_KEY leaves it
// to the focused control. The board takes its keys while it has the focus. From any control of the
// window that takes no typed text, Escape and Return do nothing, so that they press no button;
// while a board is set up, b, w and space choose the disc type there as well, so that a button
// used a moment ago neither keeps them nor is pressed again by space.
int BoardCommandFor(int keyCode, int modifiers, ModeType mode, KeyFocus focus);

// Whether a board command is an arrow key's, which moves the keyboard cursor, and whether it moves
// it forwards in its order (right and down) rather than backwards (up and left).
bool IsCursorCommand(int command);
bool CursorStepsForward(int command);

// What a left click (or the space key) on a square does in the window.
enum class SquareAction {
  IGNORE,       // nothing: the session the window shows takes no square
  END_PREVIEW,  // the click only ends the previewed move on the board
  CHOOSE,       // the square goes to the controller, which decides whether it is a move
  SET_PIECE,    // the square goes to the board being set up
};

// The window only sets up boards and ends previews itself; whether a square is a move, the
// controller decides on its game and the engine's work.
SquareAction DecideSquareAction(ModeType mode, bool previewShown);

// Whether the right button may preview a move: in a game, practice or replay, and not while the
// engine is thinking outside practice.
bool MayPreview(ModeType mode, InterfaceStatus readiness);

// Whether a double click in the move history may move to that position: in practice and replay,
// and never while the engine or the book learning works, which would start a search inside the
// running one.
bool MayGoToHistoryMove(ModeType mode, InterfaceStatus readiness);

// Whether a move of the practice evaluation list may be chosen or shown: in practice, once the
// evaluation is complete and the user is to move.
bool MayUseEvaluatedMove(ModeType mode, InterfaceStatus readiness);

// Whether a game of the database window may replace the current game: in a game or practice
// while the engine and the book learning are idle.
bool MayImportDatabaseGame(ModeType mode, InterfaceStatus readiness);

// The move the window makes for the user: the only legal move of the side to move, in a game,
// with automatic forced moves chosen and enabled by the controller; none otherwise.
std::optional<OthelloMove> AutomaticForcedMove(const OthelloGame &game, ModeType mode,
                                               bool automaticForcedMoves, bool enabled);
