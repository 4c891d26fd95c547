// The lines of the analysis window: one per analysed move, with the engine's verdict on it, kept
// in move order.
#pragma once

#include <vector>

#include <wx/string.h>

class Language;
class OthelloGame;

// The line of move n (counted from 1) of the game: its number, the move, a mark for a mistake
// ("?" or "??") and the verdict, the search line or the final result.
wxString AnalysisLine(const Language &language, const OthelloGame &game, int n);

// The move whose line must be written again once move n is analysed, because its verdict compares
// it with move n: the nearest earlier move that is not a pass; 0 when move n is a pass itself or
// no such move exists.
int MoveToRewriteAfter(const OthelloGame &game, int n);

// The move number a line begins with; 0 for a text that begins with none.
int AnalysisLineNumber(const wxString &line);

// Where the line of move n goes in a list whose rows hold the given move numbers, in move order:
// over the row of the same number, before the first row of a higher number, or after all rows.
struct AnalysisLinePlace {
  enum Kind { REPLACE, INSERT, APPEND };
  Kind kind;
  int row;
};
AnalysisLinePlace PlaceAnalysisLine(const std::vector<int> &rowNumbers, int n);
