// The texts of the database matches window around its list.
#include "display/windows/ThorMatchTexts.h"

#include <algorithm>

#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

constexpr double PERCENT = 100.0;
// Shares from this one up are written without decimals.
constexpr double WHOLE_SHARE = 0.1;
// The white average is the rest of the board: a black average of 40.5 shows "40.5 - 23.5".
constexpr int DISCS_ON_BOARD = 64;

// The slot's text is a format taking one floating number; callers pass only a total above 0.
wxString Percentage(const Language &language, TextSlot slot, int count, int total) {
  return wxString::Format(language.Text(slot), PERCENT * count / total);
}

// Gives, for instance, "d3:  62% (14)".
wxString NextMoveLabel(const wxString &name, double winRate, int frequency) {
  return wxString::Format("%s:  %.0f%% (%d)", name, PERCENT * winRate, frequency);
}

}  // namespace

MatchStatistics MatchStatisticsTexts(const Language &language, const ThorListing &listing) {
  const int n = listing.matchCount;
  MatchStatistics texts;
  // With no match only the count is filled; the other texts stay empty.
  if (n <= 0) {
    texts.count = language.Text(TXT_NO_MATCHING_GAMES);
    return texts;
  }
  texts.count =
      n == 1 ? language.Text(TXT_ONE_MATCH) : wxString::Format(language.Text(TXT_N_MATCHES), n);
  texts.blackWins = Percentage(language, TXT_BLACK_WIN_RATE, listing.blackWins, n);
  texts.draws = Percentage(language, TXT_DRAW_RATE, listing.draws, n);
  texts.whiteWins = Percentage(language, TXT_WHITE_WIN_RATE, listing.whiteWins, n);
  texts.average =
      wxString::Format("%.1f - %.1f", listing.blackAverage, DISCS_ON_BOARD - listing.blackAverage);
  return texts;
}

wxString MoreMatchesRow(const Language &language, int leftOut) {
  return wxString::Format(language.Text(TXT_MORE_MATCHING_GAMES), leftOut);
}

std::array<wxString, NEXT_MOVE_LABELS> NextMoveLabels(const Language &language,
                                                      const std::vector<NextMove> &moves) {
  std::array<wxString, NEXT_MOVE_LABELS> labels;
  const int k = static_cast<int>(moves.size());
  // Labels past the number of moves stay empty.
  for (int j = 0; j < NEXT_MOVE_LABELS && j < k; ++j)
    labels[j] = NextMoveLabel(SquareText(moves[j].square), moves[j].winRate, moves[j].frequency);
  // The sum weights each win rate by its frequency: moves of rate 0.5 in 10 games and 1.0 in 2
  // give 7 / 12, about 58%, over 12 games.
  if (k > NEXT_MOVE_LABELS) {
    // The last label sums up the moves from its own on.
    double points = 0;
    int games = 0;
    for (int j = NEXT_MOVE_LABELS - 1; j < k; ++j) {
      points += moves[j].winRate * moves[j].frequency;
      games += moves[j].frequency;
    }
    labels.back() = NextMoveLabel(language.Text(TXT_OTHER), points / games, games);
  }
  return labels;
}

// Each move's share of the matches; only the first note is marked.
std::vector<SquareNote> FrequencyNotes(const std::vector<NextMove> &moves, int matchCount) {
  std::vector<SquareNote> notes;
  for (const NextMove &move : moves)
    notes.push_back(
        {move.square, ShareText(static_cast<double>(move.frequency) / matchCount), notes.empty()});
  return notes;
}

// Every move tying the best win rate is marked, so several notes can be marked.
std::vector<SquareNote> WinRateNotes(const std::vector<NextMove> &moves) {
  double best = 0;
  for (const NextMove &move : moves)
    best = std::max(best, move.winRate);
  std::vector<SquareNote> notes;
  for (const NextMove &move : moves)
    notes.push_back(
        {move.square, wxString::Format("%.0f%%", PERCENT * move.winRate), move.winRate == best});
  return notes;
}

// A share of 0.25 shows "25%", one of 0.05 shows "5.0%".
wxString ShareText(double share) {
  return wxString::Format(share >= WHOLE_SHARE ? "%.0f%%" : "%.1f%%", PERCENT * share);
}
