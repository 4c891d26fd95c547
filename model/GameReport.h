// The parts of a game report that the text and HTML exports share: the numbered diagram of the
// start position and the columns of the move history.
#pragma once

#include <cstdio>
#include <string>

class OthelloGame;

// The first-move line, the start position with the non-pass moves numbered on their squares, and
// the final disc counts, as plain text with "##" for black and "()" for white.
void write_diagram_block(std::FILE *file, const OthelloGame &game,
                         const std::string &firstMoveLabel);

// One entry of the move history, as the text and HTML exports show it.
struct MoveReportEntry {
  std::string nextEvaluation;  // the next move's evaluation, seen from this move's side
  std::string move;            // "f5", or "--" for a pass
  std::string analysis;        // the move's principal variation: 12 characters, blanks removed
  std::string ownEvaluation;   // the move's own evaluation
  bool book = false;           // the next evaluation came from the opening book
};

// Entry index (counted from 0) of the game's moves; bookWord is the language's word that marks an
// evaluation from the book.
MoveReportEntry describe_move(const OthelloGame &game, int index, const std::string &bookWord);

// The current local time in the runtime library's ctime form, which ends in a newline.
std::string current_date_text();
