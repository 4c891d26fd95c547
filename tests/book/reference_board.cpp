// The reference board of the Thor tests.
#include "reference_board.h"

#include "support/reference_othello.h"

namespace thor_test {

namespace {

// Squares run 0 to 99 on a 10 by 10 grid. The range test comes first, so reference::playable only
// ever sees indices inside the array.
bool on_board(int square) { return square >= 0 && square < 100 && reference::playable(square); }

}  // namespace

// Square 44 is d4 and 55 is e5 (white); 45 is e4 and 54 is d5 (black).
ReferenceBoard::ReferenceBoard() {
  cells = reference::empty_board();
  cells[44] = cells[55] = reference::white;
  cells[45] = cells[54] = reference::black;
}

// Gives 0 for squares off the board and for occupied squares, so callers can test any index.
int ReferenceBoard::flips(int square, int colour) const {
  if (!on_board(square) || cells[square] != reference::empty)
    return 0;
  return reference::flip_count(cells, square, colour);
}

// 2 - colour swaps 0 and 2. If the side to move cannot play the square, the other side tries it,
// which stands for a pass. The turn then goes to the opponent of whoever played.
bool ReferenceBoard::play_with_pass_rule(int square) {
  int colour = side_to_move;
  if (flips(square, colour) == 0)
    colour = 2 - colour;
  if (flips(square, colour) == 0)
    return false;
  reference::play(cells, square, colour);
  side_to_move = 2 - colour;
  return true;
}

// 11 to 88 covers a1 to h8; border indices inside that range give 0 flips.
std::vector<int> ReferenceBoard::legal_moves(int colour) const {
  std::vector<int> moves;
  for (int square = 11; square <= 88; square++)
    if (flips(square, colour) > 0)
      moves.push_back(square);
  return moves;
}

int ReferenceBoard::discs(int colour) const {
  int count = 0;
  for (int square = 11; square <= 88; square++)
    count += on_board(square) && cells[square] == colour;
  return count;
}

// Starts from a copy, so side_to_move and the border are kept. Each symmetry maps rows and columns
// 1 to 8 onto 1 to 8, so every playable cell is overwritten exactly once.
ReferenceBoard ReferenceBoard::image(int symmetry) const {
  ReferenceBoard result = *this;
  for (int square = 11; square <= 88; square++)
    if (on_board(square))
      result.cells[image_square(symmetry, square)] = cells[square];
  return result;
}

bool ReferenceBoard::same_discs(const ReferenceBoard &other) const {
  for (int square = 11; square <= 88; square++)
    if (on_board(square) && cells[square] != other.cells[square])
      return false;
  return true;
}

bool ReferenceBoard::is_image_of(const ReferenceBoard &other, int symmetry) const {
  for (int square = 11; square <= 88; square++)
    if (on_board(square) && cells[image_square(symmetry, square)] != other.cells[square])
      return false;
  return true;
}

// Built once, on the first call. Example: s = 1, square 53 (c5) gives r = 5, c = 3, then rows 4
// and columns 3, which is 43 (c4). Symmetry 0 is the identity.
int image_square(int symmetry, int square) {
  // Straight from the symmetry table: (r, c) goes to (rows[s], columns[s]).
  static const auto table = [] {
    std::array<std::array<int, 100>, 8> images{};
    for (int q = 0; q < 100; q++) {
      const int r = q / 10, c = q % 10;
      const int rows[8] = {r, 9 - r, c, 9 - c, r, 9 - r, c, 9 - c};
      const int columns[8] = {c, c, r, r, 9 - c, 9 - c, 9 - r, 9 - r};
      for (int s = 0; s < 8; s++)
        images[s][q] = 10 * rows[s] + columns[s];
    }
    return images;
  }();
  return table[symmetry][square];
}

// Example: 56 gives 'a' + 5 and '5', which is f5. A negative square stands for no move.
std::string square_name(int square) {
  if (square < 0)
    return "--";
  return {static_cast<char>('a' + square % 10 - 1), static_cast<char>('0' + square / 10)};
}

// Does not check its input: it expects a letter and a digit.
int parse_square(const std::string &text) { return 10 * (text[1] - '0') + text[0] - 'a' + 1; }

// A trailing odd character is ignored. A move neither side can play is skipped without notice,
// because play_with_pass_rule then leaves the board as it was.
ReferenceBoard board_after(const std::string &moves) {
  ReferenceBoard board;
  for (std::size_t i = 0; i + 1 < moves.size(); i += 2)
    board.play_with_pass_rule(parse_square(moves.substr(i, 2)));
  return board;
}

SignedMoves random_game(std::mt19937 &random, int max_moves) {
  ReferenceBoard board;
  SignedMoves moves;
  while (static_cast<int>(moves.size()) < max_moves) {
    std::vector<int> legal = board.legal_moves(board.side_to_move);
    // The side to move has no move: it passes. If the other side cannot move either, the game is
    // over.
    if (legal.empty()) {
      board.side_to_move = 2 - board.side_to_move;
      legal = board.legal_moves(board.side_to_move);
      if (legal.empty())
        break;
    }
    // Picks uniformly among the legal squares.
    const int square = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
    // The sign is taken before the move, while side_to_move still names the player. That side has
    // flips there, so play_with_pass_rule plays for it.
    moves.push_back(board.side_to_move == 0 ? square : -square);
    board.play_with_pass_rule(square);
  }
  return moves;
}

}  // namespace thor_test
