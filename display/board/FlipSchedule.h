// The timing of the flip animation: which frame each turning disc shows at each step, and which
// step to show at a given time. Pure functions of the two positions and of the clock's readings.
#pragma once

#include <array>

#include "model/OthelloBoard.h"
#include "model/SquareType.h"

// The discs a move turns start to flip one ring at a time outwards from the move: those next to
// it at step 1, each further ring STAGGER steps later; a disc shows flip frames 1 to FRAMES - 1.
class FlipSchedule {
 public:
  static constexpr int FRAMES = 59;
  static constexpr int STAGGER = 17;

  // The flip from before to after by the move on the square.
  FlipSchedule(const OthelloBoard &before, const OthelloBoard &after, SquareType move);

  // Exactly one disc was added, none removed, some turned, and every turned disc lies on a row,
  // column or diagonal through the move: the positions differ by that one move.
  bool Animates() const { return animates; }
  // The steps of the animation, 1 to StepCount() - 1 are drawn: (D - 1) × STAGGER + FRAMES for
  // turned discs up to D squares from the move.
  int StepCount() const { return (farthest - 1) * STAGGER + FRAMES; }

  bool Turns(SquareType square) const { return distance[square.GetIndex()] > 0; }
  // The frame a turning disc shows at the step: 0 before it starts, FRAMES once it has turned.
  int FrameAt(SquareType square, int step) const;

  const OthelloBoard &Before() const { return before; }
  const OthelloBoard &After() const { return after; }
  SquareType Move() const { return move; }

 private:
  OthelloBoard before;
  OthelloBoard after;
  SquareType move;
  // Rings from the move of the discs that turn, 0 for the other squares.
  std::array<int, OthelloBoard::CELL_COUNT> distance{};
  int farthest = 1;
  bool animates = false;
};

// When the steps of an animation of milliseconds per step are shown: step k is due until k
// steps after the start; a step that would be shown half a step late or more is dropped, so a
// slow display shortens the animation instead of stretching it.
class FlipPacing {
 public:
  FlipPacing(int milliseconds_, int steps_) : milliseconds(milliseconds_), steps(steps_) {}

  // The first step after the previous one that is not late at the time elapsed since the start;
  // Done() when that is past the last step.
  int NextStep(long elapsed, int previous) const;
  bool Done(int step) const { return step >= steps; }
  // The time after the start until which the step is shown.
  long Deadline(int step) const { return static_cast<long>(step) * milliseconds; }

 private:
  int milliseconds;
  int steps;
};
