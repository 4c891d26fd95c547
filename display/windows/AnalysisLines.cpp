// The lines of the analysis window.
#include "display/windows/AnalysisLines.h"

#include "model/OthelloGame.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Longest verdict text and longest line, in characters; longer ones are cut.
constexpr size_t MOST_TEXT_CHARACTERS = 127;
constexpr size_t MOST_LINE_CHARACTERS = 511;
// Buffers of the principal variation in the verdict's continuation and in the search line.
constexpr int CONTINUATION_VARIATION_SIZE = 100;
constexpr int SEARCH_VARIATION_SIZE = 128;
// A solved score counts 128 per disc of difference, so 256 per disc of one side's count.
constexpr long long SCORE_PER_DISC_COUNT = 256;
// Move numbers are read no further than this.
constexpr int MOST_NUMBER = 100000;

wxString Variation(const OthelloMove &move, int size) {
  std::vector<char> buffer(size);
  move.GetPrincipalVariationString(buffer.data(), size);
  return wxString::FromUTF8(buffer.data());
}

bool IsSolved(const OthelloMove &move) {
  const int kind = move.GetEvalInfo().type;
  return kind == MoveEvaluationType::EXACT || kind == MoveEvaluationType::WLD;
}

bool IsExact(const OthelloMove &move) {
  return move.GetEvalInfo().type == MoveEvaluationType::EXACT;
}

int Sign(long long value) { return (value > 0) - (value < 0); }

// The first move after move n that is not a pass; 0 when there is none.
int NextPlayedMove(const OthelloGame &game, int n) {
  for (int k = n + 1; k <= game.GetNumberOfMoves(); ++k)
    if (!game.GetMove(k).IsPass())
      return k;
  return 0;
}

struct Verdict {
  wxString mark;
  wxString text;
};

// How the solved move n compares with the solved move k that follows it: both scores seen from
// the side that made move n.
Verdict CompareSolvedMoves(const Language &language, const OthelloGame &game, int n, int k) {
  const OthelloMove &move = game.GetMove(n);
  const OthelloMove &next = game.GetMove(k);
  const long long s1 = move.GetEvalInfo().score;
  long long s2 = next.GetEvalInfo().score;
  if (next.GetColor() != move.GetColor())
    s2 = -s2;
  const bool bothExact = IsExact(move) && IsExact(next);
  if (!bothExact && Sign(s1) == Sign(s2))
    return {wxString(), language.Text(TXT_WLD_CORRECT)};
  if (s1 == s2)
    return {wxString(), language.Text(TXT_CORRECT)};

  const wxString &side = language.Text(move.GetColor() == BLACK_COLOR ? TXT_BLACK : TXT_WHITE);
  Verdict verdict;
  if (s1 * s2 <= 0) {
    verdict.mark = "??";
    verdict.text = wxString::Format(
        language.Text(s2 == 0 ? TXT_PLAYS_DRAWING_MOVE : TXT_PLAYS_LOSING_MOVE), side);
  } else {
    verdict.mark = "?";
    const long long lost = (s1 - s2) / SCORE_PER_DISC_COUNT;
    verdict.text = wxString::Format(language.Text(lost == 1 ? TXT_LOSES_ONE_DISC : TXT_LOSES_DISCS),
                                    side, static_cast<int>(lost));
  }

  // The line the mover should have played, with its result.
  const wxString variation = Variation(move, CONTINUATION_VARIATION_SIZE);
  if (s1 == 0) {
    verdict.text += wxString::Format(", %d. %s %s.", n, variation, language.Text(TXT_DRAWS));
  } else {
    const wxString &outcome = language.Text(s1 > 0 ? TXT_WINS : TXT_LOSES);
    if (IsExact(move)) {
      const long long margin = s1 / SCORE_PER_DISC_COUNT;
      const int own = static_cast<int>(32 + margin);
      verdict.text += wxString::Format(", %d. %s %s %d-%d.", n, variation, outcome, own, 64 - own);
    } else {
      verdict.text += wxString::Format(", %d. %s %s.", n, variation, outcome);
    }
  }
  return verdict;
}

// The final result of a finished game, the side with more discs named first.
wxString FinalResult(const Language &language, const OthelloBoard &board) {
  const int black = board.GetNumberOfBlackDiscs();
  const int white = board.GetNumberOfWhiteDiscs();
  if (black > white)
    return wxString::Format(language.Text(TXT_BLACK_WINS), black, white);
  if (black == white)
    return language.Text(TXT_GAME_DRAWN);
  return wxString::Format(language.Text(TXT_WHITE_WINS), white, black);
}

// What the analysis said of move n when no verdict can be given yet.
wxString SearchLine(const Language &language, const OthelloGame &game, int n) {
  if (game.IsGameOver() && n == game.GetNumberOfMoves())
    return FinalResult(language, game.GetBoard());
  const OthelloMove &move = game.GetMove(n);
  return wxString::Format("%s: %s %s", language.Text(TXT_ANALYSIS_LABEL),
                          Variation(move, SEARCH_VARIATION_SIZE),
                          wxString::FromUTF8(move.GetScoreString(false, true)));
}

Verdict MoveVerdict(const Language &language, const OthelloGame &game, int n) {
  const OthelloMove &move = game.GetMove(n);
  if (move.IsPass())
    return {};
  if (IsSolved(move)) {
    const int k = NextPlayedMove(game, n);
    if (k != 0 && IsSolved(game.GetMove(k)))
      return CompareSolvedMoves(language, game, n, k);
  }
  return {wxString(), SearchLine(language, game, n)};
}

}  // namespace

wxString AnalysisLine(const Language &language, const OthelloGame &game, int n) {
  const OthelloMove &move = game.GetMove(n);
  const wxString moveText =
      move.IsPass() ? language.Text(TXT_PASS) : wxString::FromUTF8(move.GetMoveString());
  const Verdict verdict = MoveVerdict(language, game, n);
  const wxString line = wxString::Format(" %2d. %s%-2s %s", n, moveText, verdict.mark,
                                         verdict.text.Left(MOST_TEXT_CHARACTERS));
  return line.Left(MOST_LINE_CHARACTERS);
}

int MoveToRewriteAfter(const OthelloGame &game, int n) {
  if (n < 1 || n > game.GetNumberOfMoves() || game.GetMove(n).IsPass())
    return 0;
  for (int k = n - 1; k >= 1; --k)
    if (!game.GetMove(k).IsPass())
      return k;
  return 0;
}

int AnalysisLineNumber(const wxString &line) {
  int number = 0;
  size_t at = 0;
  while (at < line.length() && line[at] == ' ')
    ++at;
  for (; at < line.length() && line[at] >= '0' && line[at] <= '9' && number < MOST_NUMBER; ++at)
    number = 10 * number + (line[at] - '0');
  return number;
}

AnalysisLinePlace PlaceAnalysisLine(const std::vector<int> &rowNumbers, int n) {
  for (int row = 0; row < static_cast<int>(rowNumbers.size()); ++row) {
    if (rowNumbers[row] == n)
      return {AnalysisLinePlace::REPLACE, row};
    if (rowNumbers[row] > n)
      return {AnalysisLinePlace::INSERT, row};
  }
  return {AnalysisLinePlace::APPEND, static_cast<int>(rowNumbers.size())};
}
