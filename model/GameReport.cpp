// The numbered start diagram and the move-history columns of the text and HTML exports.
#include "GameReport.h"

#include <ctime>

#include "OthelloGame.h"

namespace {

// The line above and below the eight rows, and a black and a white disc of the start position.
constexpr char DIAGRAM_COLUMNS[] = "   A  B  C  D  E  F  G  H";
// Both disc marks are two characters wide, like the "%2d" of the move numbers, so the columns line
// up.
constexpr char DIAGRAM_BLACK[] = "##";
constexpr char DIAGRAM_WHITE[] = "()";

// The marks are negative so they cannot clash with move numbers, which start at 1; 0 marks an
// empty square.
constexpr int BLACK_MARK = -1;
constexpr int WHITE_MARK = -2;
// The variation buffer holds this many characters plus its terminator.
constexpr int ANALYSIS_LENGTH = 12;

// Cuts an evaluation text from the character before the book word on; true when it was cut.
bool cut_before_book(std::string &evaluation, const std::string &bookWord) {
  // An empty book word never matches.
  const std::size_t at = bookWord.empty() ? std::string::npos : evaluation.find(bookWord);
  if (at == std::string::npos)
    return false;
  // Erases from the blank before the word to the end. For example, "+4 book" with the word at 3 is
  // cut from 2 to give "+4"; a word at 0 empties the text.
  evaluation.erase(at > 0 ? at - 1 : 0);
  return true;
}

std::string analysis_of(const OthelloMove &move) {
  char variation[ANALYSIS_LENGTH + 1];
  move.GetPrincipalVariationString(variation, sizeof variation);
  std::string analysis;
  for (const char *c = variation; *c != '\0'; ++c) {
    if (*c != ' ')
      analysis += *c;
  }
  return analysis;
}

}  // namespace

void write_diagram_block(std::FILE *file, const OthelloGame &game,
                         const std::string &firstMoveLabel) {
  const bool blackFirst = game.GetStartColor() == BLACK_COLOR;
  std::fprintf(file, "%s: %s\n\n", firstMoveLabel.c_str(),
               blackFirst ? DIAGRAM_BLACK : DIAGRAM_WHITE);

  // Indexed like the board's cells, 10 * row + column, so the ring entries stay unused.
  int marks[100] = {};
  const OthelloBoard &start = game.GetStartBoard();
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const PieceType piece = start.GetPiece(SquareType(row, column));
      marks[10 * row + column] = piece == BLACK_PIECE   ? BLACK_MARK
                                 : piece == WHITE_PIECE ? WHITE_MARK
                                                        : 0;
    }
  }
  // Only non-pass moves take a number, so a pass does not use one up.
  int number = 0;
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    const OthelloMove &move = game.GetMove(n);
    if (!move.IsPass())
      marks[10 * move.GetSquare().row + move.GetSquare().column] = ++number;
  }

  std::fprintf(file, "%s\n", DIAGRAM_COLUMNS);
  for (int row = 1; row <= 8; ++row) {
    std::fprintf(file, "%d ", row);
    for (int column = 1; column <= 8; ++column) {
      const int mark = marks[10 * row + column];
      if (mark == BLACK_MARK)
        std::fprintf(file, "|%s", DIAGRAM_BLACK);
      else if (mark == WHITE_MARK)
        std::fprintf(file, "|%s", DIAGRAM_WHITE);
      else if (mark > 0)
        std::fprintf(file, "|%2d", mark);
      else
        std::fputs("|  ", file);
    }
    std::fprintf(file, "| %d\n", row);
  }
  std::fprintf(file, "%s\n\n", DIAGRAM_COLUMNS);

  // The counts come from the game's current board, not from the start position.
  const OthelloBoard &board = game.GetBoard();
  std::fprintf(file, "##:() - %d:%d\n\n", board.GetNumberOfBlackDiscs(),
               board.GetNumberOfWhiteDiscs());
}

MoveReportEntry describe_move(const OthelloGame &game, int index, const std::string &bookWord) {
  const int count = game.GetNumberOfMoves();
  // GetMove counts from 1, so entry index i is move i + 1.
  const OthelloMove &move = game.GetMove(index + 1);
  MoveReportEntry entry;
  // The next evaluation comes from the following move. When that move is a pass, it comes from the
  // move after, taken from the other side. For example, with 10 moves and index 7, move 9 is read,
  // and if it passes, move 10. With index 8, a passing move 10 leaves the evaluation empty.
  if (index < count - 1) {
    const OthelloMove &next = game.GetMove(index + 2);
    if (!next.IsPass())
      entry.nextEvaluation = next.GetShortScoreString(true, false);
    else if (index < count - 2)
      entry.nextEvaluation = game.GetMove(index + 3).GetShortScoreString(false, false);
  }
  // The book flag is set when the next evaluation held the book word, and that evaluation keeps
  // only the part before it.
  entry.book = cut_before_book(entry.nextEvaluation, bookWord);
  entry.move = move.GetMoveString();
  // A pass keeps no next evaluation and no analysis.
  if (move.IsPass())
    entry.nextEvaluation.clear();
  else
    entry.analysis = analysis_of(move);
  entry.ownEvaluation = move.GetShortScoreString(false, false);
  cut_before_book(entry.ownEvaluation, bookWord);
  // When the variation starts with this move's own square, the own evaluation is replaced by the
  // next one. A pass's "--" never matches its empty analysis.
  if (entry.move.compare(0, 2, entry.analysis, 0, 2) == 0)
    entry.ownEvaluation = entry.nextEvaluation;
  return entry;
}

std::string current_date_text() {
  const std::time_t now = std::time(nullptr);
  // ctime returns a shared static buffer, which is copied into the string straight away.
  return std::ctime(&now);
}
