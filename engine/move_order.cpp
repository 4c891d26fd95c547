// Static move order per ply and the small routines over the per-ply move lists.
#include "move_order.h"

#include <algorithm>
#include <utility>

#include "constants.h"
#include "eval_info.h"
#include "globals.h"
#include "moves.h"

int sorted_move_order[64][64];
int list_inherited[64];
int evals[61][128];

namespace {
// Places of a row that keep their squares when the row is compacted.
constexpr int fixed_places = 24;
}  // namespace

// Every row gets the 60 squares of position_list in places 0..59; places 60..63 are left as they
// are.
void setup_search() {
  for (auto &row : sorted_move_order)
    std::copy(position_list.begin(), position_list.end(), row);
  std::fill(std::begin(list_inherited), std::end(list_inherited), 0);
  negate_current_eval(0);
}

// The ply is marked even when nothing is copied, so ply 0 and a ply with no marked earlier ply of
// its parity keep their own rows. For ply 7 the walk tries plies 5, 3 and 1 and copies the first
// marked one.
void inherit_move_lists(int ply) {
  if (list_inherited[ply])
    return;
  list_inherited[ply] = 1;
  if (ply == 0)
    return;
  for (int earlier = ply - 2; earlier >= 0; earlier -= 2) {
    if (list_inherited[earlier]) {
      std::copy(sorted_move_order[earlier], sorted_move_order[earlier] + 60, sorted_move_order[ply]);
      return;
    }
  }
}

// A stable partition: places 0..23 never move, the empty squares beyond them close up in their old
// order, and the occupied ones follow in order, so the row still holds the same 60 squares.
void reorder_move_list(int ply) {
  int *row = sorted_move_order[ply];
  int kept[60];
  int moved[60];
  int kept_count = 0;
  int moved_count = 0;
  for (int place = 0; place < 60; place++) {
    if (place < fixed_places || board[row[place]] == EMPTY_SQUARE)
      kept[kept_count++] = row[place];
    else
      moved[moved_count++] = row[place];
  }
  std::copy(kept, kept + kept_count, row);
  std::copy(moved, moved + moved_count, row + kept_count);
}

void sort_moves(int count) {
  int *list = move_list[disks_played];
  const int *scores = evals[disks_played];
  // Insertion sort: stable, so equal scores keep their generation order, and allocation-free.
  for (int i = 1; i < count; i++) {
    const int move = list[i];
    int j = i;
    for (; j > 0 && scores[list[j - 1]] < scores[move]; j--)
      list[j] = list[j - 1];
    list[j] = move;
  }
}

// One step of a selection sort: calling it with first = 0, 1, 2 ... yields the moves best first,
// and the strict > keeps the earliest of equal scores.
int select_move(int first, int count) {
  int *list = move_list[disks_played];
  const int *scores = evals[disks_played];
  int best = first;
  for (int i = first + 1; i < count; i++) {
    if (scores[list[i]] > scores[list[best]])
      best = i;
  }
  std::swap(list[first], list[best]);
  return list[first];
}

int float_move(int move, int count) {
  int *list = move_list[disks_played];
  for (int i = 0; i < count; i++) {
    if (list[i] == move) {
      // Shifts places 0..i-1 one place right in order: with list {34, 43, 56} and move 56 the list
      // becomes {56, 34, 43}.
      std::copy_backward(list, list + i, list + i + 1);
      list[0] = move;
      return 1;
    }
  }
  return 0;
}

int disc_count(int colour) {
  int count = 0;
  // Rows and columns run 1..8, so only the 64 playing squares are read.
  for (int row = 1; row <= 8; row++) {
    for (int column = 1; column <= 8; column++)
      count += board[square_of(row, column)] == colour;
  }
  return count;
}
