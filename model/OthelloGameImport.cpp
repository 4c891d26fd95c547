// OthelloGame: import from typed text, text files, SGF and PGN files and Thor games. A failed
// import shows a warning and leaves the game as it was.
#include "OthelloGame.h"

#include <cstdio>
#include <string>

#include "ErrorReport.h"
#include "SgfReader.h"
#include "TextGameImport.h"
#include "book/book_io.h"
#include "storage/RegularFile.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

// The texts that tell why an import was refused, by ImportCode.
struct ImportRefusals {
  int cannot_open = TXT_INTERNAL_ERROR;  // typed text is never opened
  int illegal;
  int no_moves;
  int too_many_moves;
};

namespace {

// Most characters kept of a PGN file's move text and of its tags.
constexpr std::size_t PGN_MOVE_TEXT_LIMIT = 16383;
constexpr std::size_t PGN_TAG_TEXT_LIMIT = 511;

// A PGN file split into its move text and its tags: the tags' contents without brackets, one per
// line, and everything outside brackets as the move text. Line ends are dropped; a NUL ends its
// line, as the end of the line's text.
struct PgnTexts {
  std::string moves;
  std::string tags;
};

PgnTexts read_pgn(std::FILE *file) {
  PgnTexts texts;
  bool inTag = false;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == '\0')
      while (c != EOF && c != '\n')
        c = std::fgetc(file);
    if (c == EOF)
      break;
    if (c == '\n' || c == '\r')
      continue;
    if (!inTag) {
      if (c == '[')
        inTag = true;
      else if (texts.moves.size() < PGN_MOVE_TEXT_LIMIT)
        texts.moves += static_cast<char>(c);
    } else {
      if (c == ']') {
        inTag = false;
        c = '\n';
      }
      if (texts.tags.size() < PGN_TAG_TEXT_LIMIT)
        texts.tags += static_cast<char>(c);
    }
  }
  return texts;
}

constexpr ImportRefusals typed_text_refusals = {.illegal = TXT_TEXT_INVALID_GAME,
                                                .no_moves = TXT_TEXT_NO_MOVES,
                                                .too_many_moves = TXT_TEXT_TOO_MANY_MOVES};
// More than 60 moves in a text file are no valid game either.
constexpr ImportRefusals text_file_refusals = {.cannot_open = TXT_CANNOT_OPEN,
                                               .illegal = TXT_FILE_INVALID_GAME,
                                               .no_moves = TXT_FILE_NO_MOVES,
                                               .too_many_moves = TXT_FILE_INVALID_GAME};
// SGF and PGN files.
constexpr ImportRefusals game_file_refusals = {.cannot_open = TXT_CANNOT_OPEN_FOR_READING,
                                               .illegal = TXT_IMPORT_CORRUPT,
                                               .no_moves = TXT_IMPORT_NO_MOVES,
                                               .too_many_moves = TXT_IMPORT_TOO_MANY_MOVES};

int refusal_slot(int code, const ImportRefusals &refusals) {
  switch (code) {
    case IMPORT_CANNOT_OPEN: return refusals.cannot_open;
    case IMPORT_NO_MOVES: return refusals.no_moves;
    case IMPORT_TOO_MANY_MOVES: return refusals.too_many_moves;
    default: return refusals.illegal;
  }
}

// The text of the slot, naming the file of the path (if any) where the text has room for it.
wxString refusal_message(int slot, const char *path) {
  const wxString &text = CurrentLanguage().Text(slot);
  return path != nullptr && text.Contains("%s") ? file_message(slot, path) : text;
}

}  // namespace

