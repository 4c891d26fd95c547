// Where the engine looks for opening moves before it searches: the opening book, the forced
// opening and the Thor game databases. They build on the engine, so a program that plays with them
// installs the book library's sources at start; without them the engine plays as with the book off.
#pragma once

#include "eval_info.h"

// A move the book offers for the current position, with its record for the side to move.
struct BookMoveRecord {
  int move;
  EvaluationType record;
};

// Masks of list_book_moves: moves to positions the book has solved for win, loss or draw, or exactly.
constexpr int BOOK_WLD_SOLVED = 4;
constexpr int BOOK_EXACT_SOLVED = 16;

struct OpeningSource {
  // Lists the book moves for side (0 black, 2 white) on the engine board, best first. mask 0
  // accepts every book move; a solve mask only moves from a position solved that way to positions
  // solved that way.
  void (*list_book_moves)(int side, int mask) = nullptr;
  int (*listed_book_move_count)() = nullptr;
  BookMoveRecord (*listed_book_move)(int index) = nullptr;
  // One of the listed moves, spending the side's slack when update_slack is nonzero; fills eval_info
  // and the principal variation with the book line; PASS_MOVE when none is listed.
  int (*choose_book_move)(int side, int update_slack, EvaluationType *eval_info) = nullptr;
  // Stores the book's solved values of the current position and the book positions below it, while
  // more than cutoff squares are empty, in the transposition table.
  void (*seed_endgame_hash)(int cutoff) = nullptr;
  // The next move of the forced opening on the current board, or PASS_MOVE.
  int (*forced_opening_move)(int side, const char *opening) = nullptr;
  // Searches the Thor games for the position (100 cells) and returns how many match; move k of
  // match i as a square of the board, PASS_MOVE when there is none.
  int (*thor_match_count)(const int *board, int side) = nullptr;
  int (*thor_game_move)(int index, int move_index) = nullptr;
  // A move of the Thor opening tree for the position, or PASS_MOVE.
  int (*thor_opening_tree_move)(const int *board, int side) = nullptr;
  // Forgets the book held in memory; called when the engine shuts down.
  void (*forget_book)() = nullptr;
};

// Installs the sources; one left null answers as if there were no book or database. Returns the
// previous sources.
OpeningSource set_opening_source(const OpeningSource &source);

// The installed sources, every one of them set.
const OpeningSource &opening_source();
