// The evaluation of a move as a short or long text ("+3.50 discs", "Win by 37-27", "+8 @ 95%").
#pragma once

#include <string>

#include "eval_info.h"

// The text of record, its score within the board's range (a midgame record of a finished game or
// of a book's solved result reads "Win" or "Loss"); short_form nonzero gives the compact form. At
// most 31 characters.
std::string produce_eval_text(EvaluationType record, int short_form);
