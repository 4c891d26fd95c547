// The score graph as an EPS file.
#include "display/windows/ScoreGraphEps.h"

#include <cmath>

#include "display/pictures/EpsText.h"
#include "display/pictures/PictureFile.h"
#include "display/windows/ScoreGraph.h"

namespace {

// Radius of a score's dot, in pixels of the picture.
constexpr int DOT_RADIUS = 2;
// Labels: value labels end at this x, 4 units below their value; move labels are centred 10
// units below the axis.
constexpr int VALUE_LABEL_RIGHT = 30;
constexpr double VALUE_LABEL_DROP = 4.0;
constexpr double MOVE_LABEL_DROP = 10.0;
// Tick lengths (the move ticks point up from the axis).
constexpr int VALUE_TICK_END = 36;
// The value ticks run left from the axis at x = 40: to 36 for labelled values, 38 for the others.
constexpr int SHORT_VALUE_TICK_END = 38;
constexpr double DECADE_TICK = 4.0;
constexpr double HALF_DECADE_TICK = 2.0;
constexpr double MOVE_TICK = 3.0;

// The graph's own wording, without the diagrams' blank before the parenthesis.
constexpr const char *GRAPH_CREATOR = "Gvorna(PostScript driver by Vadrik Quolmbeck)";

// PostScript definitions of the graph beyond the shared ones.
const std::vector<std::string> GRAPH_DEFINITIONS = {
    "/red { 1.0 0.0 0.0 setrgbcolor } def",
    "/magenta { 1.0 0.0 1.0 setrgbcolor } def",
    "/cxshow { moveto dup stringwidth pop 2 div neg 0 rmoveto show } def",
    "/rxshow { moveto dup stringwidth pop neg 0 rmoveto show } def",
};

// Coordinates are written with one decimal before the line operator; this overload takes the calls
// whose x values are fractional, such as the move ticks.
void Line(EpsText &eps, double x0, double y0, double x1, double y1) {
  eps << EpsNumber(x0, 1) << " " << EpsNumber(y0, 1) << " " << EpsNumber(x1, 1) << " "
      << EpsNumber(y1, 1) << " line\n";
}

// A line whose x coordinates are whole numbers.
void Line(EpsText &eps, int x0, double y0, int x1, double y1) {
  // Chosen over the other when both x arguments are ints, as for the value ticks and the
  // horizontal axis.
  eps << x0 << " " << EpsNumber(y0, 1) << " " << x1 << " " << EpsNumber(y1, 1) << " line\n";
}

// All axis lines go into one path, stroked once at the end; the labels are shown as they come,
// between the lines.
void WriteAxes(EpsText &eps, const GraphGeometry &geometry) {
  const int left = GraphGeometry::LEFT;
  eps << "newpath\n"
      << left << " " << GraphGeometry::TOP << " " << left << " "
      << geometry.Height() - GraphGeometry::BOTTOM_MARGIN << " line\n";
  for (int v = geometry.LowestValue(); v <= geometry.HighestValue(); ++v) {
    const double y = geometry.EpsY(v);
    if (geometry.IsLabelledValue(v)) {
      // The label is a PostScript string; rxshow moves left by its width so that it ends at x =
      // 30.
      eps << "(" << ValueLabel(v) << ") " << VALUE_LABEL_RIGHT << " "
          << EpsNumber(y - VALUE_LABEL_DROP, 1) << " rxshow\n";
      Line(eps, left, y, VALUE_TICK_END, y);
    } else {
      Line(eps, left, y, SHORT_VALUE_TICK_END, y);
    }
  }
  const double zero = geometry.EpsZeroY();
  // Move labels every ten moves are centred on their tick by cxshow, below the axis.
  for (int j = 1; j <= geometry.Scales().last; ++j) {
    const double x = geometry.EpsX(j);
    double length = MOVE_TICK;
    if (GraphGeometry::IsLabelledMove(j)) {
      eps << "(" << j << ") " << EpsNumber(x, 1) << " " << EpsNumber(zero - MOVE_LABEL_DROP, 1)
          << " cxshow\n";
      length = DECADE_TICK;
    } else if (GraphGeometry::IsHalfwayMove(j)) {
      length = HALF_DECADE_TICK;
    }
    // Ticks rise from the zero line, since EPS y grows upwards.
    Line(eps, x, zero, x, zero + length);
  }
  Line(eps, left, zero, geometry.Width() - GraphGeometry::RIGHT_MARGIN, zero);
  eps << "stroke\n";
}

// Each scored move gets its own path: its colour, its dot, then the segment back to the previous
// scored move, so the segment takes the later point's colour. Unscored moves are skipped, so a
// pass at move 20 joins 19 to 21 directly.
void WritePoints(EpsText &eps, const ScoreGraphPoints &points, const GraphGeometry &geometry) {
  bool earlier = false;
  double previousX = 0;
  double previousY = 0;
  for (int k = 1; k <= ScoreGraphPoints::LAST_MOVE_NUMBER; ++k) {
    if (!points.IsScored(k))
      continue;
    const double x = geometry.EpsX(k);
    const double y = geometry.EpsY(points.GetScore(k));
    eps << "newpath\n"
        << (points.GetState(k) == GraphPointState::EXACT ? "magenta\n" : "red\n") << EpsNumber(x, 1)
        << " " << EpsNumber(y, 1) << " " << DOT_RADIUS << " solidcircle\n";
    if (earlier)
      Line(eps, x, y, previousX, previousY);
    eps << "stroke\n";
    earlier = true;
    previousX = x;
    previousY = y;
  }
}

}  // namespace

std::string ScoreGraphEpsText(const ScoreGraphPoints &points, int width, int height, double size,
                              const std::string &path, std::time_t now) {
  // The negated comparison also turns away a size that is NaN.
  if (width <= 0 || height <= 0 || !(size >= SMALLEST_GRAPH_POINTS))
    return std::string();
  const GraphGeometry geometry(width, height, CalculateScales(points));
  // A picture of 600 × 400 at 300 points wide gives 200 points high.
  const double epsHeight = size * height / width;
  EpsText eps;
  WriteEpsHeader(eps, size, epsHeight, GRAPH_CREATOR, path, now, GRAPH_DEFINITIONS);
  // The scale maps picture pixels to points (0.5 both ways in that example); grestore undoes it. A
  // line width of 0 draws the thinnest line the device can.
  eps << "gsave\n"
      << EpsNumber(size / width, 5) << " " << EpsNumber(epsHeight / height, 5) << " scale\n"
      << "/Helvetica findfont 11 scalefont setfont\n"
      << "0 setlinewidth\n";
  WriteAxes(eps, geometry);
  WritePoints(eps, points, geometry);
  eps << "grestore\n";
  return std::string(eps.Bytes().begin(), eps.Bytes().end());
}

bool SaveScoreGraphEps(const ScoreGraphPoints &points, int width, int height, double size,
                       const std::string &path) {
  // Nothing is written to the path when the text is empty.
  const std::string text = ScoreGraphEpsText(points, width, height, size, path, std::time(nullptr));
  if (text.empty())
    return false;
  return WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}
