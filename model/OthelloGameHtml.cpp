// OthelloGame: export as an HTML page, with the replay applet or with one board picture per
// position. Every text that comes from the game or a language is escaped for where it stands.
#include "OthelloGame.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "DisplayServices.h"
#include "ErrorReport.h"
#include "GameReport.h"
#include "HtmlText.h"
#include "ProgramGlobals.h"
#include "ProgramInfo.h"
#include "storage/FileReplacement.h"
#include "storage/RegularFile.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// The same name goes into the applet tag's archive attribute and is the file name copied beside
// the page, so the page finds the file it names.
constexpr const char *APPLET_ARCHIVE = "Trelvane.jar";

// The text is returned raw, as UTF-8; each caller escapes it for the place it is written (HTML
// body, attribute or JavaScript string).
std::string text_of(int slot) { return CurrentLanguage().Text(slot).utf8_string(); }

// The 100 cells of the start board for the applet: '#' black, 'O' white, '-' anything else.
std::string applet_board(const OthelloBoard &start) {
  // The cells form a 10 by 10 grid indexed 10*row+column, so squares fill indexes 11 to 88 and the
  // border cells stay '-'; for example row 2, column 3 lands at index 23.
  std::string cells(100, '-');
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const PieceType piece = start.GetPiece(SquareType(row, column));
      if (piece != EMPTY_PIECE)
        cells[10 * row + column] = piece == BLACK_PIECE ? '#' : 'O';
    }
  }
  return cells;
}

// The 64 squares for disp_board: b and w discs, B and W the disc of the last move, e empty.
std::string picture_board(const OthelloBoard &board, SquareType lastMove) {
  // Squares are appended row by row, so row r, column c sits at index 8*(r-1)+(c-1), which is the
  // index disp_board's charAt(8*row + col - 9) reads; row 1, column 1 is index 0.
  std::string squares;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const PieceType piece = board.GetPiece(SquareType(row, column));
      // Only the square equal to lastMove gets the capital letter; every other disc gets the
      // lower-case one.
      const bool last = lastMove == SquareType(row, column);
      if (piece == BLACK_PIECE)
        squares += last ? 'B' : 'b';
      else if (piece == WHITE_PIECE)
        squares += last ? 'W' : 'w';
      else
        squares += 'e';
    }
  }
  return squares;
}

// Puts the program's applet archive from the home directory beside the page, whole or not at all.
// A file already there is kept, unless it is the program's archive cut short, as a full disk leaves
// it (empty, or the first part of it): with that one the page would not run.
void copy_applet_archive(const char *pagePath, ExportFaults &faults) {
  const std::string source =
      (std::filesystem::path(globalHomeDirectory.utf8_string()) / APPLET_ARCHIVE).string();
  const std::string target =
      (std::filesystem::path(pagePath).parent_path() / APPLET_ARCHIVE).string();
  std::string archive;
  // Without a readable source nothing is copied and the source path is recorded as the fault; the
  // caller still writes and commits the page.
  if (!ReadRegularFile(source, archive)) {
    faults.push_back({TXT_CANNOT_OPEN_FOR_READING, source});
    return;
  }
  std::error_code error;
  // The error_code overload does not throw; when the check fails it returns false, and the copy is
  // attempted as if no file were there.
  if (std::filesystem::exists(target, error)) {
    std::string present;
    // A present file counts as cut short only if it is readable, strictly shorter and a prefix of
    // the archive; an empty file qualifies because every string starts with "". An equal,
    // different or unreadable file leaves cutShort false and is kept.
    const bool cutShort = ReadRegularFile(target, present) && present.size() < archive.size() &&
                          archive.starts_with(present);
    if (!cutShort)
      return;
  }
  // On failure the target path, not the source, is recorded.
  if (!ReplaceFile(target, archive))
    faults.push_back({TXT_CANNOT_OPEN_FOR_WRITING, target});
}

// Puts the page in place; a page that cannot be is a fault of the export.
bool commit_page(FileReplacement &replacement, const char *path, ExportFaults &faults) {
  // The page reaches the path only through Commit; on any earlier return the replacement is never
  // committed.
  if (replacement.Commit())
    return true;
  faults.push_back({TXT_CANNOT_OPEN_FOR_WRITING, path});
  return false;
}

// The largest square size from 8 up whose whole board picture fits in the picture size.
int picture_square_size(HtmlBoardPictures &pictures, int pictureSize) {
  // The loop tries sizes upward from 9 and stops at the first size that is too big, returning the
  // one before it, so the result is never below 8. For example, if 12 fits and 13 does not, the
  // result is 12. The pictures are left set to the failing size, so the caller must set the result
  // again.
  int size = 9;
  for (;; ++size) {
    pictures.SetSquareSize(size);
    if (pictures.GetBoardSize() > pictureSize || size > pictureSize)
      break;
  }
  return size - 1;
}

