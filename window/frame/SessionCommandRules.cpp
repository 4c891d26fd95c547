// What the Game, Tools and Help menus' commands decide beyond their update rules.
#include "window/frame/SessionCommandRules.h"

#include "model/OthelloGame.h"
#include "model/ProgramInfo.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"

namespace {

// Go to move: any count from the start position on; a count past the game's end goes to its end.
constexpr int LARGEST_MOVE_COUNT = 1000;

}  // namespace

bool MayPassTakeBack(ModeType mode, InterfaceStatus readiness) {
  if (mode == SETUP_MODE)
    return false;
  if (readiness == WAITING_FOR_USER || readiness == READY)
    return true;
  return readiness == ENGINE_WORKING && (mode == GAME_MODE || mode == PRACTICE_MODE);
}

std::optional<int> SwitchedComputerFunction(int functionId) {
  if (functionId == ID_FUNCTION_BLACK)
    return ID_FUNCTION_WHITE;
  if (functionId == ID_FUNCTION_WHITE)
    return ID_FUNCTION_BLACK;
  return std::nullopt;
}

bool EvaluationsOfShownPosition(ModeType mode, const std::optional<EvaluatedPosition> &evaluated,
                                const OthelloGame &shown) {
  if ((mode != PRACTICE_MODE && mode != REPLAY_MODE) || !evaluated)
    return false;
  return evaluated->board == shown.GetBoard() && evaluated->side == shown.GetAtMove();
}

NumberQuestion GotoMoveQuestion(const Language &language) {
  return {language.Text(TXT_ENTER_MOVE_NUMBER), language.Text(TXT_MOVE_NUMBER), 0, 0,
          LARGEST_MOVE_COUNT};
}

AboutTexts AboutBox(const Language &language, const wxString &authors) {
  return {PROGRAM_TITLE, authors + "\n\n" + language.Text(TXT_FREEWARE)};
}

wxString HelpPagePath(const wxString &homeDirectory) { return homeDirectory + "/Help/main.html"; }
