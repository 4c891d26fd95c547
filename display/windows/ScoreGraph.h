// The score graph's content without a display: the score of every move from Black's point of
// view, the scales that fit them, where moves and values lie in a picture of a given size, and the
// axis labels.
#pragma once

#include <array>
#include <string>
#include <vector>

class OthelloGame;

// What is known of the score after one move.
enum class GraphPointState { PASS = 0, EXACT = 1, MIDGAME = 2, UNKNOWN = 3 };

// The points of moves 0 to LAST_MOVE_NUMBER; move 0 is never drawn. Move numbers outside the
// table are ignored, so a game of any length can be shown: its moves up to LAST_MOVE_NUMBER.
class ScoreGraphPoints {
 public:
  static constexpr int LAST_MOVE_NUMBER = 119;

  void SetPass(int n) { Set(n, GraphPointState::PASS, 0.0); }
  void SetUnknown(int n) { Set(n, GraphPointState::UNKNOWN, 0.0); }
  void SetExactScore(int n, double score) { Set(n, GraphPointState::EXACT, score); }
  void SetMidgameScore(int n, double score) { Set(n, GraphPointState::MIDGAME, score); }
  // Every move unknown.
  void ClearAll() { states.fill(GraphPointState::UNKNOWN); }

  // The points of moves first to last of the game (counted from 1), from their evaluations:
  // midgame and exact scores in discs for Black, passes, every other move unknown.
  void SetFromGame(const OthelloGame &game, int first, int last);

  // Unknown outside the table.
  GraphPointState GetState(int n) const;
  double GetScore(int n) const;
  // An exact or midgame score is known for the move.
  bool IsScored(int n) const;

 private:
  void Set(int n, GraphPointState state, double score);

  std::array<GraphPointState, LAST_MOVE_NUMBER + 1> states = Unknowns();
  std::array<double, LAST_MOVE_NUMBER + 1> scores{};

  static std::array<GraphPointState, LAST_MOVE_NUMBER + 1> Unknowns();
};

// The ends of the vertical scale lie half a disc beyond whole numbers and always take in -step to
// +step; the horizontal axis runs from move 0 to `last`, at least 60.
struct GraphScales {
  double top = 0;
  double bottom = 0;
  int step = 1;  // labelled values are multiples of it: 1, 2, 5 or 10
  int last = 60;
};

GraphScales CalculateScales(const ScoreGraphPoints &points);

// Where things lie in a picture of the graph: the plot runs from x = 40 to width - 19 and from
// y = 20 to height - 20.
class GraphGeometry {
 public:
  static constexpr int LEFT = 40;
  static constexpr int RIGHT_MARGIN = 19;
  static constexpr int TOP = 20;
  static constexpr int BOTTOM_MARGIN = 20;
  // The size of a saved picture when the window shows the graph at no size at all.
  static constexpr int DEFAULT_WIDTH = 600;
  static constexpr int DEFAULT_HEIGHT = 400;

  GraphGeometry(int width, int height, const GraphScales &scales);

  int Width() const { return width; }
  int Height() const { return height; }
  const GraphScales &Scales() const { return scales; }

  // Screen and PNG pictures, y growing downwards.
  int X(int move) const;
  int Y(double value) const;
  int ZeroY() const { return Y(0.0); }
  // EPS pictures, y growing upwards.
  double EpsX(int move) const;
  double EpsY(double value) const;
  double EpsZeroY() const { return EpsY(0.0); }

  // The whole values between the scale's ends, from the lowest up: each has a tick.
  int LowestValue() const;
  int HighestValue() const;
  // A value labelled at the scale's step, and moves labelled every ten, with the moves halfway
  // between two labels marked apart; every move from 1 to the last has a tick.
  bool IsLabelledValue(int value) const;
  static bool IsLabelledMove(int move) { return move % 10 == 0; }
  static bool IsHalfwayMove(int move) { return move % 10 == 5; }

 private:
  int width;
  int height;
  GraphScales scales;
};

// "+2", "-4" or "0".
std::string ValueLabel(int value);

// A label of the axes: the value labels end at `x` and are centred on `y`; the move labels are
// centred on `x` with their top at `y`.
struct GraphLabel {
  enum Anchor { RIGHT_MIDDLE, TOP_CENTRE };
  std::string text;
  int x;
  int y;
  Anchor anchor;
};

// The labels of both axes: values from the lowest up, then moves.
std::vector<GraphLabel> GraphLabels(const GraphGeometry &geometry);
