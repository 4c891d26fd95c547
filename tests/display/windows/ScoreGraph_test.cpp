// The score graph without a display: its points from a game, its scales, where moves and values
// lie, its labels, and the pixels of its axes, dots and anti-aliased segments.
#include "display/windows/ScoreGraph.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameFixtures.h"
#include "display/renderer/RgbPicture.h"
#include "display/windows/ScoreGraphDrawing.h"

namespace {

using namespace window_test;

constexpr unsigned char WHITE[3] = {255, 255, 255};

RgbPicture WhitePicture(int width, int height) {
  RgbPicture picture(width, height);
  picture.Fill(0, 0, width, height, WHITE);
  return picture;
}

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb &, const Rgb &) = default;
};

Rgb At(const RgbPicture &picture, int x, int y) {
  const unsigned char *p = picture.Pixel(x, y);
  return {p[0], p[1], p[2]};
}

std::ostream &operator<<(std::ostream &out, const Rgb &rgb) {
  return out << "(" << rgb.r << ", " << rgb.g << ", " << rgb.b << ")";
}

TEST(ScoreGraph, PointsFromAGame) {
  OthelloGame game = GameOf(TWO_PASSES);
  Evaluate(game, 1, MoveEvaluationType::MIDGAME, 3 * 128);
  Evaluate(game, 2, MoveEvaluationType::MIDGAME, 3 * 128);  // white's +3 is black's -3
  Evaluate(game, 3, MoveEvaluationType::EXACT, -2 * 128);
  Evaluate(game, 4, MoveEvaluationType::WLD, 128);
  ScoreGraphPoints points;
  points.SetFromGame(game, 1, game.GetNumberOfMoves());
  EXPECT_EQ(points.GetState(1), GraphPointState::MIDGAME);
  EXPECT_DOUBLE_EQ(points.GetScore(1), 3.0);
  EXPECT_DOUBLE_EQ(points.GetScore(2), -3.0);
  EXPECT_EQ(points.GetState(3), GraphPointState::EXACT);
  EXPECT_DOUBLE_EQ(points.GetScore(3), -2.0);
  EXPECT_EQ(points.GetState(4), GraphPointState::UNKNOWN);
  EXPECT_EQ(points.GetState(5), GraphPointState::UNKNOWN);  // not evaluated
  EXPECT_EQ(points.GetState(59), GraphPointState::PASS);
  EXPECT_EQ(points.GetState(61), GraphPointState::PASS);
  EXPECT_EQ(points.GetState(0), GraphPointState::UNKNOWN);

  points.ClearAll();
  EXPECT_FALSE(points.IsScored(1));

  // Scores beyond the board, however they came, are shown at its edge.
  points.SetMidgameScore(1, 210.94);
  points.SetExactScore(2, -16777215.9);
  EXPECT_DOUBLE_EQ(points.GetScore(1), 64.0);
  EXPECT_DOUBLE_EQ(points.GetScore(2), -64.0);
}

TEST(ScoreGraph, FinishedGamesLieAtTheBoardsEdge) {
  // Midgame scores of finished games (29000 plus the disc difference) are wins and losses: the
  // graph plots them at 64 discs for the winner, and its scale and ticks go no further.
  OthelloGame game = GameOf(TWO_PASSES);
  ASSERT_EQ(game.GetMove(2).GetColor(), WHITE_COLOR);
  Evaluate(game, 1, MoveEvaluationType::MIDGAME, 29010);
  Evaluate(game, 2, MoveEvaluationType::MIDGAME, 29010);   // white wins
  Evaluate(game, 3, MoveEvaluationType::MIDGAME, -29064);  // black loses
  Evaluate(game, 4, MoveEvaluationType::MIDGAME, 3 * 128);
  ASSERT_EQ(game.GetMove(1).GetEvalInfo().score, 29010);
  ScoreGraphPoints points;
  points.SetFromGame(game, 1, game.GetNumberOfMoves());
  EXPECT_EQ(points.GetState(1), GraphPointState::MIDGAME);
  EXPECT_DOUBLE_EQ(points.GetScore(1), 64.0);
  EXPECT_DOUBLE_EQ(points.GetScore(2), -64.0);
  EXPECT_DOUBLE_EQ(points.GetScore(3), -64.0);
  const GraphScales scales = CalculateScales(points);
  EXPECT_DOUBLE_EQ(scales.top, 64.5);
  EXPECT_DOUBLE_EQ(scales.bottom, -64.5);
  for (const auto &[width, height] : {std::pair{600, 400}, {640, 1200}, {300, 80}}) {
    const GraphGeometry geometry(width, height, scales);
    EXPECT_EQ(geometry.LowestValue(), -64);
    EXPECT_EQ(geometry.HighestValue(), 64);
    EXPECT_GE(geometry.Y(64.0), GraphGeometry::TOP);
    EXPECT_LE(geometry.Y(-64.0), height - GraphGeometry::BOTTOM_MARGIN);
  }
}

