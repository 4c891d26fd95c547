// The move-sequence checker and the text-game importer: squares found in a text are replayed from a
// start position on a private board, with passes inserted where a side cannot move.
#pragma once

#include <array>
#include <string_view>

#include "CellBoard.h"

// Most squares a move sequence may hold.
constexpr int IMPORT_MAX_SQUARES = 60;

// Results of import_text_string and import_text_file.
enum ImportCode {
  IMPORT_OK = 0,              // a legal game was found; the result is written
  IMPORT_CANNOT_OPEN = 1,     // the file cannot be opened
  IMPORT_ILLEGAL = 2,         // the squares are not a legal game from the start position
  IMPORT_NO_MOVES = 3,        // no square was found
  IMPORT_TOO_MANY_MOVES = 4,  // more than IMPORT_MAX_SQUARES squares were found
};

// A replayed game: the start and final positions and each colour's moves in the order played.
struct ImportedGame {
  CellBoard start{};            // the position the moves were replayed from
  int start_side = SIDE_BLACK;  // the side that moved first
  CellBoard board{};            // the position after the last move
  int side = SIDE_BLACK;        // the side after the last move, whether or not it can move
  // Squares 10 * row + column, or -1 for an inserted pass; the first black_count and white_count
  // entries are used. A pass only ever comes before a move of the other colour, so neither list
  // can hold more than IMPORT_MAX_SQUARES entries.
  std::array<int, IMPORT_MAX_SQUARES> black_moves{};
  std::array<int, IMPORT_MAX_SQUARES> white_moves{};
  int black_count = 0;
  int white_count = 0;
};

// The standard start position (white on d4 and e5, black on e4 and d5) with black to move.
void SetupImportStartPosition(CellBoard &board, int &side);

// Replays count squares from the start position; 0 when every square is a legal move in turn (the
// result is then written), 1 otherwise.
int replay_move_sequence(const int *squares, int count, const CellBoard &start, int start_side,
                         ImportedGame &result);

// Checks a compact move text of letter-digit pairs such as f5d6c3 (a last odd character is
// ignored); 0 for a legal game (the result is then written, the start position for an empty text),
// 1 otherwise.
int sequence_corrupt(std::string_view moves, const CellBoard &start, int start_side,
                     ImportedGame &result);

// Takes every letter a to h (either case) directly followed by a digit 1 to 8 as a square and
// skips everything else. Returns an ImportCode; the result is written for IMPORT_OK and, holding
// the start position, for IMPORT_NO_MOVES.
int import_text_string(std::string_view text, const CellBoard &start, int start_side,
                       ImportedGame &result);

// The same for the contents of a file, which must be a regular file; the result is written for
// IMPORT_OK only.
int import_text_file(const char *path, const CellBoard &start, int start_side,
                     ImportedGame &result);
