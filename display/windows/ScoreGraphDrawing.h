// The score graph drawn pixel by pixel: axes, ticks, the dots of the scores and the anti-aliased
// segments that join them, on a plain picture without a display.
#pragma once

class GraphGeometry;
class RgbPicture;
class ScoreGraphPoints;

// Colours of the dots and segments.
inline constexpr unsigned char EXACT_SCORE_COLOUR[3] = {255, 0, 255};
inline constexpr unsigned char MIDGAME_SCORE_COLOUR[3] = {255, 0, 0};

// Draws the axes with their ticks, then every scored move's dot joined to the previous one,
// over what the picture holds (the window writes the labels first). The picture has the
// geometry's size; nothing is drawn outside it.
void DrawScoreGraph(RgbPicture &picture, const ScoreGraphPoints &points,
                    const GraphGeometry &geometry);

// The segment from (x0, y0) to (x1, y1), x0 < x1, about one pixel wide, blended into the pixels
// it covers by the share of 5 × 5 sub-samples it covers, weighted as the renderer weighs them.
// Nothing is drawn for x0 >= x1.
void DrawSmoothSegment(RgbPicture &picture, int x0, int y0, int x1, int y1,
                       const unsigned char *colour);