TEST(ScoreGraph, MoveNumbersStayInTheTable) {
  // A game file may hold up to 128 moves; those beyond the table are left out, and so are move
  // numbers below it.
  OthelloMoveList moves;
  for (int n = 1; n <= OthelloGame::MAX_FILE_MOVES; ++n)
    moves.Append(OthelloMove(SquareType(1, 1), n % 2 ? BLACK_COLOR : WHITE_COLOR));
  OthelloGame longGame(OthelloBoard(), OthelloBoard(), BLACK_COLOR, BLACK_COLOR, moves);
  for (int n = 1; n <= OthelloGame::MAX_FILE_MOVES; ++n)
    Evaluate(longGame, n, MoveEvaluationType::MIDGAME, 128);
  ScoreGraphPoints points;
  points.SetFromGame(longGame, -5, 500);
  EXPECT_TRUE(points.IsScored(ScoreGraphPoints::LAST_MOVE_NUMBER));
  EXPECT_FALSE(points.IsScored(ScoreGraphPoints::LAST_MOVE_NUMBER + 1));
  points.SetExactScore(-1, 5.0);
  points.SetExactScore(200, 5.0);
  EXPECT_EQ(CalculateScales(points).last, ScoreGraphPoints::LAST_MOVE_NUMBER);
  // The whole graph draws within its picture.
  RgbPicture picture = WhitePicture(200, 100);
  DrawScoreGraph(picture, points, GraphGeometry(200, 100, CalculateScales(points)));
}

TEST(ScoreGraph, Scales) {
  struct ScaleCase {
    std::vector<std::pair<int, double>> scores;
    double top, bottom;
    int step, last;
  };
  const ScaleCase cases[] = {
      {{}, 2.5, -2.5, 1, 60},
      {{{3, -3.0}, {12, 12.5}}, 13.5, -3.5, 2, 60},
      {{{1, 7.0}, {2, -1.0}}, 7.5, -1.5, 1, 60},        // range 8: still step 1
      {{{1, 20.5}}, 21.5, -8.5, 5, 60},                 // range 20.5: step 5, bottom from -1.5 × 5
      {{{1, 40.0}, {70, -20.0}}, 40.5, -20.5, 10, 70},  // a long game widens the axis
      {{{1, 0.4}}, 2.5, -2.5, 1, 60},
  };
  for (const ScaleCase &c : cases) {
    ScoreGraphPoints points;
    for (const auto &[move, score] : c.scores)
      points.SetMidgameScore(move, score);
    const GraphScales scales = CalculateScales(points);
    EXPECT_DOUBLE_EQ(scales.top, c.top);
    EXPECT_DOUBLE_EQ(scales.bottom, c.bottom);
    EXPECT_EQ(scales.step, c.step);
    EXPECT_EQ(scales.last, c.last);
  }
}

TEST(ScoreGraph, GeometryAndLabels) {
  const GraphGeometry empty(600, 400, CalculateScales(ScoreGraphPoints()));
  EXPECT_EQ(empty.X(0), 40);
  EXPECT_EQ(empty.X(60), 580);
  EXPECT_EQ(empty.X(7), 40 + 540 * 7 / 60);
  EXPECT_EQ(empty.Y(2.5), 20);
  EXPECT_EQ(empty.Y(-2.5), 380);
  EXPECT_EQ(empty.ZeroY(), 200);
  EXPECT_DOUBLE_EQ(empty.EpsY(2.5), 380);
  EXPECT_DOUBLE_EQ(empty.EpsX(7), 40 + 540.0 * 7 / 60);

  std::vector<std::string> values;
  std::vector<std::string> moves;
  for (const GraphLabel &label : GraphLabels(empty))
    (label.anchor == GraphLabel::RIGHT_MIDDLE ? values : moves).push_back(label.text);
  EXPECT_EQ(values, (std::vector<std::string>{"-2", "-1", "0", "+1", "+2"}));
  EXPECT_EQ(moves, (std::vector<std::string>{"10", "20", "30", "40", "50", "60"}));
  const GraphLabel first = GraphLabels(empty).front();
  EXPECT_EQ(first.x, 35);
  EXPECT_EQ(first.y, empty.Y(-2));
}

