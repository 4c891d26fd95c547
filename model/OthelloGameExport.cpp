// OthelloGame: export as an SGF file and as a plain-text report.
#include "OthelloGame.h"

#include <cstdio>
#include <string>

#include "ErrorReport.h"
#include "GameReport.h"
#include "ProgramInfo.h"
#include "storage/FileReplacement.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// "]" and "\" would end or break an SGF text value, so they are escaped with a backslash.
std::string sgf_escaped(const char *text) {
  // Example: "a]b\c" becomes "a\]b\\c".
  std::string escaped;
  for (const char *c = text; *c != '\0'; ++c) {
    if (*c == ']' || *c == '\\')
      escaped += '\\';
    escaped += *c;
  }
  return escaped;
}

// True when the text holds something besides white space, which SGF readers skip.
bool has_visible_text(const char *text) {
  // An empty text gives false, so no empty GC property is written.
  for (const char *c = text; *c != '\0'; ++c) {
    if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\v' && *c != '\f' && *c != '\r')
      return true;
  }
  return false;
}

void write_sgf_discs(std::FILE *file, const OthelloBoard &board, PieceType piece,
                     const char *property) {
  // The property name is written once, before the first disc; a piece with no discs writes nothing
  // rather than an empty property.
  bool any = false;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      if (board.GetPiece(SquareType(row, column)) != piece)
        continue;
      if (!any)
        std::fputs(property, file);
      any = true;
      // The column becomes a letter and the row a digit: row 4, column 5 gives "[e4]".
      std::fprintf(file, "[%c%d]", column + 'a' - 1, row);
    }
  }
  if (any)
    std::fputs("\n", file);
}

// The exact result that the engine found for the position after move n (counted from 1), written
// as black's disc difference; nothing when the following move carries no exact result.
void write_sgf_exact_score(std::FILE *file, const OthelloGame &game, int n) {
  const int count = game.GetNumberOfMoves();
  if (n >= count)
    return;
  int next = n + 1;
  // A pass after move n is skipped to the move after it: with n = 3, a pass at move 4 makes move 5
  // the one read, and a pass as the last move writes nothing.
  if (game.GetMove(next).IsPass()) {
    if (next >= count)
      return;
    ++next;
  }
  const OthelloMove &move = game.GetMove(next);
  const MoveEvaluationType evaluation = move.GetEvalInfo();
  if (evaluation.type != MoveEvaluationType::EXACT)
    return;
  // The stored score is divided by 128, which truncates toward zero, and is negated when white
  // made the move.
  const int score = evaluation.score / 128;
  std::fprintf(file, "V[%+d]", move.GetColor() == WHITE_COLOR ? -score : score);
}

}  // namespace

bool OthelloGame::ExportSgfGame(const char *path) const {
  // Output goes through the replacement: a null file returns false before anything is written, and
  // otherwise the result is Commit's.
  FileReplacement replacement(path);
  std::FILE *out = replacement.File();
  if (out == nullptr)
    return false;
  std::fputs("(;GM[2]FF[4]\nSZ[8]\n", out);
  write_sgf_discs(out, startBoard, BLACK_PIECE, "AB");
  write_sgf_discs(out, startBoard, WHITE_PIECE, "AW");
  std::fputs(startColor == WHITE_COLOR ? "PL[W]\n" : "PL[B]\n", out);
  std::fprintf(out, "AP[%s:%s]\n", PROGRAM_NAME, PROGRAM_VERSION);
  // A result is written only for a finished game: 40 black and 24 white discs give "RE[B+16]", and
  // equal counts give "RE[0]".
  if (IsGameOver()) {
    const int difference = board.GetNumberOfBlackDiscs() - board.GetNumberOfWhiteDiscs();
    if (difference > 0)
      std::fprintf(out, "RE[B+%d]\n", difference);
    else if (difference < 0)
      std::fprintf(out, "RE[W+%d]\n", -difference);
    else
      std::fputs("RE[0]\n", out);
  }
  if (has_visible_text(info))
    std::fprintf(out, "GC[%s]\n", sgf_escaped(info).c_str());
  for (int n = 1; n <= GetNumberOfMoves(); ++n) {
    const OthelloMove &move = GetMove(n);
    // A pass gets no node; the next move still carries its own colour letter.
    if (move.IsPass())
      continue;
    std::fprintf(out, ";%c[%s]", move.GetColor() == WHITE_COLOR ? 'W' : 'B',
                 move.GetMoveString().c_str());
    // The value for the position after move n is taken from the evaluation stored on the following
    // move.
    write_sgf_exact_score(out, *this, n);
    std::fputs("\n", out);
  }
  std::fputs(")\n", out);
  return replacement.Commit();
}

bool OthelloGame::ExportAsciiGame(const char *path) const {
  FileReplacement replacement(path);
  std::FILE *out = replacement.File();
  if (out == nullptr)
    return false;
  const Language &language = CurrentLanguage();
  // Each text is fetched from the current language as UTF-8.
  const auto text = [&language](int slot) { return language.Text(slot).utf8_string(); };

  std::fprintf(out, "%s %s\n", text(TXT_PAGE_GENERATED_BY).c_str(), PROGRAM_TITLE);
  std::fprintf(out, "%s: %s\n", text(TXT_PAGE_DATE).c_str(), current_date_text().c_str());
  if (info[0] != '\0')
    std::fprintf(out, "%s:\n%s\n\n", text(TXT_PAGE_GAME_INFORMATION).c_str(), info);
  else
    std::fputs("\n", out);

  std::fprintf(out, "%s:\n", text(TXT_PAGE_MOVE_SEQUENCE).c_str());
  // The moves run together with no separator, and passes are left out.
  for (int n = 1; n <= GetNumberOfMoves(); ++n) {
    if (!GetMove(n).IsPass())
      std::fputs(GetMove(n).GetMoveString().c_str(), out);
  }
  std::fputs("\n\n", out);
  write_diagram_block(out, *this, text(TXT_PAGE_FIRST_MOVE));

  std::fputs(text(TXT_HISTORY_HEADER).c_str(), out);
  std::fputs("\n", out);
  const std::string bookWord = text(TXT_BOOK);
  for (int i = 0; i < GetNumberOfMoves(); ++i) {
    const MoveReportEntry entry = describe_move(*this, i, bookWord);
    std::fprintf(out, " %2d: %-2s %-6s  %-8s %-6s ", i + 1, entry.move.c_str(),
                 entry.nextEvaluation.c_str(), entry.analysis.c_str(), entry.ownEvaluation.c_str());
    // Depth column: blank below 1, the book word for a book move, and otherwise the depth
    // right-aligned in four places.
    const int depth = GetMove(i + 1).GetEvalDepth();
    if (depth < 1)
      std::fputs("     ", out);
    else if (entry.book)
      std::fprintf(out, "%s ", bookWord.c_str());
    else
      std::fprintf(out, "%4d ", depth);
    // Two moves per line: a newline follows each second move, the one with an odd index.
    if (i % 2 == 1)
      std::fputs("\n", out);
  }
  // An odd count leaves the last line open, so it is closed here and followed by a blank line.
  if (GetNumberOfMoves() % 2 == 1)
    std::fputs("\n\n", out);
  std::fprintf(out, "\n%s: %s.\n", text(TXT_CREDIT_LABEL).c_str(), PROGRAM_AUTHORS);
  return replacement.Commit();
}
