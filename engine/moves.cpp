// Move generation, legality tests and make/unmake on the engine board.
#include "moves.h"

#include <cstdio>
#include <cstdlib>

#include "constants.h"
#include "doflip.h"
#include "globals.h"
#include "hash.h"
#include "kept_board.h"
#include "move_order.h"

int flip_direction[100][16];
int *first_flip_direction[100];
int move_list[64][64];
int move_count[64];
int ply_sweep_index[64];
int ply_flip_count[64];
int piece_count[3][64];
std::uint32_t hash_stored1[64];
std::uint32_t hash_stored2[64];

namespace {

// A run of opponent discs from square along offset that a disc of mover closes; a run has at most
// six discs, and the border (neither colour) ends every walk.
inline bool closes_run(const int *position, int square, int offset, int mover, int opponent) {
  // The first cell past square must hold an opponent disc; the loop walks at most five more
  // opponent discs, and the run counts only if the cell it stops on holds a mover disc.
  const int *cell = position + square + offset;
  if (*cell != opponent)
    return false;
  cell += offset;
  for (int i = 0; i < 5 && *cell == opponent; i++)
    cell += offset;
  return *cell == mover;
}

// Reads one move from standard input; false at the end of the input.
bool read_move_word(char *word) {
  // The width 255 keeps the word inside get_move's 256-character buffer with room for the
  // terminator.
  return std::scanf("%255s", word) == 1;
}

}  // namespace

void init_moves() {
  for (int cell = 0; cell < 100; cell++) {
    if (!is_playable_square(cell))
      continue;
    int *row = flip_direction[cell];
    // Clearing places 0..8 leaves a 0 after the last offset, since a cell has at most eight
    // directions; that 0 ends the walk in AnyFlips_compact.
    for (int i = 0; i <= 8; i++)
      row[i] = 0;
    int count = 0;
    for (int k = 0; k < 8; k++) {
      if (dir_mask[cell] & (1 << k))
        row[count++] = move_offset[k];
    }
    first_flip_direction[cell] = row;
  }
}

int AnyFlips_compact(const int *position, int square, int mover, int opponent) {
  // Relies on init_moves having built the row of square, so square must be a playable cell.
  for (const int *offset = first_flip_direction[square]; *offset != 0; offset++) {
    if (closes_run(position, square, *offset, mover, opponent))
      return 1;
  }
  return 0;
}

int generate_specific(int square, int side) {
  return AnyFlips_compact(board, square, side, opponent_of(side));
}

int valid_move(int square, int side) {
  if (square < 11 || square > 88 || board[square] != EMPTY_SQUARE)
    return 0;
  for (int k = 0; k < 8; k++) {
    if ((dir_mask[square] & (1 << k)) && closes_run(board, square, move_offset[k], side, opponent_of(side)))
      return 1;
  }
  return 0;
}

int generate_move(int side) {
  const int *order = sorted_move_order[disks_played];
  // A reference, so the sweep resumes where the last call stopped; the place advances before the
  // test, so a returned square is not examined again at this ply.
  int &place = ply_sweep_index[disks_played];
  while (place < 60) {
    const int square = order[place++];
    if (board[square] == EMPTY_SQUARE && AnyFlips_compact(board, square, side, opponent_of(side)))
      return square;
  }
  return PASS_MOVE;
}

void generate_all(int side) {
  int *list = move_list[disks_played];
  int count = 0;
  // Restarts the sweep so every place is examined; at most 60 moves are found, leaving room for
  // the terminator in the 64-place row.
  ply_sweep_index[disks_played] = 0;
  for (int move = generate_move(side); move != PASS_MOVE; move = generate_move(side))
    list[count++] = move;
  list[count] = PASS_MOVE;
  move_count[disks_played] = count;
}

bool generate_for_mover(int &side) {
  generate_all(side);
  if (move_count[disks_played] > 0)
    return true;
  // On a false return side has still been switched, and the current list is the opponent's empty
  // one.
  side = opponent_of(side);
  generate_all(side);
  return move_count[disks_played] > 0;
}

