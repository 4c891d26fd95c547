// A game transcript: an 8 x 8 grid in which each square holds the number of the move played
// there. The check that turns it into a move string, and the handling of digits typed into a
// square, both without a display.
#pragma once

#include <array>
#include <string>

#include <wx/string.h>

class Language;

// Squares of the grid in reading order: row 1 from column A to H, then row 2, and so on.
constexpr int transcript_squares = 64;
// Bytes a transcript's game takes as text: 60 letter-digit pairs and a terminating zero.
constexpr int transcript_move_text_size = 121;

constexpr int SquareRow(int square) { return square / 8; }
constexpr int SquareColumn(int square) { return square % 8; }
// D4, E4, D5 and E5 hold the start position and take no number.
constexpr bool IsCentreSquare(int square) {
  return (SquareRow(square) == 3 || SquareRow(square) == 4) &&
         (SquareColumn(square) == 3 || SquareColumn(square) == 4);
}

// The square after this one in typing order: the next column, over the centre squares in rows
// 4 and 5, then column A of the next row; from H8 back to A1.
int NextTranscriptSquare(int square);

// The texts of the squares in reading order; those of the centre squares are ignored.
using TranscriptTexts = std::array<wxString, transcript_squares>;

struct TranscriptVerdict {
  bool valid = false;
  // Why the transcript is not a game, in the language given; empty when it is valid.
  wxString problem;
  // The game as lower-case letter-digit pairs, such as f5d6c3; empty unless valid.
  std::string moves;
};

// Reads every square (blanks around a number ignored), then checks that the numbers are 1 to 60,
// distinct and without gaps, and that the moves they give replay as a legal game from the start
// position, passes found by the replay. The first problem found is reported.
TranscriptVerdict CheckTranscript(const TranscriptTexts &squares, const Language &language);

// What a square shows after the user typed into it: only its digits, the last two of them once
// there are more than two (as a number, so 105 gives 5); complete when it is a two-character move
// number 1 to 60, so that typing moves on to the next square. Feeding the result in again gives
// the same result.
struct SquareEntry {
  wxString text;
  bool complete = false;
};
SquareEntry ReduceSquareEntry(const wxString &typed);
