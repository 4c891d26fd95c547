// What a click, a key or a list selection on the main window does.
#include "window/frame/BoardInputRules.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/defs.h>

#include "model/OthelloGame.h"
#include "model/ProgramAssert.h"
#include "window/commands/Accelerators.h"
#include "window/commands/CommandId.h"

// Finds the start's place in CURSOR_ORDER, then walks the cycle one place at a time until it is
// back at the start.
SquareType NextCursorSquare(SquareType start, bool forward,
                            const std::function<bool(SquareType)> &accepts) {
  const int count = static_cast<int>(CURSOR_ORDER.size());
  const auto found = std::find(CURSOR_ORDER.begin(), CURSOR_ORDER.end(), start.GetIndex());
  PROGRAM_ASSERT(found != CURSOR_ORDER.end(), "OthelloWindow");
  const int first = static_cast<int>(found - CURSOR_ORDER.begin());
  // Adding count - 1 modulo count steps back one place without going negative: from place 0 of 64
  // it reaches place 63.
  const int step = forward ? 1 : count - 1;
  // Each other square is tested at most once. Since the loop ends at the start, a test that
  // accepts nothing returns the start.
  for (int place = (first + step) % count; place != first; place = (place + step) % count) {
    const SquareType square(CURSOR_ORDER[place]);
    if (accepts(square))
      return square;
  }
  return start;
}

namespace {

// The wxMOD_ bits of a key event for an accelerator's wxACCEL_ flags.
int EventModifiersOf(int acceleratorFlags) {
  int modifiers = wxMOD_NONE;
  if ((acceleratorFlags & wxACCEL_ALT) != 0)
    modifiers |= wxMOD_ALT;
  if ((acceleratorFlags & wxACCEL_CTRL) != 0)
    modifiers |= wxMOD_CONTROL;
  if ((acceleratorFlags & wxACCEL_SHIFT) != 0)
    modifiers |= wxMOD_SHIFT;
  return modifiers;
}

// The code of a key event for an accelerator's key: letters come as upper-case codes.
int EventKeyCodeOf(int acceleratorKeyCode) {
  // Only a to z are raised, by the distance from 'a' to 'A': 'b' gives 'B'. Other codes pass
  // unchanged.
  const bool lowerCase = acceleratorKeyCode >= 'a' && acceleratorKeyCode <= 'z';
  return lowerCase ? acceleratorKeyCode - 'a' + 'A' : acceleratorKeyCode;
}

}  // namespace

int BoardCommandOf(int keyCode, int modifiers) {
  // The first accelerator the frame does not take whose key and modifiers both equal the event's
  // wins. Modifiers must match exactly, so Ctrl with a letter never matches that letter's plain
  // entry.
  for (const AcceleratorKey &key : Accelerators())
    if (!TakenByFrame(key) && EventKeyCodeOf(key.keyCode) == keyCode &&
        EventModifiersOf(key.modifiers) == modifiers)
      return key.id;
  return NOT_A_BOARD_KEY;
}

int BoardCommandFor(int keyCode, int modifiers, ModeType mode, KeyFocus focus) {
  const int command = BoardCommandOf(keyCode, modifiers);
  switch (focus) {
    case KeyFocus::BOARD: return command;
    case KeyFocus::CONTROL: {
      const bool discKey = command == ID_KEY_SPACE || command == ID_KEY_B || command == ID_KEY_W;
      // From a control, Escape and Return (ID_NOTHING) are always taken so that no button is
      // pressed. The disc keys are taken only while setting up. Arrows and everything else stay
      // with the control.
      return command == ID_NOTHING || (mode == SETUP_MODE && discKey) ? command : NOT_A_BOARD_KEY;
    }
    // Typed text and other windows keep their keys.
    case KeyFocus::TEXT_FIELD:
    case KeyFocus::ELSEWHERE: return NOT_A_BOARD_KEY;
  }
  // Reached only for a focus outside the enum's four values.
  return NOT_A_BOARD_KEY;
}

// Treats every id from ID_KEY_UP through ID_KEY_LEFT as an arrow.
bool IsCursorCommand(int command) { return command >= ID_KEY_UP && command <= ID_KEY_LEFT; }

bool CursorStepsForward(int command) { return command == ID_KEY_RIGHT || command == ID_KEY_DOWN; }

SquareAction DecideSquareAction(ModeType mode, bool previewShown) {
  switch (mode) {
    case GAME_MODE:
    case PRACTICE_MODE:
    // In the three playing modes, a shown preview absorbs the click, which only ends it.
    case REPLAY_MODE: return previewShown ? SquareAction::END_PREVIEW : SquareAction::CHOOSE;
    case SETUP_MODE: return SquareAction::SET_PIECE;
    default: return SquareAction::IGNORE;
  }
}

bool MayPreview(ModeType mode, InterfaceStatus readiness) {
  // A working engine blocks previews except in practice. For any other readiness, only the mode
  // decides.
  if (readiness == ENGINE_WORKING && mode != PRACTICE_MODE)
    return false;
  return mode == GAME_MODE || mode == PRACTICE_MODE || mode == REPLAY_MODE;
}

bool MayGoToHistoryMove(ModeType mode, InterfaceStatus readiness) {
  // Only the engine or the book learning working blocks the move. Every other readiness counts as
  // idle here.
  const bool engineIdle = readiness != ENGINE_WORKING && readiness != BOOK_WORKING;
  return engineIdle && (mode == PRACTICE_MODE || mode == REPLAY_MODE);
}

bool MayUseEvaluatedMove(ModeType mode, InterfaceStatus readiness) {
  return mode == PRACTICE_MODE && readiness == WAITING_FOR_USER;
}

bool MayImportDatabaseGame(ModeType mode, InterfaceStatus readiness) {
  // Stricter than MayGoToHistoryMove: only waiting for the user or ready count as idle.
  const bool engineIdle = readiness == WAITING_FOR_USER || readiness == READY;
  return engineIdle && (mode == GAME_MODE || mode == PRACTICE_MODE);
}

std::optional<OthelloMove> AutomaticForcedMove(const OthelloGame &game, ModeType mode,
                                               bool automaticForcedMoves, bool enabled) {
  if (!automaticForcedMoves || !enabled || mode != GAME_MODE)
    return std::nullopt;
  // Scans all 64 squares row by row and gives up at the second legal move. So both no legal move
  // and several legal moves give none.
  std::optional<OthelloMove> lone;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++) {
      const OthelloMove move(SquareType(row, column), game.GetAtMove());
      if (!game.ValidMove(move))
        continue;
      if (lone)
        return std::nullopt;
      lone = move;
    }
  return lone;
}