// Writes the JavaScript function disp_board, which turns a 64-letter string from picture_board
// into one table cell of images: the north strip, then for each row its west image, eight square
// images and its east image, then the south strip.
void write_js_board_function(std::FILE *out, const HtmlBoardPictures &p) {
  // Each file name becomes a quoted JavaScript string literal, escaped by html_in_js_string, so
  // the generated code treats it as a string value.
  const auto name = [](const std::string &file) {
    std::string quoted(1, '"');
    quoted += html_in_js_string(file);
    quoted += '"';
    return quoted;
  };
  std::fputs("function disp_board( board ) {\n", out);
  // Two eight-entry arrays are written, west then east, one file name per row, separated by
  // commas.
  for (const bool west : {true, false}) {
    std::fputs(west ? "  var west = new Array( " : "  var east = new Array( ", out);
    for (int row = 1; row <= 8; ++row) {
      const std::string file = west ? p.GetWestFileName(row) : p.GetEastFileName(row);
      std::fprintf(out, "%s%s", row > 1 ? "," : "", name(file).c_str());
    }
    std::fputs(");\n", out);
  }
  // The %s receives the quoted north picture name.
  std::fprintf(out,
               "  var row;\n"
               "  var col;\n"
               "  var buffer = \"<TD COLSPAN=7>\";\n"
               "  buffer += \"<IMG SRC=\";\n"
               "  buffer += %s;\n"
               "  buffer += \" ALT=\\\"\\\"><BR>\";\n"
               "  for ( row = 1; row <= 8; row++ ) {\n"
               "    buffer +=\"<IMG SRC=\";\n"
               "    buffer += west[row - 1];\n"
               "    buffer += \" ALT=\\\"\\\">\";\n"
               "    for ( col = 1; col <= 8; col++ ) {\n"
               "      var letter = board.charAt( 8*row + col - 9 );\n"
               "      buffer += \"<IMG SRC=\";\n",
               name(p.GetNorthFileName()).c_str());
  // The branches are written in this order into one if/else chain; the final plain else gives the
  // empty-square picture for 'e' and for any other letter.
  const struct {
    const char *test;
    std::string file;
  } branches[] = {
      {"      if ( letter == \"b\" ) {\n", p.GetBlackFileName()},
      {"      else if ( letter == \"B\" ) {\n", p.GetBlackLastFileName()},
      {"      else if ( letter == \"w\" ) {\n", p.GetWhiteFileName()},
      {"      else if ( letter == \"W\" ) {\n", p.GetWhiteLastFileName()},
      {"      else {\n", p.GetEmptyFileName()},
  };
  for (const auto &branch : branches)
    std::fprintf(out, "%s        buffer += %s;\n      }\n", branch.test, name(branch.file).c_str());
  // flush_img writes the accumulated img row, then resets img to "<TR>" for the next row; img is
  // the global that WriteHtmlHead declares.
  std::fprintf(out,
               "      buffer += \" ALT=\\\"\\\">\";\n"
               "    }\n"
               "    buffer +=\"<IMG SRC=\";\n"
               "    buffer += east[row - 1];\n"
               "    buffer += \" ALT=\\\"\\\"><BR>\";\n"
               "  }\n"
               "  buffer += \"<IMG SRC=\";\n"
               "  buffer += %s;\n"
               "  buffer += \" ALT=\\\"\\\"><BR>\";\n"
               "  buffer += \"</TD>\";\n"
               "  return buffer;\n"
               "}\n"
               "\n"
               "function flush_img() {\n"
               "  document.writeln( img + \"</TR>\" );\n"
               "  img = \"<TR>\";\n"
               "}\n"
               "\n",
               name(p.GetSouthFileName()).c_str());
}

