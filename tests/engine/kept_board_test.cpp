// What the moves keep beside the engine board: pattern indices and disc sets follow every move
// and its taking back, and the whole-board legal moves agree with the plain flip rule.
#include "engine/kept_board.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/bitboard_rays.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "engine_setup.h"
#include "support/reference_othello.h"
#include "test_position.h"

namespace {

// Builds a 64-bit mask of the reference's legal moves for colour. A square numbered 10*row +
// column, with rows and columns from 1, maps to bit 8*(row-1) + column-1. For example, square 34
// maps to bit 8*2 + 3 = 19.
std::uint64_t reference_moves(const reference::Board &board, int colour) {
  std::uint64_t moves = 0;
  for (int square : reference::squares())
    if (board[square] == reference::empty && !reference::flipped_by(board, square, colour).empty())
      moves |= std::uint64_t{1} << (8 * (square / 10 - 1) + square % 10 - 1);
  return moves;
}

// Copies the engine's global board, cell by cell, into a reference board so the reference rules
// can be run on the engine's own position.
reference::Board engine_board() {
  reference::Board copy = reference::empty_board();
  for (int square : reference::squares())
    copy[square] = board[square];
  return copy;
}

// Checks three things kept beside the board: every pattern instance index against one computed
// from the board, both disc sets against the board's discs, and the kept legal moves of side, the
// side about to move, against the plain flip rule.
void expect_kept_matches_board(int side) {
  for (int i = 0; i < PATTERN_INSTANCE_COUNT; i++)
    ASSERT_EQ(pattern_index(i), board_pattern_index(i)) << "instance " << i;
  const reference::Board copy = engine_board();
  ASSERT_EQ(kept_board.discs[BLACK_SQUARE], reference::bits_of(copy, reference::black));
  ASSERT_EQ(kept_board.discs[WHITE_SQUARE], reference::bits_of(copy, reference::white));
  ASSERT_EQ(kept_legal_moves(side), reference_moves(copy, side));
}

// The seed is fixed, so the 2000 boards are the same on every run. They come at four shares of
// empty squares so both crowded and sparse boards are covered.
TEST(LegalMoves, AgreeWithTheFlipRuleOnRandomBoards) {
  std::mt19937 random(7);
  for (double empty_share : {0.1, 0.3, 0.5, 0.8}) {
    for (int n = 0; n < 500; n++) {
      const reference::Board board = reference::random_board(random, empty_share);
      const std::uint64_t black = reference::bits_of(board, reference::black);
      const std::uint64_t white = reference::bits_of(board, reference::white);
      // legal_moves takes the mover's discs first and the opponent's second, so swapping the
      // arguments gives white's moves.
      ASSERT_EQ(bitboard_rays::legal_moves(black, white), reference_moves(board, reference::black));
      ASSERT_EQ(bitboard_rays::legal_moves(white, black), reference_moves(board, reference::white));
    }
  }
}

// Random games played and taken back with both make routines, checked after every step.
TEST(KeptBoard, FollowsMovesAndTheirTakingBack) {
  EngineSetUp engine;
  std::mt19937 random(11);
  for (int game = 0; game < 20; game++) {
    // The kept state is synced right after the start position is placed, so each game's checks
    // begin from a kept board that matches.
    place_start_position();
    sync_kept_board();
    int side = BLACK_SQUARE;
    std::vector<std::pair<int, int>> played;  // side and square
    // A move resets passes to zero. Two passes in a row mean neither side can move, which ends the
    // game.
    for (int passes = 0; passes < 2;) {
      generate_all(side);
      const int count = move_count[disks_played];
      if (count == 0) {
        passes++;
        side = opponent_of(side);
        continue;
      }
      passes = 0;
      // move_list and move_count are indexed by disks_played, so this reads the list generate_all
      // just wrote for the current ply.
      const int square = move_list[disks_played][random() % count];
      // Even steps use the hashing routine and odd steps the one without keys, so both make
      // routines are checked against the same kept state.
      if (played.size() % 2 == 0)
        make_move(side, square, 1);
      else
        make_move_no_hash(side, square);
      played.emplace_back(side, square);
      side = opponent_of(side);
      expect_kept_matches_board(side);
    }
    for (auto it = played.rbegin(); it != played.rend(); ++it) {
      // it.base() - 1 is the forward position of the move being undone. Its parity therefore pairs
      // each move with the unmake routine that matches the make routine that played it.
      if ((it.base() - 1 - played.begin()) % 2 == 0)
        unmake_move(it->first, it->second);
      else
        unmake_move_no_hash(it->first, it->second);
      // After a move is taken back, its player is again the side to move, so the legal moves are
      // checked for it.
      expect_kept_matches_board(it->first);
    }
  }
}

// A move played off the board keeps exactly what make_move keeps, leaves the board alone and puts
// everything back when it ends.
TEST(KeptBoard, MovesOffTheBoardKeepWhatMakeMoveKeeps) {
  EngineSetUp engine;
  std::mt19937 random(5);
  place_start_position();
  sync_kept_board();
  // ply and side advance even when a side has no move and the loop continues, so a pass still
  // hands the turn over.
  for (int side = BLACK_SQUARE, ply = 0; ply < 40; ply++, side = opponent_of(side)) {
    generate_all(side);
    const int count = move_count[disks_played];
    if (count == 0)
      continue;
    const std::string position = board_text();
    // The ply number is saved because disks_played changes inside the off-board scope, while this
    // ply's move list stays at the saved index.
    const int discs_played = disks_played;
    for (int i = 0; i < count; i++) {
      const int square = move_list[discs_played][i];
      // Each move is first played and taken back for real, recording the kept state and black's
      // count, which then serve as the expectation for the off-board move.
      make_move_no_hash(side, square);
      const KeptBoard played = kept_board;
      const int black = piece_count[BLACK_SQUARE][disks_played];
      unmake_move_no_hash(side, square);
      {
        // While move lives, the test expects the ply advanced by one and black's count and the
        // mover's kept state equal to the real move's, but the board text unchanged. Leaving the
        // scope must restore the ply and the kept state.
        const OffBoardMove move(side, square);
        EXPECT_TRUE(playing_off_board());
        EXPECT_EQ(disks_played, discs_played + 1);
        EXPECT_EQ(piece_count[BLACK_SQUARE][disks_played], black);
        for (int k = 0; k < PATTERN_INSTANCE_COUNT; k++)
          ASSERT_EQ(pattern_index(k), played.index[k / 8][k % 8]) << "instance " << k;
        ASSERT_EQ(kept_board.discs[side], played.discs[side]);
        ASSERT_EQ(board_text(), position);
      }
      EXPECT_FALSE(playing_off_board());
      EXPECT_EQ(disks_played, discs_played);
      expect_kept_matches_board(side);
    }
    // The game then moves on by one random legal move, played with hashing, so later plies test
    // positions further from the start.
    make_move(side, move_list[discs_played][random() % count], 1);
  }
}

}  // namespace