void OthelloGame::FinalizeGameImport(const CellBoard &start, int startSide,
                                     const ImportedGame &result) {
  const int blackFirst = startSide == SIDE_BLACK ? 0 : 1;
  for (int i = 0; i < result.black_count + result.white_count; ++i) {
    const bool black = i % 2 == blackFirst;
    const int square = black ? result.black_moves[i / 2] : result.white_moves[i / 2];
    moves.Append(OthelloMove(square < 0 ? SquareType() : SquareType(square),
                             black ? BLACK_COLOR : WHITE_COLOR));
  }
  const auto copy_position = [](const CellBoard &cells, OthelloBoard &target) {
    for (int row = 1; row <= 8; ++row) {
      for (int column = 1; column <= 8; ++column) {
        const int cell = cells[10 * row + column];
        const PieceType piece = cell == CELL_BLACK   ? BLACK_PIECE
                                : cell == CELL_WHITE ? WHITE_PIECE
                                                     : EMPTY_PIECE;
        target.SetPiece(piece, SquareType(row, column));
      }
    }
  };
  copy_position(start, startBoard);
  startColor = startSide == SIDE_BLACK ? BLACK_COLOR : WHITE_COLOR;
  copy_position(result.board, board);
  atMove = result.side == SIDE_BLACK ? BLACK_COLOR : WHITE_COLOR;
}

bool OthelloGame::ReplaceByImport(const ImportedGame &result) {
  OthelloGame imported = *this;
  imported.Reset();
  imported.FinalizeGameImport(result.start, result.start_side, result);
  if (!imported.HoldsLegalGame())
    return false;
  *this = imported;
  return true;
}

bool OthelloGame::TakeImport(int code, const ImportedGame &result, const ImportRefusals &refusals,
                             const char *path, const wxString &note) {
  // What the reader noticed on the way is told before the import goes on, whatever comes of it.
  if (!note.empty())
    warning_message("%s", note.utf8_str().data());
  if (code == IMPORT_OK) {
    if (ReplaceByImport(result))
      return true;
    code = IMPORT_ILLEGAL;
  }
  warning_message("%s", refusal_message(refusal_slot(code, refusals), path).utf8_str().data());
  return false;
}

bool OthelloGame::EnterTextGame(const char *text) {
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  const int code = import_text_string(text, start, side, result);
  // An empty text is no request.
  if (code == IMPORT_NO_MOVES && text[0] == '\0')
    return false;
  return TakeImport(code, result, typed_text_refusals);
}

bool OthelloGame::ImportTextGame(const char *path) {
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  return TakeImport(import_text_file(path, start, side, result), result, text_file_refusals, path);
}

bool OthelloGame::ImportSgfGame(const char *path) {
  const OwnedFile file(OpenRegularFile(path, "r"));
  if (!file)
    return TakeImport(IMPORT_CANNOT_OPEN, ImportedGame(), game_file_refusals, path);
  SgfParser parser;
  parser.file = file.get();
  parser.language = &CurrentLanguage();
  const int status = parse_sgf_file(parser);
  // The reader's message, as it has it, in the language it was given.
  const wxString &note = parser.message;
  if (status == SGF_ERROR) {
    warning_message("%s", note.utf8_str().data());
    return false;
  }
  ImportedGame result;
  int code = import_text_string(parser.moves, parser.board, parser.side_to_move, result);
  // A file that sets up a position without moves imports as that position.
  if (code == IMPORT_NO_MOVES)
    code = IMPORT_OK;
  return TakeImport(code, result, game_file_refusals, path, note);
}

bool OthelloGame::ImportPgnGame(const char *path) {
  const OwnedFile file(OpenRegularFile(path, "r"));
  if (!file)
    return TakeImport(IMPORT_CANNOT_OPEN, ImportedGame(), game_file_refusals, path);
  const PgnTexts texts = read_pgn(file.get());
  // Refused without a word, as an empty typed text is.
  if (texts.moves.empty())
    return false;
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  if (!TakeImport(import_text_string(texts.moves, start, side, result), result, game_file_refusals,
                  path))
    return false;
  SetGameInfo(texts.tags.c_str());
  return true;
}

void OthelloGame::ImportThorGame(const char *moveText) {
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  if (sequence_corrupt(moveText, start, side, result) != 0 || !ReplaceByImport(result))
    warning_message("%s", CurrentLanguage().Text(TXT_THOR_GAME_CORRUPT).utf8_str().data());
}