// Besides defining disp_eval, flush_data and empty_row, this text closes the head's script and
// opens the body, so WriteHtmlHead must write it after any disp_board function.
constexpr const char *js_eval_functions =
    "function disp_eval( num, move1, eval1, move2, eval2, depth ) {\n"
    "  var buffer = \"<TD ALIGN=RIGHT><STRONG>\";\n"
    "  buffer += num;\n"
    "  buffer += \".</STRONG></TD>\";\n"
    "  buffer += \"<TD ALIGN=CENTER><TT>\";\n"
    "  buffer += move1;\n"
    "  buffer += \"</TT></TD>\";\n"
    "  buffer += \"<TD NOWRAP><TT>\";\n"
    "  buffer += eval1;\n"
    "  buffer += \"</TT></TD>\";\n"
    "  buffer += \"<TD ALIGN=LEFT><TT>\";\n"
    "  buffer += move2;\n"
    "  buffer += \"</TT></TD>\";\n"
    "  buffer += \"<TD NOWRAP><TT>\";\n"
    "  buffer += eval2;\n"
    "  buffer += \"</TT></TD>\";\n"
    "  buffer += \"<TD ALIGN=RIGHT>\";\n"
    "  buffer += depth;\n"
    "  buffer += \"</TD>\";\n"
    "  return buffer;\n"
    "}\n"
    "\n"
    "function flush_data() {\n"
    "  document.writeln( data + \"</TR>\" );\n"
    "  data = \"<TR>\";\n"
    "}\n"
    "\n"
    "function empty_row() {\n"
    "  document.writeln( \"<TR></TR> \" );\n"
    "}\n"
    "\n"
    "// hide end -->\n"
    "</SCRIPT>\n"
    "\n"
    "<BODY BGCOLOR=\"#FFFFCC\">\n";

}  // namespace

bool OthelloGame::ExportHtmlGame(const char *path, const char *pictureDirectory, bool applet,
                                 int pictureSize, ExportFaults *faults) const {
  // With no fault list given, faults are gathered into this local list and dropped.
  ExportFaults ignored;
  ExportFaults &reported = faults != nullptr ? *faults : ignored;
  return applet ? ExportHtmlGameJava(path, reported)
                : ExportHtmlGameNoJava(path, pictureDirectory, pictureSize, reported);
}

bool OthelloGame::ExportHtmlGameNoJava(const char *path, const char *pictureDirectory,
                                       int pictureSize, ExportFaults &faults) const {
  // A missing picture service is reported like an unwritable page, before anything is drawn.
  const std::unique_ptr<HtmlBoardPictures> boardPictures =
      InstalledDisplayServices().htmlBoardPictures();
  FileReplacement replacement(path);
  std::FILE *out = replacement.File();
  if (boardPictures == nullptr || out == nullptr) {
    faults.push_back({TXT_CANNOT_OPEN_FOR_WRITING, path});
    return false;
  }
  // Setting the size again is needed because picture_square_size leaves the first size that did
  // not fit.
  boardPictures->SetSquareSize(picture_square_size(*boardPictures, pictureSize));
  // Every picture that can be is written; the first that cannot is named, once, rather than in a
  // box of its own for each of the 23 when their folder cannot be written.
  const std::vector<std::string> unwritten =
      boardPictures->CreateImageFiles(std::string(pictureDirectory) + "/");
  if (!unwritten.empty())
    faults.push_back({TXT_CANNOT_OPEN_FOR_WRITING, unwritten.front()});
  // The head receives the pictures so that disp_board exists before the analysis script calls it.
  WriteHtmlHead(out, boardPictures.get());
  WriteHtmlAnalysis(out, true, true);
  WriteHtmlTail(out);
  return commit_page(replacement, path, faults);
}

bool OthelloGame::ExportHtmlGameJava(const char *path, ExportFaults &faults) const {
  FileReplacement replacement(path);
  std::FILE *out = replacement.File();
  if (out == nullptr) {
    faults.push_back({TXT_CANNOT_OPEN_FOR_WRITING, path});
    return false;
  }
  std::string moveText;
  // Pass moves are skipped, and the remaining move strings are concatenated without separators.
  for (int n = 1; n <= GetNumberOfMoves(); ++n) {
    if (!GetMove(n).IsPass())
      moveText += GetMove(n).GetMoveString();
  }
  // This head has no disp_board, so the analysis below must be written with pictures off.
  WriteHtmlHead(out, nullptr);
  std::fprintf(out,
               "<TABLE CELLSPACING=\"10\" CELLPADDING=\"2\">\n"
               "<TR>\n"
               "<TD VALIGN=\"top\">\n"
               "<applet archive=\"%s\"\n"
               "        code=\"Trelvane.class\"\n"
               "        width=\"279\" height=\"359\" align=\"left\">\n"
               "<param name=\"game\" value=\"%s\">\n"
               "<param name=\"board\" value=\"%s\">\n"
               "<param name=\"atmove\" value=\"%s\">\n",
               APPLET_ARCHIVE, html_escaped(moveText).c_str(),
               html_escaped(applet_board(startBoard)).c_str(),
               startColor == WHITE_COLOR ? "white" : "black");
  // A failed archive copy only adds a fault; the page itself is still written and committed.
  copy_applet_archive(path, faults);
  // Where the applet cannot run: the start position as the text report draws it.
  std::fputs("<PRE>\n", out);
  // This block sits inside the applet element and is shown where the applet cannot run.
  write_diagram_block(out, *this, html_escaped(text_of(TXT_PAGE_FIRST_MOVE)));
  std::fputs(
      "</PRE>\n"
      "</applet>\n"
      "</TD>\n\n"
      "<TD VALIGN=\"top\">\n",
      out);
  WriteHtmlAnalysis(out, false, false);
  std::fputs("</TR>\n</TABLE>\n", out);
  WriteHtmlTail(out);
  return commit_page(replacement, path, faults);
}

