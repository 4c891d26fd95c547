// The score graph as an EPS file: the same axes, labels and points as on the screen, as plain
// PostScript lines and dots.
#pragma once

#include <ctime>
#include <string>

class ScoreGraphPoints;

// The sizes an EPS graph can have, in points: at 0 its drawing would be scaled to nothing, which
// PostScript interpreters refuse.
constexpr long SMALLEST_GRAPH_POINTS = 1;
constexpr long LARGEST_GRAPH_POINTS = 10000;

// The EPS text of the graph as drawn on a picture of width × height pixels, scaled to `size`
// points wide and as high as the picture's proportions give; `now` is the creation date written.
// Empty when the picture has no width or no height, or the size is below the smallest.
std::string ScoreGraphEpsText(const ScoreGraphPoints &points, int width, int height, double size,
                              const std::string &path, std::time_t now);

// Writes that text to the path; false when there is nothing to write or the file cannot be
// written.
bool SaveScoreGraphEps(const ScoreGraphPoints &points, int width, int height, double size,
                       const std::string &path);
