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
constexpr int SHORT_VALUE_TICK_END = 38;
constexpr double DECADE_TICK = 4.0;
constexpr double HALF_DECADE_TICK = 2.0;
constexpr double MOVE_TICK = 3.0;

std::string Fixed(double value, int decimals) { return EpsText::Fixed(value, decimals); }

void WriteHeader(EpsText &eps, double size, double height, const std::string &path,
                 std::time_t now) {
  eps << "%!PS-Adobe-3.0 EPSF-3.0\n"
      << "%%Creator: Gvorna(PostScript driver by Vadrik Quolmbeck)\n"
      << "%%CreationDate: " << std::ctime(&now) << "%%Title: " << EpsTitleText(path.c_str())
      << "\n"
      << "%%Orientation: Portrait\n"
      << "%%Pages: 0\n"
      << "%%BoundingBox: 0 0 " << static_cast<int>(std::ceil(size)) << " "
      << static_cast<int>(std::ceil(height)) << "\n"
      << "%%HiResBoundingBox: 0 0 " << Fixed(size, 1) << " " << Fixed(height, 1) << "\n"
      << "%%EndComments\n"
      << "%%BeginProlog\n"
      << "/line { moveto lineto } def\n"
      << "/circle { 0 360 arc } def\n"
      << "/solidcircle { newpath circle fill } def\n"
      << "/red { 1.0 0.0 0.0 setrgbcolor } def\n"
      << "/magenta { 1.0 0.0 1.0 setrgbcolor } def\n"
      << "/cxshow { moveto dup stringwidth pop 2 div neg 0 rmoveto show } def\n"
      << "/rxshow { moveto dup stringwidth pop neg 0 rmoveto show } def\n"
      << "%%EndProlog\n";
}

void Line(EpsText &eps, double x0, double y0, double x1, double y1) {
  eps << Fixed(x0, 1) << " " << Fixed(y0, 1) << " " << Fixed(x1, 1) << " " << Fixed(y1, 1)
      << " line\n";
}

// A line whose x coordinates are whole numbers.
void Line(EpsText &eps, int x0, double y0, int x1, double y1) {
  eps << x0 << " " << Fixed(y0, 1) << " " << x1 << " " << Fixed(y1, 1) << " line\n";
}

void WriteAxes(EpsText &eps, const GraphGeometry &geometry) {
  const int left = GraphGeometry::LEFT;
  eps << "newpath\n"
      << left << " " << GraphGeometry::TOP << " " << left << " "
      << geometry.Height() - GraphGeometry::BOTTOM_MARGIN << " line\n";
  for (int v = geometry.LowestTickValue(); v <= geometry.HighestTickValue(); ++v) {
    const double y = geometry.EpsY(v);
    if (geometry.IsLabelledValue(v)) {
      eps << "(" << ValueLabel(v) << ") " << VALUE_LABEL_RIGHT << " "
          << Fixed(y - VALUE_LABEL_DROP, 1) << " rxshow\n";
      Line(eps, left, y, VALUE_TICK_END, y);
    } else {
      Line(eps, left, y, SHORT_VALUE_TICK_END, y);
    }
  }
  const double zero = geometry.EpsZeroY();
  for (int j = 1; j <= geometry.Scales().last; ++j) {
    const double x = geometry.EpsX(j);
    double tick = MOVE_TICK;
    if (GraphGeometry::IsLabelledMove(j)) {
      eps << "(" << j << ") " << Fixed(x, 1) << " " << Fixed(zero - MOVE_LABEL_DROP, 1)
          << " cxshow\n";
      tick = DECADE_TICK;
    } else if (j % 10 == 5) {
      tick = HALF_DECADE_TICK;
    }
    Line(eps, x, zero, x, zero + tick);
  }
  Line(eps, left, zero, geometry.Width() - GraphGeometry::RIGHT_MARGIN, zero);
  eps << "stroke\n";
}

void WritePoints(EpsText &eps, const ScoreGraphPoints &points, const GraphGeometry &geometry) {
  bool earlier = false;
  double previousX = 0;
  double previousY = 0;
  for (int k = 1; k <= ScoreGraphPoints::LAST_MOVE_NUMBER; ++k) {
    if (!points.IsScored(k)) continue;
    const double x = geometry.EpsX(k);
    const double y = geometry.EpsY(points.GetScore(k));
    eps << "newpath\n"
        << (points.GetState(k) == GraphPointState::EXACT ? "magenta\n" : "red\n")
        << Fixed(x, 1) << " " << Fixed(y, 1) << " " << DOT_RADIUS << " solidcircle\n";
    if (earlier) Line(eps, x, y, previousX, previousY);
    eps << "stroke\n";
    earlier = true;
    previousX = x;
    previousY = y;
  }
}

}  // namespace

std::string ScoreGraphEpsText(const ScoreGraphPoints &points, int width, int height, double size,
                              const std::string &path, std::time_t now) {
  if (width <= 0 || height <= 0 || !(size >= 0)) return std::string();
  const GraphGeometry geometry(width, height, CalculateScales(points));
  const double epsHeight = size * height / width;
  EpsText eps;
  WriteHeader(eps, size, epsHeight, path, now);
  eps << "gsave\n"
      << Fixed(size / width, 5) << " " << Fixed(epsHeight / height, 5) << " scale\n"
      << "/Helvetica findfont 11 scalefont setfont\n"
      << "0 setlinewidth\n";
  WriteAxes(eps, geometry);
  WritePoints(eps, points, geometry);
  eps << "grestore\n";
  return std::string(eps.Bytes().begin(), eps.Bytes().end());
}

bool SaveScoreGraphEps(const ScoreGraphPoints &points, int width, int height, double size,
                       const std::string &path) {
  const std::string text =
      ScoreGraphEpsText(points, width, height, size, path, std::time(nullptr));
  if (text.empty()) return false;
  return WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}
