// The texts of the information panel: disc and move counts, the move history, the evaluation
// list, the search level, the analysis lines and the short scores written on the squares.
#pragma once

#include <array>
#include <vector>

#include <wx/string.h>

#include "model/SquareType.h"

class Language;
class OthelloMoveList;

// A count field: "12 discs, 3 moves", or "12 discs" alone. The disc word is always the plural.
wxString DiscMoveText(const Language &language, int discs, int moves, bool showMoves);

// The three level values (midgame, exact, win/loss): depths, "Time dependent" for a level that
// follows the clock, nothing for a depth of 0.
std::array<wxString, 3> LevelTexts(const Language &language, int midgameDepth, int exactDepth,
                                   int wldDepth, bool timeDependent);

// One move of the history: its text, and whether it was played before the position shown (the
// other moves are a branch).
struct HistoryWord {
  wxString text;
  bool played;
};

// The history in rows of two moves, black's and white's; a game that white began has that move
// alone in the first row.
struct HistoryRows {
  std::vector<std::vector<HistoryWord>> rows;
  // The last row that begins with a played move; 0 when none does.
  int currentRow = 0;
  bool whiteFirst = false;
};

// The rows of the moves, the first `played` of them played.
HistoryRows MakeHistoryRows(const OthelloMoveList &moves, int played);

// The number of moves up to and including the word clicked in the history (block 0 the first
// word of the row, 1 the second).
int HistoryMoveNumber(int row, int block, bool whiteFirst);

// One row of the evaluation list: the move, its short score, and whether the search looked less
// deep at it than at the deepest move (not from the opening book).
struct EvaluationRow {
  wxString move;
  wxString score;
  bool shallow;
};

std::vector<EvaluationRow> MakeEvaluationRows(const OthelloMoveList &moves);

// A line of the played-move and preferred-move lists: " f5: +1.25".
wxString AnalysisLine(const wxString &move, const wxString &evaluation);

// The square a move text such as "f5" names; the pass square when it names none.
SquareType SquareOfMoveText(const wxString &move);

// The first word of a text, without the blanks before it.
wxString FirstWord(const wxString &text);

// What a square shows of a score: the first word, a number with a point rounded to a whole one
// ("+1.50" gives "+2", "-0.40" gives "-0", "-2.50" gives "-3"), any other word unchanged.
wxString ShortSquareText(const wxString &score);