TEST(ScoreGraph, TicksAtEveryWholeValueLabelsAtTheScalesStep) {
  // Whatever the size of the picture: every whole value between the scale's ends has a tick,
  // labelled at the multiples of the step; no value beyond the board's 64 discs.
  struct TickCase {
    std::vector<std::pair<int, double>> scores;
    int lowest, highest;
    std::vector<std::string> labels;
  };
  const TickCase cases[] = {
      {{{3, -3.0}, {12, 12.5}}, -3, 13, {"-2", "0", "+2", "+4", "+6", "+8", "+10", "+12"}},
      {{{1, 20.5}}, -8, 21, {"-5", "0", "+5", "+10", "+15", "+20"}},
      {{{1, 40.0}, {2, -20.0}}, -20, 40, {"-20", "-10", "0", "+10", "+20", "+30", "+40"}},
      {{{1, 210.94}, {2, -1e9}},
       -64,
       64,
       {"-60", "-50", "-40", "-30", "-20", "-10", "0", "+10", "+20", "+30", "+40", "+50", "+60"}},
  };
  for (const TickCase &c : cases) {
    ScoreGraphPoints points;
    for (const auto &[move, score] : c.scores)
      points.SetMidgameScore(move, score);
    for (const auto &[width, height] : {std::pair{600, 400}, {90, 45}}) {
      const GraphGeometry geometry(width, height, CalculateScales(points));
      EXPECT_EQ(geometry.LowestValue(), c.lowest);
      EXPECT_EQ(geometry.HighestValue(), c.highest);
      std::vector<std::string> labels;
      for (const GraphLabel &label : GraphLabels(geometry))
        if (label.anchor == GraphLabel::RIGHT_MIDDLE)
          labels.push_back(label.text);
      EXPECT_EQ(labels, c.labels) << c.highest << " at " << width << "x" << height;
    }
  }
  // Moves: a label every ten up to the last, a half-length tick halfway between.
  EXPECT_TRUE(GraphGeometry::IsLabelledMove(70));
  EXPECT_FALSE(GraphGeometry::IsLabelledMove(5));
  EXPECT_TRUE(GraphGeometry::IsHalfwayMove(15));
  EXPECT_FALSE(GraphGeometry::IsHalfwayMove(10));
}

TEST(ScoreGraph, EveryGraphDrawsWithinItsPicture) {
  // Scores of any range on pictures of any size. A graph with room for its margins is drawn on a
  // white picture larger than its own size: what lies beyond its size stays white, and the scores'
  // dots show. A picture smaller than the margins is drawn on at its own size, and nothing is
  // written past it (the sanitizers see to that).
  const std::vector<std::pair<int, int>> sizes = {{600, 400},   {640, 120}, {300, 60}, {90, 45},
                                                  {2000, 1500}, {61, 41},   {10, 10}};
  constexpr int beyond = 16;
  const Rgb white{255, 255, 255}, red{255, 0, 0};
  for (const double extreme : {0.4, 5.0, 20.5, 64.0, 1e9})
    for (const auto &[width, height] : sizes) {
      SCOPED_TRACE(testing::Message() << width << " x " << height << ", scores up to " << extreme);
      ScoreGraphPoints points;
      for (int n = 1; n <= ScoreGraphPoints::LAST_MOVE_NUMBER; ++n)
        points.SetMidgameScore(n, n % 2 ? extreme : -extreme);
      const GraphGeometry geometry(width, height, CalculateScales(points));
      const bool roomForMargins = width > GraphGeometry::LEFT + GraphGeometry::RIGHT_MARGIN &&
                                  height > GraphGeometry::TOP + GraphGeometry::BOTTOM_MARGIN;
      const int margin = roomForMargins ? beyond : 0;
      RgbPicture picture = WhitePicture(width + margin, height + margin);
      DrawScoreGraph(picture, points, geometry);
      int outside = 0;
      int dots = 0;
      for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
          if ((x >= width || y >= height) && At(picture, x, y) != white)
            ++outside;
          dots += At(picture, x, y) == red;
        }
      EXPECT_EQ(outside, 0);
      if (roomForMargins)
        EXPECT_GT(dots, 0);
    }
}

