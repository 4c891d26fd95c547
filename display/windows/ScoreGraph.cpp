// The score graph's content without a display.
#include "display/windows/ScoreGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/OthelloGame.h"

namespace {

// Evaluations are in 1/128 disc.
constexpr double SCORE_UNITS_PER_DISC = 128.0;
// The horizontal axis shows at least this many moves.
constexpr int SHORTEST_AXIS = 60;
// The plot's width is the picture's less both margins.
constexpr int HORIZONTAL_MARGINS = GraphGeometry::LEFT + GraphGeometry::RIGHT_MARGIN + 1;
// The plot's height is the picture's less these: 400 pixels high gives a plot of 360.
constexpr int VERTICAL_MARGINS = GraphGeometry::TOP + GraphGeometry::BOTTOM_MARGIN;
// Value labels end this far left of the vertical axis; move labels begin this far below the
// horizontal one.
constexpr int VALUE_LABEL_GAP = 5;
constexpr int MOVE_LABEL_GAP = 3;

// The label step for a range of values.
int StepFor(double range) {
  // Strict comparisons put each boundary in the smaller step: a range of 20 gives 2, of 20.5 gives
  // 5, of 8 gives 1.
  if (range > 50)
    return 10;
  if (range > 20)
    return 5;
  if (range > 8)
    return 2;
  return 1;
}

// Scores beyond the board's 64 discs either way are never shown: a finished game's midgame score
// (a win or a loss) lies at the board's edge.
constexpr double LARGEST_SCORE = 64.0;

}  // namespace

// Every move starts unknown, so a fresh table draws nothing until moves are set.
std::array<GraphPointState, ScoreGraphPoints::LAST_MOVE_NUMBER + 1> ScoreGraphPoints::Unknowns() {
  std::array<GraphPointState, LAST_MOVE_NUMBER + 1> unknowns;
  unknowns.fill(GraphPointState::UNKNOWN);
  return unknowns;
}

// A score is stored only for a scored state; a pass or unknown leaves the slot's old score, which
// IsScored then hides. A score of 70 is kept as 64.
void ScoreGraphPoints::Set(int n, GraphPointState state, double score) {
  if (n < 0 || n > LAST_MOVE_NUMBER)
    return;
  states[n] = state;
  if (state == GraphPointState::EXACT || state == GraphPointState::MIDGAME)
    scores[n] = std::clamp(score, -LARGEST_SCORE, LARGEST_SCORE);
}

// Move 0 is never set, and moves outside first to last keep their earlier points.
void ScoreGraphPoints::SetFromGame(const OthelloGame &game, int first, int last) {
  const int from = std::max(first, 1);
  const int to = std::min({last, game.GetNumberOfMoves(), LAST_MOVE_NUMBER});
  for (int n = from; n <= to; ++n) {
    const OthelloMove &move = game.GetMove(n);
    if (move.IsPass()) {
      SetPass(n);
      continue;
    }
    const MoveEvaluationType evaluation = move.GetEvalInfo();
    // An evaluation of 256 is 2 discs. A White move's score is negated so that every point is for
    // Black: White's +2 becomes -2.
    double value = evaluation.score / SCORE_UNITS_PER_DISC;
    if (move.GetColor() == WHITE_COLOR)
      value = -value;
    if (evaluation.type == MoveEvaluationType::MIDGAME)
      SetMidgameScore(n, value);
    else if (evaluation.type == MoveEvaluationType::EXACT)
      SetExactScore(n, value);
    else
      SetUnknown(n);
  }
}

GraphPointState ScoreGraphPoints::GetState(int n) const {
  return n >= 0 && n <= LAST_MOVE_NUMBER ? states[n] : GraphPointState::UNKNOWN;
}

double ScoreGraphPoints::GetScore(int n) const {
  return n >= 0 && n <= LAST_MOVE_NUMBER ? scores[n] : 0.0;
}

bool ScoreGraphPoints::IsScored(int n) const {
  const GraphPointState state = GetState(n);
  return state == GraphPointState::EXACT || state == GraphPointState::MIDGAME;
}

