// The SGF reader: a validating recursive-descent parser for Othello games in the Smart Game Format.
#pragma once

#include <cstdio>
#include <string>

#include <wx/string.h>

#include "CellBoard.h"

class Language;

// How a file was judged; a higher status replaces a lower one.
enum SgfStatus { SGF_OK = 0, SGF_WARNING = 1, SGF_ERROR = 2 };

// Most moves of the main line that are recorded; later ones are dropped.
constexpr int SGF_MAX_MOVES = 60;

// Deepest nesting of game trees read; a deeper file is refused as corrupt rather than risking the
// stack on a crafted file.
constexpr int SGF_MAX_TREE_DEPTH = 1000;

// The reader's state. The caller sets file and language, calls parse_sgf_file and then reads
// status, message, board, side_to_move and moves.
struct SgfParser {
  int current = EOF;  // the character under examination; EOF at the end of the file
  long characters_read = 0;
  long line = 1;  // line and column of the current character, from 1
  long column = 1;
  bool main_line = true;  // moves are recorded while set
  int move_count = 0;
  CellBoard board{};              // the start position given by AB and AW
  int side_to_move = CELL_EMPTY;  // SIDE_BLACK or SIDE_WHITE from PL; CELL_EMPTY when not given
  std::string moves;              // the recorded main line as letter-digit pairs, such as f5d6
  int status = SGF_OK;
  int message_slot = -1;  // text slot of the kept message, -1 for none
  wxString message;       // the kept message in the parser's language
  int tree_depth = 0;     // game trees open around the current character
  std::FILE *file = nullptr;
  const Language *language = nullptr;
};

// Reads the whole file (which stays open) and returns the status. Only one message is kept: the
// first error, or the first warning when there is no error.
int parse_sgf_file(SgfParser &parser);
