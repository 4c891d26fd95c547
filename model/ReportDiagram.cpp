// Reading the text report's numbered start diagram back: a strict reader of the lines the export
// writes, so that no other text is taken for one.
#include "ReportDiagram.h"

#include <algorithm>

#include <string>

namespace {

std::string_view trimmed_end(std::string_view line) {
  // Stripping spaces, tabs and line ends lets a line read with "\r\n" or trailing blanks match the
  // constants exactly.
  while (!line.empty() &&
         (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' || line.back() == '\n'))
    line.remove_suffix(1);
  return line;
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A move number as the report writes it ("%2d"), or 0.
int move_number(std::string_view cell) {
  const char tens = cell[0];
  const char ones = cell[1];
  // " 7" gives 7 and "12" gives 12. "07" gives 0, because a tens digit of zero is refused, and
  // "61" gives 0 because it is above DIAGRAM_MOST_MOVES.
  if (ones < '0' || ones > '9' || (tens != ' ' && (tens < '1' || tens > '9')))
    return 0;
  const int number = (tens == ' ' ? 0 : 10 * (tens - '0')) + (ones - '0');
  return number <= DIAGRAM_MOST_MOVES ? number : 0;
}

}  // namespace

void ReportDiagramReader::Line(std::string_view line) {
  line = trimmed_end(line);
  switch (state) {
    case State::Seeking:
      // Each column line starts a fresh attempt and drops whatever an earlier, broken one read.
      if (line == DIAGRAM_COLUMNS) {
        state = State::Rows;
        firstSide = sideBefore;
        rowsRead = 0;
        numbers = 0;
        std::fill(numberedCells.begin(), numberedCells.end(), 0);
        cells = EmptyCellBoard();
      } else if (!line.empty()) {
        // Every non-empty line updates the side, so only the last one before the column line
        // counts.
        sideBefore = ends_with(line, DIAGRAM_WHITE) ? SIDE_WHITE : SIDE_BLACK;
      }
      return;
    case State::Rows:
      // A row that does not fit sends the reader back to seeking, and the side goes back to black,
      // so the first-move line must come again.
      if (!ReadRow(line, rowsRead + 1)) {
        state = State::Seeking;
        sideBefore = SIDE_BLACK;
        return;
      }
      if (++rowsRead == 8)
        state = State::Closing;
      return;
    case State::Closing:
      // Anything but a second column line discards the eight rows.
      state = line == DIAGRAM_COLUMNS ? State::Found : State::Seeking;
      sideBefore = SIDE_BLACK;
      return;
    // After a diagram is found, every later line is ignored, so the first whole diagram wins.
    case State::Found: return;
  }
}

bool ReportDiagramReader::ReadRow(std::string_view line, int row) {
  // "1 |##|()| 7|  |..|  | 1": the row, eight cells of two characters between bars, the row.
  const std::string label(1, static_cast<char>('0' + row));
  // 29 characters: the label and a space, eight "|xx" fields, then "| " and the label; row 3 must
  // start "3 " and end "| 3".
  if (line.size() != 2 + 8 * 3 + 3 || line.substr(0, 2) != label + " " ||
      line.substr(line.size() - 3) != "| " + label)
    return false;
  for (int column = 1; column <= 8; ++column) {
    const std::string_view field = line.substr(2 + 3 * (column - 1), 3);
    if (field[0] != '|')
      return false;
    const std::string_view cell = field.substr(1);
    // Row 3, column D gives cell 34.
    const int at = 10 * row + column;
    if (cell == DIAGRAM_BLACK) {
      cells[at] = CELL_BLACK;
    } else if (cell == DIAGRAM_WHITE) {
      cells[at] = CELL_WHITE;
    } else if (cell != "  ") {
      const int number = move_number(cell);
      // A number that appears a second time rejects the row.
      if (number == 0 || numberedCells[number - 1] != 0)
        return false;
      numberedCells[number - 1] = at;
      ++numbers;
    }
  }
  return true;
}

bool ReportDiagramReader::Game(DiagramGame &game) const {
  if (state != State::Found)
    return false;
  // The numbers must run from 1 without a gap.
  if (!std::all_of(numberedCells.begin(), numberedCells.begin() + numbers,
                   [](int cell) { return cell != 0; }))
    return false;
  game.start = cells;
  game.side = firstSide;
  game.squares.assign(numberedCells.begin(), numberedCells.begin() + numbers);
  return true;
}
