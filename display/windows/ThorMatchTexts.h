// The texts of the database matches window around its list: the number of matches and their
// results, the most frequent next moves, and the frequencies or win rates written on the board.
#pragma once

#include <array>
#include <vector>

#include <wx/string.h>

#include "model/ThorMatches.h"

class Language;

// The statistics labels; all but the count empty without matches.
struct MatchStatistics {
  wxString count;
  wxString blackWins;
  wxString draws;
  wxString whiteWins;
  wxString average;
};

MatchStatistics MatchStatisticsTexts(const Language &language, const ThorListing &listing);

// The row after the listed games that counts the matches left out.
wxString MoreMatchesRow(const Language &language, int leftOut);

// The five next-move labels: the most frequent moves with their win rates and frequencies, the
// fifth summing up every move from the fifth on when there are six or more; empty labels where
// there are fewer moves.
constexpr int NEXT_MOVE_LABELS = 5;
std::array<wxString, NEXT_MOVE_LABELS> NextMoveLabels(const Language &language,
                                                      const std::vector<NextMove> &moves);

// A text written on a square of the board.
struct SquareNote {
  int square;
  wxString text;
  bool highlight;
};

// Each next move's share of the matches; the most frequent (the first in board order among
// equals) highlighted.
std::vector<SquareNote> FrequencyNotes(const std::vector<NextMove> &moves, int matchCount);
// Each next move's win rate; every move with the best win rate highlighted.
std::vector<SquareNote> WinRateNotes(const std::vector<NextMove> &moves);

// A share as a percentage: whole from a tenth up ("15%"), with one decimal below ("8.3%").
wxString ShareText(double share);
