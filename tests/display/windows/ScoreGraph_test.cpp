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

// The labels' room as the window's font gives it, about.
constexpr LabelSize LABELS = {13, 21};

// The graph drawn on a white picture with its tick plan.
void Draw(RgbPicture &picture, const ScoreGraphPoints &points, const GraphGeometry &geometry) {
  DrawScoreGraph(picture, points, geometry, PlanTicks(geometry, LABELS));
}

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
    const GraphTickPlan plan = PlanTicks(geometry, LABELS);
    ASSERT_FALSE(plan.values.empty());
    for (const GraphTick &tick : plan.values)
      EXPECT_LE(std::abs(tick.at), 64) << tick.at << " at height " << height;
    EXPECT_GE(geometry.Y(64.0), GraphGeometry::TOP);
    EXPECT_LE(geometry.Y(-64.0), height - GraphGeometry::BOTTOM_MARGIN);
  }
  // Where every value has its tick, the ticks end at the board's edge.
  const GraphTickPlan tall = PlanTicks(GraphGeometry(640, 1200, scales), LABELS);
  EXPECT_EQ(tall.values.front().at, -64);
  EXPECT_EQ(tall.values.back().at, 64);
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
  Draw(picture, points, GraphGeometry(200, 100, CalculateScales(points)));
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
  for (const GraphLabel &label : GraphLabels(empty, PlanTicks(empty, LABELS)))
    (label.anchor == GraphLabel::RIGHT_MIDDLE ? values : moves).push_back(label.text);
  EXPECT_EQ(values, (std::vector<std::string>{"-2", "-1", "0", "+1", "+2"}));
  EXPECT_EQ(moves, (std::vector<std::string>{"10", "20", "30", "40", "50", "60"}));

  // Step 2 labels the even values only.
  ScoreGraphPoints points;
  points.SetMidgameScore(3, -3.0);
  points.SetMidgameScore(12, 12.5);
  const GraphGeometry stepped(600, 400, CalculateScales(points));
  values.clear();
  const GraphTickPlan plan = PlanTicks(stepped, LABELS);
  for (const GraphLabel &label : GraphLabels(stepped, plan))
    if (label.anchor == GraphLabel::RIGHT_MIDDLE)
      values.push_back(label.text);
  EXPECT_EQ(values, (std::vector<std::string>{"-2", "0", "+2", "+4", "+6", "+8", "+10", "+12"}));
  // Every whole value has its tick.
  ASSERT_EQ(plan.values.size(), 17u);
  EXPECT_EQ(plan.values.front(), (GraphTick{-3, GraphTick::MINOR}));
  EXPECT_EQ(plan.values[1], (GraphTick{-2, GraphTick::LABELLED}));
}

// The labels of a plan as the picture shows them: value labels as spans of rows, move labels as
// spans of columns.
struct Span {
  int from, to;
};

std::vector<Span> LabelSpans(const GraphGeometry &geometry, const GraphTickPlan &plan, bool values) {
  std::vector<Span> spans;
  for (const GraphLabel &label : GraphLabels(geometry, plan)) {
    if ((label.anchor == GraphLabel::RIGHT_MIDDLE) != values)
      continue;
    const int middle = values ? label.y : label.x;
    const int extent = values ? LABELS.height : LABELS.width;
    spans.push_back({middle - extent / 2, middle - extent / 2 + extent});
  }
  return spans;
}

TEST(ScoreGraph, LabelsNeverOverlapAndTicksStayFew) {
  // Scores of any range (the graph keeps them within the board) on pictures of any size.
  const std::vector<double> extremes = {0.4, 5, 20.5, 64, 210.94, 1e9};
  const std::vector<std::pair<int, int>> sizes = {{600, 400},   {640, 120}, {300, 60}, {90, 45},
                                                  {2000, 1500}, {61, 41},   {10, 10}};
  for (double extreme : extremes)
    for (const auto &[width, height] : sizes) {
      SCOPED_TRACE(std::to_string(extreme) + " at " + std::to_string(width) + "x" + std::to_string(height));
      ScoreGraphPoints points;
      for (int n = 1; n <= ScoreGraphPoints::LAST_MOVE_NUMBER; ++n)
        points.SetMidgameScore(n, n % 2 ? extreme : -extreme);
      const GraphGeometry geometry(width, height, CalculateScales(points));
      EXPECT_LE(geometry.Scales().top, 65.5);
      EXPECT_GE(geometry.Scales().bottom, -65.5);
      const GraphTickPlan plan = PlanTicks(geometry, LABELS);
      // No tick, labelled or not, stands for a score beyond the board, whatever the step.
      for (const GraphTick &tick : plan.values)
        EXPECT_LE(std::abs(tick.at), 64) << tick.at;
      for (bool values : {true, false}) {
        const std::vector<Span> spans = LabelSpans(geometry, plan, values);
        for (std::size_t i = 1; i < spans.size(); ++i)
          EXPECT_TRUE(spans[i].from >= spans[i - 1].to || spans[i].to <= spans[i - 1].from)
              << (values ? "values" : "moves") << " label " << i;
      }
      EXPECT_LE(plan.values.size(), static_cast<std::size_t>(std::max(height, 0) / 2 + 2));
      EXPECT_LE(plan.moves.size(), static_cast<std::size_t>(std::max(width, 0) / 2 + 2));
      RgbPicture picture = WhitePicture(width, height);
      Draw(picture, points, geometry);
    }
}

TEST(ScoreGraph, TheScaleStepsAreKeptWhereTheyFit) {
  // At the usual size the labels come every step of the scale and every ten moves, the move ticks
  // at every move, longer halfway.
  ScoreGraphPoints points;
  points.SetMidgameScore(1, 40.0);
  points.SetMidgameScore(2, -20.0);
  const GraphGeometry geometry(600, 400, CalculateScales(points));
  const GraphTickPlan plan = PlanTicks(geometry, LABELS);
  std::vector<int> labelled;
  for (const GraphTick &tick : plan.values)
    if (tick.kind == GraphTick::LABELLED)
      labelled.push_back(tick.at);
  EXPECT_EQ(labelled, (std::vector<int>{-20, -10, 0, 10, 20, 30, 40}));
  EXPECT_EQ(plan.moves.size(), 60u);
  EXPECT_EQ(plan.moves[4], (GraphTick{5, GraphTick::HALF}));
  EXPECT_EQ(plan.moves[9], (GraphTick{10, GraphTick::LABELLED}));
  // A low window labels fewer values, a narrow one fewer moves.
  const GraphGeometry low(600, 100, CalculateScales(points));
  labelled.clear();
  for (const GraphTick &tick : PlanTicks(low, LABELS).values)
    if (tick.kind == GraphTick::LABELLED)
      labelled.push_back(tick.at);
  EXPECT_EQ(labelled, (std::vector<int>{-20, 0, 20, 40}));
  const GraphGeometry narrow(180, 400, CalculateScales(points));
  std::vector<int> moves;
  for (const GraphTick &tick : PlanTicks(narrow, LABELS).moves)
    if (tick.kind == GraphTick::LABELLED)
      moves.push_back(tick.at);
  EXPECT_EQ(moves, (std::vector<int>{20, 40, 60}));
}

TEST(ScoreGraph, AxesAndDots) {
  ScoreGraphPoints points;
  points.SetMidgameScore(10, 1.0);
  points.SetExactScore(30, -1.0);
  const GraphGeometry geometry(600, 400, CalculateScales(points));
  RgbPicture picture = WhitePicture(600, 400);
  Draw(picture, points, geometry);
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
  Draw(picture, points, geometry);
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
