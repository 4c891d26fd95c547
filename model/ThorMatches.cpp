// The games of the loaded Thor databases that reach a position.
#include "ThorMatches.h"

#include <algorithm>
#include <array>

#include "CellBoard.h"
#include "OthelloGame.h"
#include "ThorData.h"
#include "book/thor.h"

namespace {

// Widths of the name columns of a row; longer names push the later columns right.
constexpr int PLAYER_COLUMN = 19;
constexpr int TOURNAMENT_COLUMN = 25;
constexpr int DISCS_ON_BOARD = 64;
constexpr int START_DISCS = 4;
// The most moves a Thor game holds.
constexpr int MOST_THOR_MOVES = 60;

wxString Padded(const char *name, int width) {
  wxString text = ThorNameText(name);
  if (static_cast<int>(text.length()) < width)
    text.append(width - text.length(), ' ');
  return text;
}

std::string MovesText(const std::vector<int> &squares) {
  std::string text;
  for (int square : squares)
    text += SquareText(square);
  return text;
}

// Match i's moves in the orientation of the searched board, from the start position; `played`
// moves lead to the position.
std::string ImportedMoves(int i, int played, const std::optional<std::vector<int>> &line) {
  int count = 0;
  std::array<int, MOST_THOR_MOVES> asPlayed{};
  get_thor_game_moves(i, &count, asPlayed.data());
  count = std::clamp(count, 0, MOST_THOR_MOVES);
  std::vector<int> onBoard(count);
  for (int k = 0; k < count; ++k)
    onBoard[k] = get_thor_game_move(i, k);
  // The module gives the game as played from the start; when that is its image on the board, the
  // game reaches the position from the start in the board's orientation.
  if (std::equal(onBoard.begin(), onBoard.end(), asPlayed.begin()))
    return MovesText(onBoard);
  if (!line || static_cast<int>(line->size()) != played)
    return MovesText(std::vector<int>(asPlayed.begin(), asPlayed.begin() + count));
  std::vector<int> moves = *line;
  if (played < count)
    moves.insert(moves.end(), onBoard.begin() + played, onBoard.end());
  return MovesText(moves);
}

std::vector<NextMove> ReadNextMoves() {
  std::vector<NextMove> moves;
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      const int square = 10 * row + column;
      if (get_move_frequency(square) > 0)
        moves.push_back({square, get_move_frequency(square), get_move_win_rate(square)});
    }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const NextMove &a, const NextMove &b) { return a.frequency > b.frequency; });
  return moves;
}

}  // namespace

std::optional<std::vector<int>> LineFromStart(const OthelloGame &game) {
  if (!game.GetStartBoard().IsInitialBoard() || game.GetStartColor() != BLACK_COLOR)
    return {};
  std::vector<int> line;
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    if (!game.GetMove(n).IsPass())
      line.push_back(game.GetMove(n).GetSquare().GetIndex());
  return line;
}

ThorListing SearchThorMatches(const OthelloBoard &board, ColorType sideToMove, int limit,
                              const std::optional<std::vector<int>> &lineToPosition) {
  const CellBoard cells = board.Cells();
  database_search(cells.data(), sideToMove == BLACK_COLOR ? CELL_BLACK : CELL_WHITE);
  ThorListing listing;
  listing.matchCount = get_match_count();
  const int played = board.GetNumberOfDiscs() - START_DISCS;
  const int listed = std::min(listing.matchCount, limit);
  listing.games.reserve(std::max(listed, 0));
  for (int i = 0; i < listed; ++i) {
    const int next = get_thor_game_move_count(i) > played ? get_thor_game_move(i, played) : 0;
    listing.games.push_back(
        {MatchRowText(get_thor_game(i), next), ImportedMoves(i, played, lineToPosition)});
  }
  listing.blackWins = get_black_win_count();
  listing.draws = get_draw_count();
  listing.whiteWins = get_white_win_count();
  listing.blackAverage = get_black_average_score();
  listing.nextMoves = ReadNextMoves();
  return listing;
}

wxString MatchRowText(const ThorGameInfo &game, int nextMove) {
  const wxString next = IsBoardCell(nextMove) ? wxString(SquareText(nextMove)) : wxString("  ");
  const wxString names = " " + Padded(game.black_name, PLAYER_COLUMN) + "  " +
                         Padded(game.white_name, PLAYER_COLUMN) + "  " +
                         Padded(game.tournament, TOURNAMENT_COLUMN);
  return names +
         wxString::Format("  %4d  %2d - %2d  ", game.year, game.black_actual_score,
                          DISCS_ON_BOARD - game.black_actual_score) +
         next;
}

std::string SquareText(int square) {
  return {static_cast<char>('a' + square % 10 - 1), static_cast<char>('0' + square / 10)};
}
