// The announcement at the end of a game: the result and, against the computer, its comment.
#pragma once

#include <wx/string.h>

#include "model/PlayerType.h"

class Language;
class OthelloBoard;
class OthelloClock;

// The result line ("Black wins 44 - 20.", the empty squares going to the winner; a side that ran
// out of time loses on time unless its opponent did as well), a blank line, and, unless both
// players are human, the computer's comment on its margin.
wxString GameOverText(const Language &language, const OthelloBoard &board,
                      const OthelloClock &clock, PlayerType black, PlayerType white);
