// The games of the loaded Thor databases that reach a position, as the database matches window
// lists them: the Thor position search run once, and everything the window shows read from it
// at once, each listed game with the moves a double click imports. The windows reach the Thor
// databases through here and ThorData only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "ColorType.h"

class OthelloBoard;
class OthelloGame;
struct ThorGameInfo;

// A move played next from the position by some matches: its square (10 × row + column of the
// searched board), how many matches played it and the share of points the side to move scored
// with it (a win 1, a draw 1/2).
struct NextMove {
  int square;
  int frequency;
  double winRate;
};

// One listed game: its row of the list and its moves in the orientation of the searched board,
// as letter-digit pairs from the start position.
struct ListedGame {
  wxString row;
  std::string moves;
};

struct ThorListing {
  int matchCount = 0;
  // The first matches in sort order, as many as the listing limit allows.
  std::vector<ListedGame> games;
  int blackWins = 0;
  int draws = 0;
  int whiteWins = 0;
  // Black's mean final disc count; meaningful with at least one match.
  double blackAverage = 0;
  // Every next move played, most frequent first; equal frequencies in board order (rows from the
  // top, each from the left).
  std::vector<NextMove> nextMoves;
};

// The non-pass moves of the game as squares, when it is played from the standard start position
// with black first: a way from the start to its position. None for a game set up otherwise.
std::optional<std::vector<int>> LineFromStart(const OthelloGame &game);

// Searches the position (side to move given) and lists at most `limit` matches. A game that
// reaches the position only with its colours exchanged by a reflection cannot be replayed from
// the start in the board's orientation: its moves up to the position are then those of
// `lineToPosition`, when known, and its later moves follow in the board's orientation; without
// such a line it is imported as it was played.
ThorListing SearchThorMatches(const OthelloBoard &board, ColorType sideToMove, int limit,
                              const std::optional<std::vector<int>> &lineToPosition);

// The list row of a game: black player, white player, tournament, year, final score and the move
// it played next from the position (`nextMove` a square; blanks for 0, when the game ended there).
wxString MatchRowText(const ThorGameInfo &game, int nextMove);

// "f5" for the square 10 × row + column.
std::string SquareText(int square);
