// The texts of the information panel.
#include "display/panels/InfoPanelTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "model/CellBoard.h"
#include "model/OthelloMoveList.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

wxString MoveWord(const Language &language, int count) {
  // Only exactly one takes the singular; zero reads as plural.
  return language.Text(count == 1 ? TXT_MOVE : TXT_MOVES);
}

wxString MoveText(const OthelloMoveList &moves, int index) {
  return wxString::FromUTF8(moves[index].GetMoveString());
}

// Reads the whole word as a number; false when it is not one.
bool ReadNumber(const std::string &word, double &value) {
  const char *begin = word.data();
  const char *end = begin + word.size();
  // from_chars rejects a leading plus, so it is skipped to let "+1.25" read.
  if (begin != end && *begin == '+')
    ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The word must be used up whole: "1.5x" fails.
  return error == std::errc() && stop == end;
}

}  // namespace

wxString DiscMoveText(const Language &language, int discs, int moves, bool showMoves) {
  wxString text = wxString::Format("%d ", discs) + language.Text(TXT_DISCS);
  if (showMoves)
    text += wxString::Format(", %d ", moves) + MoveWord(language, moves);
  return text;
}

std::array<wxString, 3> LevelTexts(const Language &language, int midgameDepth, int exactDepth,
                                   int wldDepth, bool timeDependent) {
  if (timeDependent) {
    const wxString &text = language.Text(TXT_PANEL_TIME_DEPENDENT);
    return {text, text, text};
  }
  // A depth of 0 gives an empty text; "%2d" pads to two places, so 8 becomes " 8" and the depths
  // line up. Only the midgame depth gets the move word.
  auto depth = [](int value) { return value == 0 ? wxString() : wxString::Format("%2d", value); };
  std::array<wxString, 3> texts = {depth(midgameDepth), depth(exactDepth), depth(wldDepth)};
  if (midgameDepth != 0)
    texts[0] += " " + MoveWord(language, midgameDepth);
  return texts;
}

HistoryRows MakeHistoryRows(const OthelloMoveList &moves, int played) {
  HistoryRows history;
  if (moves.Size() == 0)
    return history;
  int first = 0;
  // After white's lone first move the loop starts at index 1, pairing moves 2 and 3 in the next
  // row.
  if (moves[0].GetColor() == WHITE_COLOR) {
    // Alone in the white column of the first row.
    history.whiteFirst = true;
    history.rows.push_back(
        {{wxString::Format("           %2d. %2s", 1, MoveText(moves, 0)), 0 < played}});
    first = 1;
  }
  for (int k = first; k < moves.Size(); k += 2) {
    std::vector<HistoryWord> row = {
        {wxString::Format("  %2d. %2s ", k + 1, MoveText(moves, k)), k < played}};
    if (k + 1 < moves.Size())
      row.push_back(
          {wxString::Format("  %2d. %2s", k + 2, MoveText(moves, k + 1)), k + 1 < played});
    history.rows.push_back(std::move(row));
  }
  // The loop leaves currentRow at the last row whose first word is played, or at 0.
  for (int row = 0; row < static_cast<int>(history.rows.size()); ++row)
    if (history.rows[row][0].played)
      history.currentRow = row;
  return history;
}

int HistoryMoveNumber(int row, int block, bool whiteFirst) {
  if (!whiteFirst)
    return 2 * row + block + 1;
  // Row 0 holds move 1 alone. Row 1 block 0 is move 2 and block 1 is move 3. Without whiteFirst,
  // row 1 block 1 is move 4.
  return row == 0 ? 1 : 2 * row + block;
}

std::vector<EvaluationRow> MakeEvaluationRows(const OthelloMoveList &moves) {
  int deepest = 0;
  // A move is shallow only against the deepest search in the whole list, and book moves never are.
  for (int i = 0; i < moves.Size(); ++i)
    deepest = std::max(deepest, moves[i].GetEvalDepth());
  std::vector<EvaluationRow> rows;
  for (int i = 0; i < moves.Size(); ++i) {
    const OthelloMove &move = moves[i];
    rows.push_back({" " + MoveText(moves, i) + ": ",
                    wxString::FromUTF8(move.GetShortScoreString(false, false)),
                    move.GetEvalDepth() < deepest && !move.GetEvalInfo().book});
  }
  return rows;
}

wxString AnalysisLine(const wxString &move, const wxString &evaluation) {
  return " " + move + ": " + evaluation;
}

SquareType SquareOfMoveText(const wxString &move) {
  const std::string text = move.utf8_string();
  // Texts under two characters, or ones cell_of_square_text rejects with a negative cell, give a
  // default SquareType.
  const int cell = text.size() >= 2 ? cell_of_square_text(text[0], text[1]) : -1;
  return cell < 0 ? SquareType() : SquareType(cell);
}

wxString FirstWord(const wxString &text) {
  // An empty or all-blank text gives an empty word.
  const size_t start = text.find_first_not_of(' ');
  if (start == wxString::npos)
    return wxString();
  const size_t end = text.find(' ', start);
  return text.substr(start, end == wxString::npos ? wxString::npos : end - start);
}

wxString ShortSquareText(const wxString &score) {
  const wxString word = FirstWord(score);
  double value = 0;
  // A word without a point, or one that is not wholly a number, stays as it is.
  if (!word.Contains(".") || !ReadNumber(word.utf8_string(), value))
    return word;
  // Halves round away from zero; a small loss keeps its sign.
  if (value >= 0)
    return wxString::Format("%+.0f", std::floor(value + 0.5));
  if (value >= -0.495)
    return "-0";
  // -2.5 gives ceil(-3.0), "-3"; -2.4 gives ceil(-2.9), "-2".
  return wxString::Format("%+.0f", std::ceil(value - 0.5));
}
