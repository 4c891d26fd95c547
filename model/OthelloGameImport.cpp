// OthelloGame: import from typed text, text files, SGF and PGN files and Thor games. A failed
// import shows a warning, naming the file it read, and leaves the game as it was.
#include "OthelloGame.h"

#include <cstdio>
#include <string>

#include "ErrorReport.h"
#include "SgfReader.h"
#include "TextGameImport.h"
#include "book/book_io.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Most characters kept of a PGN file's move text and of its tags.
constexpr std::size_t PGN_MOVE_TEXT_LIMIT = 16383;
constexpr std::size_t PGN_TAG_TEXT_LIMIT = 511;

void warn(int slot) {
  warning_message("%s", CurrentLanguage().Text(slot).utf8_str().data());
}

// A PGN file split into its move text and its tags: the tags' contents without brackets, one per
// line, and everything outside brackets as the move text. Line ends are dropped.
struct PgnTexts {
  std::string moves;
  std::string tags;
};

PgnTexts read_pgn(std::FILE *file) {
  PgnTexts texts;
  bool inTag = false;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == '\n' || c == '\r' || c == '\0')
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

bool OthelloGame::TakeImport(const CellBoard &start, int startSide, const ImportedGame &result) {
  OthelloGame imported = *this;
  imported.Reset();
  imported.FinalizeGameImport(start, startSide, result);
  if (!imported.HoldsLegalGame())
    return false;
  *this = imported;
  return true;
}

bool OthelloGame::EnterTextGame(const char *text) {
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  switch (import_text_string(text, start, side, result)) {
    case IMPORT_OK:
      if (TakeImport(start, side, result))
        return true;
      warn(TXT_TEXT_INVALID_GAME);
      return false;
    case IMPORT_NO_MOVES:
      if (text[0] != '\0')
        warn(TXT_TEXT_NO_MOVES);
      return false;
    case IMPORT_TOO_MANY_MOVES:
      warn(TXT_TEXT_TOO_MANY_MOVES);
      return false;
    default:
      warn(TXT_TEXT_INVALID_GAME);
      return false;
  }
}

bool OthelloGame::ImportTextGame(const char *path) {
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  switch (import_text_file(path, start, side, result)) {
    case IMPORT_OK:
      if (TakeImport(start, side, result))
        return true;
      warn_about_file(TXT_FILE_INVALID_GAME, path);
      return false;
    case IMPORT_CANNOT_OPEN:
      warn_about_file(TXT_CANNOT_OPEN, path);
      return false;
    case IMPORT_NO_MOVES:
      warn_about_file(TXT_FILE_NO_MOVES, path);
      return false;
    default:
      warn_about_file(TXT_FILE_INVALID_GAME, path);
      return false;
  }
}

bool OthelloGame::ImportSgfGame(const char *path) {
  const OwnedFile file(std::fopen(path, "r"));
  if (!file) {
    warn_about_file(TXT_CANNOT_OPEN_FOR_READING, path);
    return false;
  }
  SgfParser parser;
  parser.file = file.get();
  parser.language = &CurrentLanguage();
  const int status = parse_sgf_file(parser);
  if (status != SGF_OK)
    warning_message("%s", parser.message.utf8_str().data());
  if (status == SGF_ERROR)
    return false;

  ImportedGame result;
  switch (import_text_string(parser.moves, parser.board, parser.side_to_move, result)) {
    case IMPORT_OK:
    case IMPORT_NO_MOVES:
      if (TakeImport(parser.board, parser.side_to_move, result))
        return true;
      warn_about_file(TXT_FILE_INVALID_GAME, path);
      return false;
    case IMPORT_TOO_MANY_MOVES:
      warn(TXT_IMPORT_TOO_MANY_MOVES);
      return false;
    default:
      warn_about_file(TXT_FILE_INVALID_GAME, path);
      return false;
  }
}

bool OthelloGame::ImportPgnGame(const char *path) {
  const OwnedFile file(std::fopen(path, "r"));
  if (!file) {
    warn_about_file(TXT_CANNOT_OPEN_FOR_READING, path);
    return false;
  }
  const PgnTexts texts = read_pgn(file.get());
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  switch (import_text_string(texts.moves, start, side, result)) {
    case IMPORT_OK:
      if (!TakeImport(start, side, result)) {
        warn_about_file(TXT_FILE_INVALID_GAME, path);
        return false;
      }
      SetGameInfo(texts.tags.c_str());
      return true;
    case IMPORT_NO_MOVES:
      if (!texts.moves.empty())
        warn(TXT_IMPORT_NO_MOVES);
      return false;
    case IMPORT_TOO_MANY_MOVES:
      warn(TXT_IMPORT_TOO_MANY_MOVES);
      return false;
    default:
      warn_about_file(TXT_FILE_INVALID_GAME, path);
      return false;
  }
}

void OthelloGame::ImportThorGame(const char *moveText) {
  CellBoard start;
  int side;
  SetupImportStartPosition(start, side);
  ImportedGame result;
  if (sequence_corrupt(moveText, start, side, result) != 0 || !TakeImport(start, side, result))
    warn(TXT_THOR_GAME_CORRUPT);
}
