// The timing of the flip animation.
#include "display/board/FlipSchedule.h"

#include <algorithm>
#include <cstdlib>

// Compares every square of the two positions. A disc that vanished, or a turned disc off the row,
// column and diagonals through the move, returns at once and leaves animates false. Otherwise a
// turned disc's ring is its king-move distance: a move at (3,4) turning (5,6) gives ring 2.
FlipSchedule::FlipSchedule(const OthelloBoard &before_, const OthelloBoard &after_,
                           SquareType move_)
    : before(before_), after(after_), move(move_) {
  int added = 0, turned = 0;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const SquareType square(row, column);
      const PieceType old = before.GetPiece(square), now = after.GetPiece(square);
      if (old != EMPTY_PIECE && now == EMPTY_PIECE)
        return;
      if (old == EMPTY_PIECE && now != EMPTY_PIECE)
        ++added;
      if (old == EMPTY_PIECE || now == EMPTY_PIECE || old == now)
        continue;
      const int dr = std::abs(row - move.row), dc = std::abs(column - move.column);
      if (dr != 0 && dc != 0 && dr != dc)
        return;
      ++turned;
      distance[square.GetIndex()] = std::max(dr, dc);
      farthest = std::max(farthest, std::max(dr, dc));
    }
  }
  animates = added == 1 && turned > 0;
}

int FlipSchedule::FrameAt(SquareType square, int step) const {
  const int ring = distance[square.GetIndex()];
  // Ring r starts (r - 1) × STAGGER steps late. With STAGGER 17, a ring-2 disc at step 20 shows
  // frame 3, and at step 10 it clamps to 0.
  return std::clamp(step - (ring - 1) * STAGGER, 0, FRAMES);
}

int FlipPacing::NextStep(long elapsed, int previous) const {
  // Step k is drawn while elapsed + milliseconds / 2 < k × milliseconds.
  const long due = (elapsed + milliseconds / 2) / milliseconds + 1;
  return static_cast<int>(std::max<long>(due, previous + 1));
}