// The head declares the globals img and data that the generated functions and the analysis script
// append to. The JavaScript text written here also closes the script and opens the body, so
// everything after it lands in the body.
void OthelloGame::WriteHtmlHead(std::FILE *out, const HtmlBoardPictures *boardPictures) const {
  std::fputs(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
      "<HTML>\n"
      "<HEAD>\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
      "<TITLE>Gvorna game</TITLE>\n"
      "<SCRIPT language=\"JavaScript\" type=\"text/javascript\">\n"
      "<!-- hide begin\n"
      "\n"
      "var img = \"<TR>\";\n"
      "var data = \"<TR>\";\n"
      "\n",
      out);
  if (boardPictures != nullptr)
    write_js_board_function(out, *boardPictures);
  std::fputs(js_eval_functions, out);

  std::fprintf(out, "<P>\n<EM>%s %s</EM><BR>\n",
               html_escaped(text_of(TXT_PAGE_GENERATED_BY)).c_str(), PROGRAM_TITLE);
  std::fprintf(out, "<EM>Date: %s</EM><BR>\n</P>\n", current_date_text().c_str());
  // Game information is printed only when non-empty.
  if (info[0] != '\0') {
    std::fprintf(out, "<H3>%s</H3>\n<P>\n",
                 html_escaped(text_of(TXT_PAGE_GAME_INFORMATION)).c_str());
    std::string text = html_escaped(info);
    // The text is escaped first, then each newline is replaced by "<BR>\n". The next search starts
    // at at+5 to step past the inserted newline; for "a\nb" the replacement gives "a<BR>\nb", and
    // the search resumes at index 6.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 5))
      text.replace(at, 1, "<BR>\n");
    std::fprintf(out, "%s<P>\n", text.c_str());
  }
  std::fputs("<HR>\n\n", out);
}