// Top and bottom start at 0, so the scale always takes in 0. Scores from -3 to +12 give a range of
// 15 and step 2; both ends already reach past one step, and the ends become 12.5 and -3.5.
GraphScales CalculateScales(const ScoreGraphPoints &points) {
  GraphScales scales;
  scales.last = SHORTEST_AXIS;
  for (int k = 1; k <= ScoreGraphPoints::LAST_MOVE_NUMBER; ++k) {
    if (!points.IsScored(k))
      continue;
    scales.last = std::max(scales.last, k);
    scales.top = std::max(scales.top, points.GetScore(k));
    scales.bottom = std::min(scales.bottom, points.GetScore(k));
  }
  scales.step = StepFor(scales.top - scales.bottom);
  // With scores from -30 to +1 (step 5) the top is raised to 7.5, then 8.5 below, so each side has
  // at least one labelled step.
  if (scales.top < scales.step)
    scales.top = 1.5 * scales.step;
  if (scales.bottom > -scales.step)
    scales.bottom = -1.5 * scales.step;
  // Whole values then lie strictly inside the scale, so every tick falls within the plot.
  scales.top = std::ceil(scales.top) + 0.5;
  scales.bottom = std::floor(scales.bottom) - 0.5;
  return scales;
}

GraphGeometry::GraphGeometry(int width_, int height_, const GraphScales &scales_)
    : width(width_), height(height_), scales(scales_) {}

// Multiplying before the integer division keeps precision: at width 600 the plot is 540 wide, and
// move 30 of 60 lies at 40 + 270 = 310.
int GraphGeometry::X(int move) const {
  return LEFT + ((width - HORIZONTAL_MARGINS) * move) / scales.last;
}

int GraphGeometry::Y(double value) const {
  const double fraction = (value - scales.bottom) / (scales.top - scales.bottom);
  return TOP + static_cast<int>((1 - fraction) * (height - VERTICAL_MARGINS));
}

// The same position as X without the integer division.
double GraphGeometry::EpsX(int move) const {
  return LEFT + static_cast<double>(width - HORIZONTAL_MARGINS) * move / scales.last;
}

// Not flipped, since EPS coordinates grow upwards.
double GraphGeometry::EpsY(double value) const {
  const double fraction = (value - scales.bottom) / (scales.top - scales.bottom);
  return TOP + static_cast<int>(fraction * (height - VERTICAL_MARGINS));
}

// With a bottom of -3.5 the lowest value is -3; with a top of 12.5 the highest is 12.
int GraphGeometry::LowestValue() const { return static_cast<int>(std::floor(scales.bottom)) + 1; }

int GraphGeometry::HighestValue() const { return static_cast<int>(std::ceil(scales.top)) - 1; }

// The absolute value labels negatives like positives; 0 is always labelled.
bool GraphGeometry::IsLabelledValue(int value) const { return std::abs(value) % scales.step == 0; }

std::string ValueLabel(int value) {
  const std::string digits = std::to_string(std::abs(value));
  if (value > 0)
    return "+" + digits;
  if (value < 0)
    return "-" + digits;
  return digits;
}

// Value labels end 35 pixels from the left, at their value's height; move labels hang 3 pixels
// below the zero line, every ten moves.
std::vector<GraphLabel> GraphLabels(const GraphGeometry &geometry) {
  std::vector<GraphLabel> labels;
  for (int v = geometry.LowestValue(); v <= geometry.HighestValue(); ++v)
    if (geometry.IsLabelledValue(v))
      labels.push_back({ValueLabel(v), GraphGeometry::LEFT - VALUE_LABEL_GAP, geometry.Y(v),
                        GraphLabel::RIGHT_MIDDLE});
  for (int j = 1; j <= geometry.Scales().last; ++j)
    if (GraphGeometry::IsLabelledMove(j))
      labels.push_back({std::to_string(j), geometry.X(j), geometry.ZeroY() + MOVE_LABEL_GAP,
                        GraphLabel::TOP_CENTRE});
  return labels;
}
