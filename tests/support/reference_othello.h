// A plain, obviously correct Othello on the 10 x 10 cell board, used to check the engine's fast
// routines: flips by walking the eight directions, random positions and a full-width negamax.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace reference {

constexpr int black = 0;
constexpr int empty = 1;
constexpr int white = 2;
constexpr int outside = 3;
constexpr int offsets[8] = {1, -1, 9, -9, 10, -10, 11, -11};

using Board = std::array<int, 100>;

inline bool playable(int square) {
  return square / 10 >= 1 && square / 10 <= 8 && square % 10 >= 1 && square % 10 <= 8;
}

// The 64 playable squares in row order.
inline std::vector<int> squares() {
  std::vector<int> result;
  for (int square = 11; square <= 88; square++)
    if (playable(square))
      result.push_back(square);
  return result;
}

inline Board empty_board() {
  Board board;
  for (int cell = 0; cell < 100; cell++)
    board[cell] = playable(cell) ? empty : outside;
  return board;
}

// The squares a disc of colour at square would flip (the square itself need not be empty).
inline std::vector<int> flipped_by(const Board &board, int square, int colour) {
  std::vector<int> result;
  for (int offset : offsets) {
    std::vector<int> run;
    int cell = square + offset;
    for (; board[cell] == 2 - colour; cell += offset)
      run.push_back(cell);
    if (board[cell] == colour)
      result.insert(result.end(), run.begin(), run.end());
  }
  return result;
}

// Plays a move; returns the number flipped (0 and nothing changed when illegal).
inline int play(Board &board, int square, int colour) {
  if (board[square] != empty)
    return 0;
  const std::vector<int> flips = flipped_by(board, square, colour);
  for (int cell : flips)
    board[cell] = colour;
  if (!flips.empty())
    board[square] = colour;
  return static_cast<int>(flips.size());
}

inline bool has_move(const Board &board, int colour) {
  for (int square : squares())
    if (board[square] == empty && !flipped_by(board, square, colour).empty())
      return true;
  return false;
}

inline int count(const Board &board, int colour) {
  int total = 0;
  for (int square : squares())
    total += board[square] == colour;
  return total;
}

inline std::uint64_t bits_of(const Board &board, int colour) {
  std::uint64_t bits = 0;
  for (int square : squares())
    if (board[square] == colour)
      bits |= std::uint64_t{1} << (8 * (square / 10 - 1) + square % 10 - 1);
  return bits;
}

// A board whose cells are black, white or empty at random, empties with the given probability.
inline Board random_board(std::mt19937 &random, double empty_share) {
  Board board = empty_board();
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (int square : squares()) {
    const double draw = share(random);
    board[square] = draw < empty_share ? empty : (draw < empty_share + (1 - empty_share) / 2 ? black : white);
  }
  return board;
}

// A position reached by random legal moves from the start until `empties` squares are left, with
// the side to move (which has a legal move); false when the game ended too early.
inline bool random_game_position(std::mt19937 &random, int empties, Board &board, int &side) {
  board = empty_board();
  board[44] = board[55] = white;
  board[45] = board[54] = black;
  side = black;
  for (int left = 60; left > empties;) {
    std::vector<int> moves;
    for (int square : squares())
      if (board[square] == empty && !flipped_by(board, square, side).empty())
        moves.push_back(square);
    if (moves.empty()) {
      if (!has_move(board, 2 - side))
        return false;
      side = 2 - side;
      continue;
    }
    play(board, moves[random() % moves.size()], side);
    side = 2 - side;
    left--;
  }
  if (!has_move(board, side)) {
    if (!has_move(board, 2 - side))
      return false;
    side = 2 - side;
  }
  return true;
}

// Final disc difference for colour with the empty squares going to the winner.
inline int final_score(const Board &board, int colour) {
  const int own = count(board, colour);
  const int other = count(board, 2 - colour);
  const int empties = 64 - own - other;
  if (own > other)
    return own - other + empties;
  if (own < other)
    return own - other - empties;
  return 0;
}

// Number of discs a disc of colour at square would flip, without building a list.
inline int flip_count(const Board &board, int square, int colour) {
  int total = 0;
  for (int offset : offsets) {
    int run = 0;
    int cell = square + offset;
    for (; board[cell] == 2 - colour; cell += offset)
      run++;
    if (board[cell] == colour)
      total += run;
  }
  return total;
}

// Exact negamax score of the position for colour to move, by full-width alpha-beta. Moves leaving
// the opponent the fewest replies go first when many squares are empty; the order changes only
// the speed, never the score.
inline int negamax(const Board &board, int colour, int alpha, int beta, bool passed = false) {
  int empties[64];
  int empty_total = 0;
  for (int square : squares())
    if (board[square] == empty)
      empties[empty_total++] = square;
  Board children[32];
  int replies[32];
  int child_total = 0;
  for (int i = 0; i < empty_total; i++) {
    if (flip_count(board, empties[i], colour) == 0)
      continue;
    Board &next = children[child_total];
    next = board;
    play(next, empties[i], colour);
    replies[child_total] = 0;
    if (empty_total > 6)
      for (int j = 0; j < empty_total; j++)
        replies[child_total] += j != i && flip_count(next, empties[j], 2 - colour) > 0;
    child_total++;
  }
  if (child_total == 0) {
    if (passed)
      return final_score(board, colour);
    return -negamax(board, 2 - colour, -beta, -alpha, true);
  }
  int order[32];
  for (int i = 0; i < child_total; i++)
    order[i] = i;
  std::stable_sort(order, order + child_total, [&](int a, int b) { return replies[a] < replies[b]; });
  for (int i = 0; i < child_total; i++) {
    const int score = -negamax(children[order[i]], 2 - colour, -beta, -alpha);
    if (score >= beta)
      return score;
    if (score > alpha)
      alpha = score;
  }
  return alpha;
}

inline int exact_score(const Board &board, int colour) { return negamax(board, colour, -65, 65); }

}  // namespace reference
