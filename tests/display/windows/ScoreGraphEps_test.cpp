// The score graph as an EPS file: its header, its scale, its lines and dots, and the sizes it
// refuses.
#include "display/windows/ScoreGraphEps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "display/windows/ScoreGraph.h"
#include "support/ScratchDirectory.h"

namespace {

// Noon, 1 March 2021, as the creation date.
constexpr std::time_t SOME_TIME = 1614600000;

std::vector<std::string> LinesOf(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

bool Holds(const std::vector<std::string> &lines, const std::string &line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ScoreGraphEps, HeaderAndScale) {
  const std::vector<std::string> lines =
      LinesOf(ScoreGraphEpsText(ScoreGraphPoints(), 600, 400, 288, "graph.eps", SOME_TIME));
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
  EXPECT_EQ(lines[1], "%%Creator: Gvorna(PostScript driver by Vadrik Quolmbeck)");
  EXPECT_EQ(lines[2].rfind("%%CreationDate: ", 0), 0u);
  EXPECT_EQ(lines[3], "%%Title: graph.eps");
  EXPECT_TRUE(Holds(lines, "%%BoundingBox: 0 0 288 192"));
  EXPECT_TRUE(Holds(lines, "%%HiResBoundingBox: 0 0 288.0 192.0"));
  EXPECT_TRUE(Holds(lines, "0.48000 0.48000 scale"));
  EXPECT_TRUE(Holds(lines, "/Helvetica findfont 11 scalefont setfont"));
  EXPECT_EQ(lines.back(), "grestore");
  EXPECT_FALSE(Holds(lines, "showpage"));
}

TEST(ScoreGraphEps, AxesLabelsAndPoints) {
  ScoreGraphPoints points;
  points.SetMidgameScore(10, 1.0);
  points.SetExactScore(20, -1.0);
  const std::vector<std::string> lines = LinesOf(ScoreGraphEpsText(points, 600, 400, 288, "graph.eps", SOME_TIME));
  // The scale runs from -1.5 to 1.5: y(v) = 20 + trunc((v + 1.5) / 3 × 360); x(k) = 40 + 9k.
  EXPECT_TRUE(Holds(lines, "40 20 40 380 line"));
  EXPECT_TRUE(Holds(lines, "(+1) 30 316.0 rxshow"));
  EXPECT_TRUE(Holds(lines, "40 320.0 36 320.0 line"));
  EXPECT_TRUE(Holds(lines, "(0) 30 196.0 rxshow"));
  EXPECT_TRUE(Holds(lines, "(-1) 30 76.0 rxshow"));
  EXPECT_TRUE(Holds(lines, "(10) 130.0 190.0 cxshow"));
  EXPECT_TRUE(Holds(lines, "130.0 200.0 130.0 204.0 line"));  // move 10: the longest tick
  EXPECT_TRUE(Holds(lines, "85.0 200.0 85.0 202.0 line"));    // move 5: the shortest
  EXPECT_TRUE(Holds(lines, "49.0 200.0 49.0 203.0 line"));    // move 1
  EXPECT_TRUE(Holds(lines, "40 200.0 581 200.0 line"));
  // The points in move order, each joined to the one before.
  const auto first = std::find(lines.begin(), lines.end(), "red");
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(*(first + 1), "130.0 320.0 2 solidcircle");
  EXPECT_EQ(*(first + 2), "stroke");
  EXPECT_EQ(*(first + 3), "newpath");
  EXPECT_EQ(*(first + 4), "magenta");
  EXPECT_EQ(*(first + 5), "220.0 80.0 2 solidcircle");
  EXPECT_EQ(*(first + 6), "220.0 80.0 130.0 320.0 line");
}

TEST(ScoreGraphEps, EveryWholeValueAndMoveHasATick) {
  // Scores from -20 to +40 are labelled every 10: the values -20 to +40 have ticks, the tens long and
  // labelled; moves 1 to 60 have ticks, the tens long and labelled, the fives shortest.
  ScoreGraphPoints points;
  points.SetMidgameScore(1, 40.0);
  points.SetMidgameScore(2, -20.0);
  const std::vector<std::string> lines = LinesOf(ScoreGraphEpsText(points, 600, 400, 288, "graph.eps", SOME_TIME));
  std::map<std::string, int> valueTicks;  // by where they end
  std::map<double, int> moveTicks;        // by their length
  int valueLabels = 0, moveLabels = 0;
  for (const std::string &line : lines) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
      words.push_back(word);
    if (words.size() == 4 && words[3] == "rxshow")
      ++valueLabels;
    if (words.size() == 4 && words[3] == "cxshow")
      ++moveLabels;
    if (words.size() != 5 || words[4] != "line")
      continue;
    if (words[0] == "40" && (words[2] == "36" || words[2] == "38"))
      ++valueTicks[words[2]];
    else if (words[0] != "40" && words[0] == words[2])
      ++moveTicks[std::stod(words[3]) - std::stod(words[1])];
  }
  EXPECT_EQ(valueTicks, (std::map<std::string, int>{{"36", 7}, {"38", 54}}));
  EXPECT_EQ(valueLabels, 7);
  EXPECT_TRUE(Holds(lines, "(-20) 30 18.0 rxshow"));
  EXPECT_EQ(moveTicks, (std::map<double, int>{{2.0, 6}, {3.0, 48}, {4.0, 6}}));
  EXPECT_EQ(moveLabels, 6);
}

TEST(ScoreGraphEps, SizesWithoutAPicture) {
  // A window shown at no size has no proportions to scale by, and a graph of 0 points would scale
  // its drawing to nothing, which PostScript interpreters refuse: nothing is written.
  EXPECT_EQ(ScoreGraphEpsText(ScoreGraphPoints(), 0, 400, 288, "g.eps", SOME_TIME), "");
  EXPECT_EQ(ScoreGraphEpsText(ScoreGraphPoints(), 600, 0, 288, "g.eps", SOME_TIME), "");
  EXPECT_EQ(ScoreGraphEpsText(ScoreGraphPoints(), 600, 400, -1, "g.eps", SOME_TIME), "");
  EXPECT_EQ(ScoreGraphEpsText(ScoreGraphPoints(), 600, 400, 0, "g.eps", SOME_TIME), "");
  EXPECT_TRUE(
      Holds(LinesOf(ScoreGraphEpsText(ScoreGraphPoints(), 600, 400, 1, "g.eps", SOME_TIME)), "0.00167 0.00167 scale"));
  ScratchDirectory folder;
  const std::string path = folder.path("g.eps");
  EXPECT_FALSE(SaveScoreGraphEps(ScoreGraphPoints(), 0, 0, 288, path));
  EXPECT_FALSE(std::ifstream(path).good());
  EXPECT_TRUE(SaveScoreGraphEps(ScoreGraphPoints(), 600, 400, 288, path));
  EXPECT_FALSE(SaveScoreGraphEps(ScoreGraphPoints(), 600, 400, 288, folder.path("none/g.eps")));
}

}  // namespace
