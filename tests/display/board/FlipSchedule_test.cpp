// The flip animation's timing: which positions animate, when each ring of discs turns, and which
// steps are shown or dropped as the clock goes.
#include "display/board/FlipSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/OthelloMove.h"

namespace {

OthelloBoard After(OthelloBoard board, SquareType square, ColorType color) {
  EXPECT_TRUE(board.MakeMove(OthelloMove(square, color)));
  return board;
}

// The steps drawn when every drawing takes the given time and the animation waits out each step.
std::vector<int> DrawnSteps(const FlipPacing &pacing, long drawing) {
  std::vector<int> drawn;
  long now = 0;
  for (int step = pacing.NextStep(now, 0); !pacing.Done(step); step = pacing.NextStep(now, step)) {
    drawn.push_back(step);
    now += drawing;
    now = std::max(now, pacing.Deadline(step));
  }
  return drawn;
}

}  // namespace

TEST(FlipSchedule, OneMoveAnimatesRingByRingOutwards) {
  const OthelloBoard start;
  const OthelloBoard afterF5 = After(start, SquareType(5, 6), BLACK_COLOR);
  const FlipSchedule oneRing(start, afterF5, SquareType(5, 6));
  EXPECT_TRUE(oneRing.Animates());
  EXPECT_EQ(oneRing.StepCount(), 59);
  EXPECT_TRUE(oneRing.Turns(SquareType(5, 5)));
  EXPECT_FALSE(oneRing.Turns(SquareType(5, 6))) << "the new disc";
  EXPECT_EQ(oneRing.FrameAt(SquareType(5, 5), 1), 1);
  EXPECT_EQ(oneRing.FrameAt(SquareType(5, 5), 58), 58);

  // Rings further out start 17 steps later each: a disc seven squares away turns from step 103
  // to 160.
  OthelloBoard before, after;
  before.SetPiece(WHITE_PIECE, SquareType(1, 2));
  before.SetPiece(WHITE_PIECE, SquareType(1, 8));
  after = before;
  after.SetPiece(BLACK_PIECE, SquareType(1, 1));
  after.SetPiece(BLACK_PIECE, SquareType(1, 2));
  after.SetPiece(BLACK_PIECE, SquareType(1, 8));
  const FlipSchedule far(before, after, SquareType(1, 1));
  ASSERT_TRUE(far.Animates());
  EXPECT_EQ(far.StepCount(), 6 * 17 + 59);
  EXPECT_EQ(far.FrameAt(SquareType(1, 8), 102), 0);
  EXPECT_EQ(far.FrameAt(SquareType(1, 8), 103), 1);
  EXPECT_EQ(far.FrameAt(SquareType(1, 8), 160), 58);
  EXPECT_EQ(far.FrameAt(SquareType(1, 2), 160), FlipSchedule::FRAMES);
}

TEST(FlipSchedule, PositionsThatDoNotFollowByOneMoveDoNotAnimate) {
  const OthelloBoard start;
  const OthelloBoard afterF5 = After(start, SquareType(5, 6), BLACK_COLOR);
  const OthelloBoard afterD6 = After(afterF5, SquareType(6, 4), WHITE_COLOR);
  EXPECT_FALSE(FlipSchedule(start, afterD6, SquareType(6, 4)).Animates()) << "two discs added";
  EXPECT_FALSE(FlipSchedule(afterF5, start, SquareType(5, 6)).Animates()) << "a disc removed";
  EXPECT_FALSE(FlipSchedule(start, start, SquareType()).Animates()) << "nothing changed";
  OthelloBoard offLine = afterF5;
  offLine.SetPiece(BLACK_PIECE, SquareType(4, 4));
  EXPECT_FALSE(FlipSchedule(start, offLine, SquareType(5, 6)).Animates()) << "d4 lies on no line through f5";
}

TEST(FlipPacing, StepsFollowTheClockAndLateStepsAreDropped) {
  const FlipPacing pacing(15, 59);
  // A fast display shows steps 1 to 58 at 15 ms each: 870 ms.
  const std::vector<int> all = DrawnSteps(pacing, 1);
  ASSERT_EQ(all.size(), 58u);
  EXPECT_EQ(all.front(), 1);
  EXPECT_EQ(all.back(), 58);
  EXPECT_EQ(pacing.Deadline(58), 870);
  // A display twice as slow as the pace drops every other step instead of taking longer.
  const std::vector<int> slow = DrawnSteps(pacing, 30);
  EXPECT_EQ(slow.size(), 29u);
  EXPECT_EQ(slow[1], 3);
  // Half a step late is too late: at 8 ms step 1 (due until 15) is dropped, at 7 ms it is not.
  EXPECT_EQ(pacing.NextStep(7, 0), 1);
  EXPECT_EQ(pacing.NextStep(8, 0), 2);
  EXPECT_TRUE(pacing.Done(pacing.NextStep(10000, 0)));
}