int count_all(int side, int empties) {
  const int *order = sorted_move_order[disks_played];
  int seen = 0;
  int legal = 0;
  // The empties bound stops the loop once that many empty squares have been met; a smaller value
  // counts only the first empties in the ply's order.
  for (int place = 0; place < 60 && seen < empties; place++) {
    const int square = order[place];
    if (board[square] == EMPTY_SQUARE) {
      seen++;
      legal += AnyFlips_compact(board, square, side, opponent_of(side));
    }
  }
  return legal;
}

int game_in_progress() {
  // Both calls write the same row of move_list, so black's count is kept before white's moves
  // replace the list.
  generate_all(BLACK_SQUARE);
  const int black_count = move_count[disks_played];
  generate_all(WHITE_SQUARE);
  return black_count > 0 || move_count[disks_played] > 0;
}

namespace {

// The bookkeeping common to both make routines once the discs are flipped.
inline int complete_move(int side, int square, int flipped) {
  const int ply = disks_played;
  // disks_played still names the move's ply; it advances last so that keep_move and the counts are
  // recorded at that ply.
  keep_move(side, square, flip_stack - flipped, flipped, ply);
  ply_flip_count[ply] = flipped;
  board[square] = side;
  // Example: with 8 black and 6 white discs at ply 10, black flips 3, leaving black 12 and white 3
  // at ply 11.
  piece_count[side][ply + 1] = piece_count[side][ply] + flipped + 1;
  piece_count[opponent_of(side)][ply + 1] = piece_count[opponent_of(side)][ply] - flipped;
  disks_played = ply + 1;
  return flipped;
}

}  // namespace

int make_move(int side, int square, int update_keys) {
  const int flipped = update_keys ? DoFlips_hash(square, side, opponent_of(side)) : DoFlips_no_hash(square, side);
  if (flipped == 0)
    return 0;
  // Saved even without update_keys, because unmake_move restores hash1 and hash2 from these every
  // time.
  hash_stored1[disks_played] = hash1;
  hash_stored2[disks_played] = hash2;
  if (update_keys) {
    hash1 ^= hash_update1 ^ hash_put_value1[side][square];
    hash2 ^= hash_update2 ^ hash_put_value2[side][square];
  }
  return complete_move(side, square, flipped);
}

int make_move_no_hash(int side, int square) {
  // No keys are saved, so this move must be taken back with unmake_move_no_hash; unmake_move would
  // load whatever keys an earlier make_move stored at this ply.
  const int flipped = DoFlips_no_hash(square, side);
  if (flipped == 0)
    return 0;
  return complete_move(side, square, flipped);
}

void unmake_move(int side, int square) {
  board[square] = EMPTY_SQUARE;
  // Stepped back first so the flip count, kept move and saved keys are read at the move's ply;
  // UndoFlips gets the opponent's colour, which the flipped discs return to.
  disks_played--;
  unkeep_move(disks_played);
  hash1 = hash_stored1[disks_played];
  hash2 = hash_stored2[disks_played];
  UndoFlips(ply_flip_count[disks_played], opponent_of(side));
}

void unmake_move_no_hash(int side, int square) {
  board[square] = EMPTY_SQUARE;
  disks_played--;
  unkeep_move(disks_played);
  UndoFlips(ply_flip_count[disks_played], opponent_of(side));
}

int get_move(int side) {
  char word[256];
  for (;;) {
    std::printf("%s: ", side == BLACK_SQUARE ? "Black move" : "White move");
    std::fflush(stdout);
    // Without more input no move can come; answer a pass rather than prompt forever.
    if (!read_move_word(word))
      return PASS_MOVE;
    // atoi reads "34" as square 34, while a letter word such as "d3" gives 0, which valid_move
    // rejects, so the letter form is tried next.
    int square = std::atoi(word);
    if (valid_move(square, side))
      return square;
    // Column letter plus ten times the row digit: "d3" gives 4 + 30 = 34; the word[1] test rejects
    // one-character words.
    square = (word[0] - 'a' + 1) + 10 * (word[1] - '0');
    if (word[1] != '\0' && valid_move(square, side))
      return square;
  }
}
