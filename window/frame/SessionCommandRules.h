// What the Game, Tools and Help menus' commands decide beyond their update rules: when a take-back
// reaches the controller, what switching colours means, whether a symmetry carries evaluations
// along, the move-number question, the about text and the help page.
#pragma once

#include <optional>

#include <wx/string.h>

#include "model/ColorType.h"
#include "model/InterfaceStatus.h"
#include "model/ModeType.h"
#include "model/OthelloBoard.h"
#include "window/dialogs/UserQuestions.h"

class Language;
class OthelloGame;

// A take-back reaches the controller while the window is idle, and in a game or practice also
// while the engine thinks, which the controller then stops; never while a board is set up or the
// book works.
bool MayPassTakeBack(ModeType mode, InterfaceStatus readiness);

// The computer's role after "Switch colors": playing black becomes playing white and back; the
// other roles have no colour to switch.
std::optional<int> SwitchedComputerFunction(int functionId);

// The position in which moves were evaluated: the board and the side to move.
struct EvaluatedPosition {
  OthelloBoard board;
  ColorType side = BLACK_COLOR;
};

// Whether the evaluated moves the window keeps are those of the position shown, so that a symmetry
// carries them along and the option of evaluations on the board shows them again: only in
// practice, and in replay on the position evaluated there. A game shows its legal moves instead,
// a practice game that has ended or a replay stepped on shows no evaluations, and a session that
// has evaluated nothing yet (nothing given) shows what it draws itself.
bool EvaluationsOfShownPosition(ModeType mode, const std::optional<EvaluatedPosition> &evaluated,
                                const OthelloGame &shown);

// The number of moves to go to, from the start position (0).
NumberQuestion GotoMoveQuestion(const Language &language);

// The about box: the program's name and version as its heading, then its authors and licence.
struct AboutTexts {
  wxString heading;
  wxString details;
};
AboutTexts AboutBox(const Language &language, const wxString &authors);
constexpr const char *ABOUT_CAPTION = "Gvorna";

// The help page shipped in the program's home directory.
wxString HelpPagePath(const wxString &homeDirectory);
// The desktop's opener reports with this exit status that nothing on the system opens the page.
constexpr int NO_VIEWER_STATUS = 3;
