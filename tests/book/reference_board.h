// A plain, obviously correct Othello board for checking the Thor code: moves by the reference
// flip rule (support/reference_othello.h), the eight symmetric images from their definition, and
// random legal games.
#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

namespace thor_test {

struct ReferenceBoard {
  std::array<int, 100> cells;  // 0 black, 1 empty, 2 white, 3 outside
  int side_to_move = 0;

  ReferenceBoard();  // the start position, black to move

  int flips(int square, int colour) const;
  // Plays for the side to move, or for the other side when only it can play the square; false
  // when neither can (nothing changes).
  bool play_with_pass_rule(int square);
  std::vector<int> legal_moves(int colour) const;
  int discs(int colour) const;
  // The board V with V[image of q under symmetry s] = cells[q].
  ReferenceBoard image(int symmetry) const;
  bool same_discs(const ReferenceBoard &other) const;
  // Whether this board is the image of the other under symmetry s.
  bool is_image_of(const ReferenceBoard &other, int symmetry) const;
};

// Square (row, column) carried by symmetry s, written out from the symmetry table.
int image_square(int symmetry, int square);

// Square text such as "f5" and back.
std::string square_name(int square);
int parse_square(const std::string &text);

// The board after a move sequence such as "f5d6c3" played with the pass rule.
ReferenceBoard board_after(const std::string &moves);

// A game: squares in playing order, negative for white's moves.
using SignedMoves = std::vector<int>;

// A random legal game of at most max_moves moves (passes happen where they must).
SignedMoves random_game(std::mt19937 &random, int max_moves);

}  // namespace thor_test