void OthelloGame::WriteHtmlAnalysis(std::FILE *out, bool pictures, bool emptyRows) const {
  const auto js = [](const std::string &text) { return html_in_js_string(text); };
  std::fputs(
      "<SCRIPT language=\"JavaScript\" type=\"text/javascript\">\n"
      "<!-- hide begin\n"
      "document.writeln( \"<TABLE CELLSPACING=\\\"10\\\" CELLPADDING=\\\"0\\\">\" );\n",
      out);
  // The caption is written only when the game has moves and the opening has a name.
  const std::string openingName = GetOpeningName();
  if (GetNumberOfMoves() > 0 && !openingName.empty())
    std::fprintf(out, "document.writeln( \"<CAPTION><STRONG>%s: %s</STRONG></CAPTION>\" )\n",
                 js(text_of(TXT_PAGE_OPENING)).c_str(), js(openingName).c_str());

  std::fputs("document.writeln( \"<TR>\");\n", out);
  // The header has two halves, one for black and one for white, each with six columns; a spacer
  // column goes before the second. That is why a skipped half is a COLSPAN=7 cell.
  for (int half = 0; half < 2; ++half) {
    if (half == 1)
      std::fputs("document.writeln( \"<TH WIDTH=\\\"30\\\" NOWRAP></TH>\");\n", out);
    std::fputs("document.writeln( \"<TH>#</TH>\");\n", out);
    for (const int slot :
         {TXT_PAGE_PLAYED, TXT_PAGE_EVAL, TXT_PAGE_ANALYSIS, TXT_PAGE_EVAL, TXT_PAGE_DEPTH})
      std::fprintf(out, "document.writeln( \"<TH>%s</TH>\");\n", js(text_of(slot)).c_str());
  }
  std::fputs("document.writeln( \"</TR>\");\n", out);

  // A copy of the start board is replayed move by move to draw each position; lastMove holds the
  // square of the last non-pass move drawn.
  OthelloBoard running = startBoard;
  SquareType lastMove;
  // These flags record whether a row holds content not yet written, so a partial last row is
  // flushed exactly once after the loop.
  bool pictureRowFlushed = true;
  bool dataRowFlushed = true;
  // When white moves first, the black half of the first row is filled with a blank cell, so
  // white's move lands in the right half.
  if (startColor == WHITE_COLOR) {
    if (pictures)
      std::fputs("img += \"<TD COLSPAN=7></TD>\";\n", out);
    std::fputs("data += \"<TD COLSPAN=7></TD>\";\n", out);
  }
  const std::string bookWord = text_of(TXT_BOOK);
  const int count = GetNumberOfMoves();
  // The loop runs count+1 times, so the pictures show the position before each move plus the final
  // one; the break comes only after that last picture.
  for (int i = 0;; ++i) {
    if (pictures) {
      pictureRowFlushed = false;
      // A pass gets no board picture; a black pass adds a blank 7-column cell in its place.
      if (i < count && GetMove(i + 1).IsPass()) {
        if (GetMove(i + 1).GetColor() == BLACK_COLOR)
          std::fputs("img += \"<TD COLSPAN=7></TD>\";\n", out);
      } else {
        std::fprintf(out, "img += disp_board( \"%s\" );\n",
                     picture_board(running, lastMove).c_str());
      }
    }
    if (i == count)
      break;
    dataRowFlushed = false;
    const OthelloMove &move = GetMove(i + 1);
    MoveReportEntry entry = describe_move(*this, i, bookWord);
    std::string depth;
    // A pass shows no evaluation of its own and no depth. Otherwise a depth is shown only from 1
    // up, with the book word replacing the number for book moves.
    if (move.IsPass()) {
      entry.ownEvaluation.clear();
    } else if (move.GetEvalDepth() >= 1) {
      depth = entry.book ? bookWord : std::to_string(move.GetEvalDepth());
    }
    std::fprintf(out, "data += disp_eval( \"%d\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\" );\n",
                 i + 1, js(entry.move).c_str(), js(entry.nextEvaluation).c_str(),
                 js(entry.analysis).c_str(), js(entry.ownEvaluation).c_str(), js(depth).c_str());
    // A white move closes the table row, so both rows are flushed together; a black move adds the
    // spacer cell before white's half.
    if (move.GetColor() == WHITE_COLOR) {
      if (pictures)
        std::fputs("flush_img();\n", out);
      std::fputs("flush_data();\n", out);
      pictureRowFlushed = dataRowFlushed = true;
      if (emptyRows)
        std::fputs("empty_row();\n", out);
    } else {
      std::fputs("data += \"<TD></TD>\";\n", out);
    }
    // lastMove changes only when MakeMove succeeds and the move is not a pass.
    if (running.MakeMove(move) && !move.IsPass())
      lastMove = move.GetSquare();
  }
  // A row left open, for example by a game ending on black's move, is flushed here.
  if (pictures && !pictureRowFlushed)
    std::fputs("flush_img();\n", out);
  if (!dataRowFlushed)
    std::fputs("flush_data();\n", out);
  if (emptyRows)
    std::fputs("empty_row();\n", out);
  std::fputs(
      "document.writeln( \"</TABLE>\" );\n"
      "// hide end -->\n"
      "</SCRIPT>\n"
      "\n",
      out);
}

// Writes the closing part of the page: the notice for browsers without scripts, the final score if
// the game is over, the credit line, and the closing tags.
void OthelloGame::WriteHtmlTail(std::FILE *out) const {
  // Every language's sentence ends in a full stop of its own: one more would show as "..".
  std::fprintf(out, "<NOSCRIPT>%s</NOSCRIPT>\n",
               html_escaped(text_of(TXT_JAVASCRIPT_REQUIRED)).c_str());
  if (IsGameOver()) {
    const int black = board.GetNumberOfBlackDiscs();
    const int white = board.GetNumberOfWhiteDiscs();
    // The empty squares go to the winner.
    const int blackScore = black > white ? 64 - white : black < white ? black : 32;
    const int whiteScore = black > white ? white : black < white ? 64 - black : 32;
    // The language's text is used as the format, with the black and white scores filled in that
    // order.
    const wxString result =
        wxString::Format(CurrentLanguage().Text(TXT_PAGE_GAME_ENDED), blackScore, whiteScore);
    std::fprintf(out, "<P>\n%s<P>\n", result.utf8_string().c_str());
  }
  std::fprintf(out, "<HR>\n<EM>%s: %s.</EM>\n", html_escaped(text_of(TXT_CREDIT_LABEL)).c_str(),
               html_escaped(PROGRAM_AUTHORS).c_str());
  std::fputs("</BODY>\n</HTML>\n", out);
}
