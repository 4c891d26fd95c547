// What a click, a key or a list selection on the main window does.
#include "window/frame/BoardInputRules.h"

#include <algorithm>

#include <wx/defs.h>

#include "model/OthelloGame.h"
#include "model/ProgramAssert.h"

SquareType NextCursorSquare(SquareType start, bool forward,
                            const std::function<bool(SquareType)> &accepts) {
  const int count = static_cast<int>(CURSOR_ORDER.size());
  const auto found = std::find(CURSOR_ORDER.begin(), CURSOR_ORDER.end(), start.GetIndex());
  PROGRAM_ASSERT(found != CURSOR_ORDER.end(), "OthelloWindow");
  const int first = static_cast<int>(found - CURSOR_ORDER.begin());
  const int step = forward ? 1 : count - 1;
  for (int place = (first + step) % count; place != first; place = (place + step) % count) {
    const SquareType square(CURSOR_ORDER[place]);
    if (accepts(square))
      return square;
  }
  return start;
}

BoardKey BoardKeyOf(int keyCode, int modifiers) {
  if (modifiers == wxMOD_NONE) {
    switch (keyCode) {
      case WXK_UP:
      case WXK_LEFT: return BoardKey::CURSOR_BACK;
      case WXK_RIGHT:
      case WXK_DOWN: return BoardKey::CURSOR_FORWARD;
      case WXK_SPACE: return BoardKey::SPACE;
      default: break;
    }
  }
  if (modifiers != wxMOD_NONE && modifiers != wxMOD_SHIFT)
    return BoardKey::NONE;
  // Letters come as upper-case codes, with Shift or without.
  switch (keyCode) {
    case 'B': return BoardKey::BLACK;
    case 'W': return BoardKey::WHITE;
    default: return BoardKey::NONE;
  }
}

BoardKey BoardKeyFor(int keyCode, int modifiers, ModeType mode, KeyFocus focus) {
  const BoardKey key = BoardKeyOf(keyCode, modifiers);
  if (focus == KeyFocus::BOARD)
    return key;
  const bool discKey = key == BoardKey::SPACE || key == BoardKey::BLACK || key == BoardKey::WHITE;
  return mode == SETUP_MODE && focus == KeyFocus::CONTROL && discKey ? key : BoardKey::NONE;
}

SquareAction DecideSquareAction(ModeType mode, bool previewShown) {
  switch (mode) {
    case GAME_MODE:
    case PRACTICE_MODE:
    case REPLAY_MODE: return previewShown ? SquareAction::END_PREVIEW : SquareAction::CHOOSE;
    case SETUP_MODE: return SquareAction::SET_PIECE;
    default: return SquareAction::IGNORE;
  }
}

bool MayPreview(ModeType mode, InterfaceStatus readiness) {
  if (readiness == ENGINE_WORKING && mode != PRACTICE_MODE)
    return false;
  return mode == GAME_MODE || mode == PRACTICE_MODE || mode == REPLAY_MODE;
}

bool MayGoToHistoryMove(ModeType mode, InterfaceStatus readiness) {
  const bool engineIdle = readiness != ENGINE_WORKING && readiness != BOOK_WORKING;
  return engineIdle && (mode == PRACTICE_MODE || mode == REPLAY_MODE);
}

bool MayUseEvaluatedMove(ModeType mode, InterfaceStatus readiness) {
  return mode == PRACTICE_MODE && readiness == WAITING_FOR_USER;
}

bool MayImportDatabaseGame(ModeType mode, InterfaceStatus readiness) {
  const bool engineIdle = readiness == WAITING_FOR_USER || readiness == READY;
  return engineIdle && (mode == GAME_MODE || mode == PRACTICE_MODE);
}

std::optional<OthelloMove> AutomaticForcedMove(const OthelloGame &game, ModeType mode,
                                               bool automaticForcedMoves, bool enabled) {
  if (!automaticForcedMoves || !enabled || mode != GAME_MODE)
    return std::nullopt;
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