TEST(ScoreGraph, AxesAndDots) {
  ScoreGraphPoints points;
  points.SetMidgameScore(10, 1.0);
  points.SetExactScore(30, -1.0);
  const GraphGeometry geometry(600, 400, CalculateScales(points));
  RgbPicture picture = WhitePicture(600, 400);
  DrawScoreGraph(picture, points, geometry);
  const Rgb black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, magenta{255, 0, 255};
  EXPECT_EQ(At(picture, 40, 20), black);
  EXPECT_EQ(At(picture, 40, 379), black);
  EXPECT_EQ(At(picture, 40, 380), white);
  const int zero = geometry.ZeroY();
  EXPECT_EQ(At(picture, 580, zero), black);
  EXPECT_EQ(At(picture, 581, zero), white);
  // A labelled value's tick is four pixels long, another value's two.
  EXPECT_EQ(At(picture, 37, geometry.Y(1)), black);
  EXPECT_EQ(At(picture, 36, geometry.Y(1)), white);
  // Move ticks point up from the axis: four pixels at 10, three at 5, two elsewhere.
  EXPECT_EQ(At(picture, geometry.X(20), zero - 3), black);
  EXPECT_EQ(At(picture, geometry.X(25), zero - 2), black);
  EXPECT_EQ(At(picture, geometry.X(25), zero - 3), white);
  EXPECT_EQ(At(picture, geometry.X(26), zero - 2), white);
  // The dots: midgame red, exact magenta, five pixels across without their corners.
  EXPECT_EQ(At(picture, geometry.X(10) - 2, geometry.Y(1.0) + 1), red);
  EXPECT_EQ(At(picture, geometry.X(10) - 2, geometry.Y(1.0) - 2), white);
  EXPECT_EQ(At(picture, geometry.X(30), geometry.Y(-1.0)), magenta);
}

TEST(ScoreGraph, SegmentsJoinTheScoredMoves) {
  ScoreGraphPoints points;
  points.SetMidgameScore(10, 2.0);
  points.SetPass(20);     // a gap in the dots,
  points.SetUnknown(25);  // not in the line
  points.SetExactScore(40, -2.0);
  const GraphGeometry geometry(600, 400, CalculateScales(points));
  RgbPicture picture = WhitePicture(600, 400);
  DrawScoreGraph(picture, points, geometry);
  // Between them the line is drawn in the later point's colour: magenta, blended with white.
  const int x = geometry.X(10) + 60;
  const double slope = static_cast<double>(geometry.Y(-2.0) - geometry.Y(2.0)) / (geometry.X(40) - geometry.X(10));
  const int middle = geometry.Y(2.0) + static_cast<int>(60 * slope);
  int darkest = 255;
  for (int y = middle - 3; y <= middle + 3; ++y) {
    const Rgb pixel = At(picture, x, y);
    EXPECT_EQ(pixel.r, 255) << "y " << y;
    EXPECT_EQ(pixel.b, 255) << "y " << y;
    darkest = std::min(darkest, pixel.g);
  }
  EXPECT_LT(darkest, 128);
  EXPECT_EQ(At(picture, x, middle - 8), (Rgb{255, 255, 255}));
}

TEST(ScoreGraph, SmoothSegmentPixels) {
  // A level segment covers its own row fully and its neighbours not at all, so it draws the
  // pure colour there and nothing above or below.
  RgbPicture level = WhitePicture(20, 10);
  const unsigned char blue[3] = {0, 0, 255};
  DrawSmoothSegment(level, 2, 5, 12, 5, blue);
  EXPECT_EQ(At(level, 7, 5), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(level, 7, 3), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(level, 14, 5), (Rgb{255, 255, 255}));
  // A diagonal one blends: a pixel on its path is partly covered.
  RgbPicture diagonal = WhitePicture(20, 20);
  DrawSmoothSegment(diagonal, 2, 2, 12, 12, blue);
  const Rgb on = At(diagonal, 7, 7);
  EXPECT_LT(on.r, 255);
  EXPECT_GT(on.r, 0);
  EXPECT_EQ(on.b, 255);
  EXPECT_EQ(At(diagonal, 7, 12), (Rgb{255, 255, 255}));
  // Two points in one column are not joined; a segment leaving the picture is cut.
  RgbPicture narrow = WhitePicture(5, 5);
  DrawSmoothSegment(narrow, 2, 0, 2, 4, blue);
  EXPECT_EQ(At(narrow, 2, 2), (Rgb{255, 255, 255}));
  DrawSmoothSegment(narrow, -10, -10, 30, 40, blue);
}

}  // namespace
