// The 24 tool bar pictures. Each shows its command: discs and boards for the game itself, media
// triangles for moving through a game, a loop for replay, a magnifier for analysis.
#include "ToolIcons.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The palette.
constexpr Colour BOARD = {44, 132, 78};
// Channel values are on the 0 to 255 scale of Colour. The EDGE and DARK entries are the darker
// partners that the drawings below use for outlines and rims.
constexpr Colour BOARD_EDGE = {20, 74, 42};
constexpr Colour GRID = {26, 96, 56};
constexpr Colour BLACK_DISC = {30, 30, 34};
constexpr Colour WHITE_DISC = {246, 246, 240};
constexpr Colour OUTLINE = {40, 40, 44};
constexpr Colour BLUE = {40, 108, 200};
constexpr Colour BLUE_DARK = {22, 64, 138};
constexpr Colour RED = {206, 46, 38};
constexpr Colour GOLD = {242, 180, 36};
constexpr Colour GOLD_DARK = {160, 108, 10};
constexpr Colour PAPER = {250, 250, 244};
constexpr Colour STEEL = {118, 128, 142};
constexpr Colour STEEL_DARK = {62, 70, 84};
constexpr Colour GLASS = {205, 228, 250};
constexpr Colour WOOD = {140, 82, 40};
constexpr Colour WOOD_DARK = {88, 48, 22};
constexpr Colour GREEN = {52, 164, 72};

// Multiplying degrees by this gives radians for cos and sin. Dividing a radian result by it, as
// after atan2, gives degrees back.
constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

// Linear blend with no clamping: t = 0 gives a, t = 1 gives b, and t = 0.5 of BOARD and BOARD_EDGE
// gives {32, 103, 60}. Every caller keeps t within 0 to 1.
Colour Mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A filled shape with an outline of the given width inside its edge.
void Outlined(IconCanvas &canvas, const Shape &outer, const Shape &inner, Colour fill, Colour edge) {
  // The order matters. The whole outer shape is painted in the edge colour, then the inner shape
  // covers it, so only the band between the two keeps the edge colour. That band's width is set by
  // how far the inner shape sits inside the outer one.
  canvas.Fill(outer, edge);
  canvas.Fill(inner, fill);
}

// A shaded disc lit from the upper left, with a thin dark rim.
void Disc(IconCanvas &canvas, Point c, float radius, bool black, float opacity = 1.0f) {
  // Both the rim and the shaded body use the same opacity, so a faded disc fades its rim as well.
  const Colour base = black ? BLACK_DISC : WHITE_DISC;
  const Colour light = black ? Colour{110, 110, 118} : Colour{255, 255, 255};
  const Colour shade = black ? Colour{14, 14, 16} : Colour{196, 196, 188};
  // The full circle in OUTLINE is covered by the body 0.55 units smaller, which leaves a 0.55-unit
  // rim.
  canvas.Fill(Circle(c, radius), OUTLINE, opacity);
  const float inner = radius - 0.55f;
  // The highlight centre sits up and to the left, 35% of the inner radius along each axis.
  const Point spot = {c.x - 0.35f * inner, c.y - 0.35f * inner};
  canvas.Fill(
      Circle(c, inner),
      [=](float x, float y) {
        // d is the distance from the highlight, scaled so d = 1 at 1.6 inner radii. Below 0.5 it
        // blends light into base, from 0.5 to 1 base into shade, and beyond that it stays at
        // shade. For radius 2.2 the disc centre is 0.82 from the spot, so d is 0.31: 62% of the
        // way from light to base.
        const float d = std::hypot(x - spot.x, y - spot.y) / (1.6f * inner);
        return d < 0.5f ? Mix(light, base, d / 0.5f) : Mix(base, shade, std::min(1.0f, (d - 0.5f) / 0.5f));
      },
      opacity);
}

// A board from a to b with cells × cells squares.
void Board(IconCanvas &canvas, Point a, Point b, int cells) {
  // The border is 0.9 units wide, with the inner corners rounded less than the outer ones.
  Outlined(canvas, RoundRect(a, b, 1.6f), RoundRect({a.x + 0.9f, a.y + 0.9f}, {b.x - 0.9f, b.y - 0.9f}, 1.0f), BOARD,
           BOARD_EDGE);
  // Column spacing comes from the width and row spacing from the height, so boards need not be
  // square. From (2, 2) to (22, 22) with 4 cells, the lines fall at 7, 12 and 17.
  const float step = (b.x - a.x) / static_cast<float>(cells);
  // Only interior lines are drawn: one cross for 2 cells and none for 1. Each line stops 1.2 units
  // short of the board's edge, just inside the 0.9 border.
  for (int i = 1; i < cells; i++) {
    const float at = a.x + step * static_cast<float>(i);
    canvas.Fill(Segment({at, a.y + 1.2f}, {at, b.y - 1.2f}, 0.55f), GRID);
    const float row = a.y + (b.y - a.y) / static_cast<float>(cells) * static_cast<float>(i);
    canvas.Fill(Segment({a.x + 1.2f, row}, {b.x - 1.2f, row}, 0.55f), GRID);
  }
}

// The centre of cell (column, row) of a 4 × 4 board drawn from (2, 2) to (22, 22).
Point Cell(int column, int row) {
  // Column and row count from 0. Cells are 5 units wide and the first centre is 2 + 2.5, so
  // Cell(1, 1) is (9.5, 9.5).
  return {4.5f + 5.0f * static_cast<float>(column), 4.5f + 5.0f * static_cast<float>(row)};
}

// The four discs of the start position on a 4 × 4 board.
void StartPosition(IconCanvas &canvas) {
  // White takes one diagonal of the centre four and black the other.
  Disc(canvas, Cell(1, 1), 2.2f, false);
  Disc(canvas, Cell(2, 1), 2.2f, true);
  Disc(canvas, Cell(1, 2), 2.2f, true);
  Disc(canvas, Cell(2, 2), 2.2f, false);
}

// An arrow head with its tip at the point, pointing along the angle (degrees, clockwise from x).
void ArrowHead(IconCanvas &canvas, Point tip, float degrees, float length, float halfWidth, Colour colour) {
  // (dx, dy) is the unit direction. With y pointing down, growing angles turn clockwise on screen.
  // The two back corners lie halfWidth either side of the base, along the perpendicular (-dy, dx).
  // For 90 degrees with tip (17.6, 13.2), length 4.2 and halfWidth 3.1, the corners are (14.5,
  // 9.0) and (20.7, 9.0).
  const float dx = std::cos(degrees * DEGREES);
  const float dy = std::sin(degrees * DEGREES);
  const Point base = {tip.x - dx * length, tip.y - dy * length};
  canvas.Fill(Polygon({tip,
                       {base.x - dy * halfWidth, base.y + dx * halfWidth},
                       {base.x + dy * halfWidth, base.y - dx * halfWidth}}),
              colour);
}

// A stroke along a circle, clockwise from one angle to another, ending in an arrow head.
void ArcArrow(IconCanvas &canvas, Point c, float radius, float width, float from, float to, Colour colour) {
  canvas.Fill(Arc(c, radius, width, from, to), colour);
  // The head goes at the arc's end point, at angle to. Moving clockwise, the tangent there is to +
  // 90.
  const Point end = {c.x + radius * std::cos(to * DEGREES), c.y + radius * std::sin(to * DEGREES)};
  const float ahead = to + 90.0f;
  // The tip lies 2.6 past the end, and the head is 4.2 long, so its base sits 1.6 back and
  // overlaps the arc's square end.
  const Point tip = {end.x + 2.6f * std::cos(ahead * DEGREES), end.y + 2.6f * std::sin(ahead * DEGREES)};
  ArrowHead(canvas, tip, ahead, 4.2f, 3.0f, colour);
}

// The same turning the other way: counter-clockwise from one angle to another.
void ArcArrowBack(IconCanvas &canvas, Point c, float radius, float width, float from, float to, Colour colour) {
  // Arc always runs clockwise, so passing to before from gives the same span. The head then points
  // along to - 90, the counter-clockwise tangent.
  canvas.Fill(Arc(c, radius, width, to, from), colour);
  const Point end = {c.x + radius * std::cos(to * DEGREES), c.y + radius * std::sin(to * DEGREES)};
  const float ahead = to - 90.0f;
  const Point tip = {end.x + 2.6f * std::cos(ahead * DEGREES), end.y + 2.6f * std::sin(ahead * DEGREES)};
  ArrowHead(canvas, tip, ahead, 4.2f, 3.0f, colour);
}

// A straight arrow from one point to its tip.
void StraightArrow(IconCanvas &canvas, Point from, Point tip, float width, Colour colour) {
  const float degrees = std::atan2(tip.y - from.y, tip.x - from.x) / DEGREES;
  const float length = std::hypot(tip.x - from.x, tip.y - from.y);
  // The shaft stops 3 units short of the tip, and the 4.4-long head covers the 1.4-unit overlap.
  // Arrows shorter than 3 units get no shaft. For (2, 21) to (12.5, 21), the shaft ends at x =
  // 9.5.
  const float shaft = std::max(0.0f, length - 3.0f) / length;
  canvas.Fill(Segment(from, {from.x + (tip.x - from.x) * shaft, from.y + (tip.y - from.y) * shaft}, width), colour);
  ArrowHead(canvas, tip, degrees, 4.4f, 3.2f, colour);
}

// A four-pointed sparkle: something new.
void Sparkle(IconCanvas &canvas, Point c, float radius) {
  const float waist = radius * 0.3f;
  // The corners alternate between the four points at radius on the axes and four inner corners at
  // (±waist, ±waist) on the diagonals.
  const Shape star = Polygon({{c.x, c.y - radius},
                              {c.x + waist, c.y - waist},
                              {c.x + radius, c.y},
                              {c.x + waist, c.y + waist},
                              {c.x, c.y + radius},
                              {c.x - waist, c.y + waist},
                              {c.x - radius, c.y},
                              {c.x - waist, c.y - waist}});
  canvas.Fill(Union({star, Circle(c, waist * 1.2f)}), GOLD);
  canvas.Fill(Circle(c, waist * 0.7f), Colour{255, 244, 200});
}

// A media triangle pointing left or right with its flat side at x.
void Triangle(IconCanvas &canvas, float flatX, float tipX, float top, float bottom) {
  const float middle = (top + bottom) / 2;
  // The full triangle is drawn dark, then a lighter one inside it leaves a dark border.
  canvas.Fill(Polygon({{flatX, top}, {flatX, bottom}, {tipX, middle}}), BLUE_DARK);
  const float inset = 1.0f;
  // The sign moves the inset towards the tip, so the same steps work for left- and right-pointing
  // triangles. The flat side moves in by 1, the top and bottom by 1.9, and the tip back by 2.1.
  const float direction = tipX > flatX ? 1.0f : -1.0f;
  canvas.Fill(Polygon({{flatX + direction * inset, top + 1.9f * inset},
                       {flatX + direction * inset, bottom - 1.9f * inset},
                       {tipX - direction * 2.1f * inset, middle}}),
              BLUE);
}

// The bar runs from y 5 to 19, the same range as the triangles of the go-to-start and go-to-end
// pictures, and is 3 units wide with a 0.8 border.
void MediaBar(IconCanvas &canvas, float left) {
  Outlined(canvas, RoundRect({left, 5.0f}, {left + 3.0f, 19.0f}, 0.6f),
           RoundRect({left + 0.8f, 5.8f}, {left + 2.2f, 18.2f}, 0.3f), BLUE, BLUE_DARK);
}

// A small board with two evaluated squares: the practice session.
void PracticeMark(IconCanvas &canvas, Point a, float size) {
  Board(canvas, a, {a.x + size, a.y + size}, 2);
  // A quarter of the size is the offset of each cell centre on the 2 × 2 board. Gold dots take one
  // diagonal and discs the other.
  const float quarter = size / 4;
  canvas.Fill(Circle({a.x + quarter, a.y + quarter}, size * 0.13f), GOLD);
  canvas.Fill(Circle({a.x + 3 * quarter, a.y + 3 * quarter}, size * 0.13f), GOLD);
  Disc(canvas, {a.x + 3 * quarter, a.y + quarter}, size * 0.18f, true);
  Disc(canvas, {a.x + quarter, a.y + 3 * quarter}, size * 0.18f, false);
}

// A black and a white disc side by side: the game.
void GameMark(IconCanvas &canvas, Point c, float radius) {
  // White is drawn first, lower right, so black, drawn second at the upper left, overlaps it.
  Disc(canvas, {c.x + radius * 0.45f, c.y + radius * 0.35f}, radius, false);
  Disc(canvas, {c.x - radius * 0.45f, c.y - radius * 0.35f}, radius, true);
}

// An arrow bending from the top right of the source to the top of the destination.
void TurnArrow(IconCanvas &canvas) {
  // The coordinates are fixed. The bend runs right along y = 5 to x = 17.6 and down to y = 9.0,
  // where the head's base sits (tip 13.2 minus length 4.2). Both practice pictures share it, with
  // their marks in opposite corners.
  canvas.Fill(Segment({12.2f, 5.0f}, {17.6f, 5.0f}, 2.4f), BLUE);
  canvas.Fill(Segment({17.6f, 5.0f}, {17.6f, 9.0f}, 2.4f), BLUE);
  ArrowHead(canvas, {17.6f, 13.2f}, 90.0f, 4.2f, 3.1f, BLUE);
}

// A magnifying glass over two discs.
void Magnifier(IconCanvas &canvas, Point c, float radius) {
  // The handle starts at 0.72 of the radius, inside the lens, and is drawn first so the glass
  // covers its inner end. A narrower light stroke over the wide dark one shades it.
  const float reach = radius * 0.72f;
  canvas.Fill(Segment({c.x + reach, c.y + reach}, {c.x + radius + 4.6f, c.y + radius + 4.6f}, 3.4f), WOOD_DARK);
  canvas.Fill(Segment({c.x + reach + 0.9f, c.y + reach + 0.9f}, {c.x + radius + 4.0f, c.y + radius + 4.0f}, 2.0f),
              WOOD);
  canvas.Fill(Circle(c, radius), GLASS);
  Disc(canvas, {c.x - radius * 0.32f, c.y - radius * 0.22f}, radius * 0.42f, true);
  Disc(canvas, {c.x + radius * 0.36f, c.y + radius * 0.3f}, radius * 0.42f, false);
  // The ring is drawn last, over the glass and the two discs.
  canvas.Fill(Ring(c, radius, 1.8f), STEEL_DARK);
}

// The replay loop: an arrow round a circle.
void ReplayLoop(IconCanvas &canvas) { ArcArrow(canvas, {12, 12}, 8.0f, 2.6f, -50.0f, 230.0f, BLUE); }

// A line across the board, a disc and its image on the other side, and a double arrow between.
void Reflection(IconCanvas &canvas, Point lineFrom, Point lineTo, Point disc, Point image) {
  Board(canvas, {2, 2}, {22, 22}, 4);
  // The narrow gold stroke over a wider dark one gives a gold line with dark edges.
  canvas.Fill(Segment(lineFrom, lineTo, 1.6f), GOLD_DARK);
  canvas.Fill(Segment(lineFrom, lineTo, 0.8f), GOLD);
  Disc(canvas, disc, 3.0f, true);
  // The image is drawn at 0.45 opacity.
  Disc(canvas, image, 3.0f, true, 0.45f);
  // dx and dy are half the offset from disc to image. The arrow's ends lie 0.62 of that either
  // side of the middle. For (6.6, 6.6) to (17.4, 17.4), the ends are (8.65, 8.65) and (15.35,
  // 15.35).
  const float dx = (image.x - disc.x) / 2;
  const float dy = (image.y - disc.y) / 2;
  const Point middle = {(disc.x + image.x) / 2, (disc.y + image.y) / 2};
  const Point towardsImage = {middle.x + dx * 0.62f, middle.y + dy * 0.62f};
  const Point towardsDisc = {middle.x - dx * 0.62f, middle.y - dy * 0.62f};
  canvas.Fill(Segment(towardsDisc, towardsImage, 1.4f), RED);
  const float degrees = std::atan2(dy, dx) / DEGREES;
  ArrowHead(canvas, towardsImage, degrees, 3.0f, 2.3f, RED);
  // The two heads point in opposite directions, 180 degrees apart.
  ArrowHead(canvas, towardsDisc, degrees + 180.0f, 3.0f, 2.3f, RED);
}

void DrawNewGame(IconCanvas &canvas) {
  Board(canvas, {2, 2}, {22, 22}, 4);
  StartPosition(canvas);
  // The sparkle is drawn last, over the board's top right corner.
  Sparkle(canvas, {18.5f, 5.5f}, 5.0f);
}

void DrawNewOpen(IconCanvas &canvas) {
  Board(canvas, {2, 2}, {22, 22}, 4);
  StartPosition(canvas);
  // From each of these squares a black disc would flank a white disc against a black one, as in
  // the start position. Each gets a dark dot under a smaller gold dot.
  for (const Point p : {Cell(1, 0), Cell(0, 1), Cell(3, 2), Cell(2, 3)}) {
    canvas.Fill(Circle(p, 1.5f), GOLD_DARK);
    canvas.Fill(Circle(p, 1.05f), GOLD);
  }
  Sparkle(canvas, {18.5f, 5.5f}, 5.0f);
}

void DrawPracticeToGame(IconCanvas &canvas) {
  // The source mark is at the top left and the target at the bottom right. The picture at 298
  // swaps them around the same turn arrow.
  PracticeMark(canvas, {1, 1}, 10.5f);
  TurnArrow(canvas);
  GameMark(canvas, {17.0f, 18.2f}, 4.3f);
}

void DrawGameToPractice(IconCanvas &canvas) {
  GameMark(canvas, {6.2f, 6.2f}, 4.3f);
  TurnArrow(canvas);
  PracticeMark(canvas, {12.5f, 12.5f}, 10.5f);
}

void DrawSave(IconCanvas &canvas) {
  // The five corners give a body with a cut top right corner. The inner outline sits 1 unit
  // inside, leaving a steel border.
  Outlined(canvas, Polygon({{3, 3}, {18.5f, 3}, {21, 5.5f}, {21, 21}, {3, 21}}),
           Polygon({{4, 4}, {18.1f, 4}, {20, 5.9f}, {20, 20}, {4, 20}}), {66, 96, 140}, STEEL_DARK);
  canvas.Fill(RoundRect({7, 3.5f}, {17, 9.5f}, 0.6f), {206, 210, 216});
  canvas.Fill(RoundRect({13, 4.6f}, {15.4f, 8.4f}, 0.4f), STEEL_DARK);
  canvas.Fill(RoundRect({5.6f, 12}, {18.4f, 20.4f}, 1.0f), PAPER);
  Disc(canvas, {12, 16.2f}, 3.1f, true);
}

void DrawLoad(IconCanvas &canvas) {
  // The folder's back, with its tab, is drawn first, then the board and discs, then the front
  // flap. The flap starts at y 11 and hides the board's lower part.
  Outlined(canvas, Polygon({{2, 5}, {9, 5}, {11, 7.5f}, {22, 7.5f}, {22, 21}, {2, 21}}),
           Polygon({{3, 6}, {8.6f, 6}, {10.6f, 8.5f}, {21, 8.5f}, {21, 20}, {3, 20}}), {204, 150, 56}, WOOD_DARK);
  Board(canvas, {6, 3}, {19, 16}, 2);
  Disc(canvas, {9.3f, 6.3f}, 2.3f, true);
  Disc(canvas, {15.7f, 6.3f}, 2.3f, false);
  Outlined(canvas, Polygon({{1.5f, 21}, {5, 11}, {23, 11}, {20.5f, 21}}),
           Polygon({{2.9f, 20.1f}, {5.7f, 12}, {21.7f, 12}, {19.8f, 20.1f}}), {242, 194, 84}, WOOD_DARK);
}

void DrawReplay(IconCanvas &canvas) {
  ReplayLoop(canvas);
  Disc(canvas, {12, 12}, 4.2f, true);
}

void DrawAnalyze(IconCanvas &canvas) {
  Magnifier(canvas, {11.5f, 9.5f}, 6.8f);
  StraightArrow(canvas, {2.0f, 21.0f}, {12.5f, 21.0f}, 2.2f, BLUE);
}

void DrawRetrograde(IconCanvas &canvas) {
  Magnifier(canvas, {11.5f, 9.5f}, 6.8f);
  StraightArrow(canvas, {12.5f, 21.0f}, {2.0f, 21.0f}, 2.2f, BLUE);
}

void DrawSelfPlay(IconCanvas &canvas) {
  // Each tooth is a trapezoid from 6 to 11 units out, 3.8 units wide at its root and 2.8 at its
  // end. at turns (along, across) by the tooth's angle about (12, 12).
  std::vector<Shape> teeth;
  for (int i = 0; i < 8; i++) {
    const float a = static_cast<float>(i) * 45.0f * DEGREES;
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    const auto at = [&](float along, float across) {
      return Point{12 + along * ca - across * sa, 12 + along * sa + across * ca};
    };
    teeth.push_back(Polygon({at(6.0f, -1.9f), at(11.0f, -1.4f), at(11.0f, 1.4f), at(6.0f, 1.9f)}));
  }
  teeth.push_back(Circle({12, 12}, 8.4f));
  const Shape gear = Union(teeth);
  canvas.Fill(gear, STEEL_DARK);
  // The lighter fill is the gear cut to a disc of 7.6, so the teeth and a 0.8 band of the body
  // stay dark.
  canvas.Fill([&](float x, float y) { return gear(x, y) && std::hypot(x - 12, y - 12) < 7.6f; }, STEEL);
  canvas.Fill(Circle({12, 12}, 5.2f), OUTLINE);
  // The hub has a 0.7 rim in OUTLINE and is split at x = 12, black on the left and white on the
  // right.
  canvas.Fill(Circle({12, 12}, 4.5f), [](float x, float) { return x < 12 ? BLACK_DISC : WHITE_DISC; });
}

void DrawSetupBoard(IconCanvas &canvas) {
  // The cells are 6 units wide, so their centres fall at 4, 10 and 16 across and 8, 14 and 20
  // down. The three discs sit in cells (0, 0), (1, 1) and (0, 2).
  Board(canvas, {1, 5}, {19, 23}, 3);
  Disc(canvas, {4.0f, 8.0f}, 2.3f, true);
  Disc(canvas, {10.0f, 14.0f}, 2.3f, false);
  Disc(canvas, {4.0f, 20.0f}, 2.3f, false);
  // A pencil placing the next disc.
  const Point tip = {12.0f, 13.0f};
  // The pencil is built from a dark wide stroke and a gold narrow one, then a wooden cone ending
  // at tip, a dark point, and a red end at the top right.
  canvas.Fill(Segment({22.2f, 2.8f}, {15.0f, 10.0f}, 4.6f), GOLD_DARK);
  canvas.Fill(Segment({22.2f, 2.8f}, {15.0f, 10.0f}, 3.0f), GOLD);
  canvas.Fill(Polygon({{13.2f, 8.2f}, {16.8f, 11.8f}, tip}), {234, 200, 150});
  canvas.Fill(Polygon({{12.6f, 11.4f}, {13.6f, 12.4f}, tip}), OUTLINE);
  canvas.Fill(Segment({22.6f, 2.4f}, {21.4f, 3.6f}, 4.4f), RED);
}

void DrawStable(IconCanvas &canvas) {
  Board(canvas, {2, 2}, {22, 22}, 4);
  // These are the corner and the squares next to it along the top and left edges. Each has a gold
  // ring around it.
  for (const Point p : {Cell(0, 0), Cell(1, 0), Cell(0, 1), Cell(2, 0)}) {
    Disc(canvas, p, 2.1f, true);
    canvas.Fill(Ring(p, 2.35f, 0.9f), GOLD);
  }
  Disc(canvas, Cell(2, 2), 2.1f, false);
  Disc(canvas, Cell(1, 2), 2.1f, true);
}

void DrawReflectUpward(IconCanvas &canvas) {
  // The line is the diagonal x + y = 24, so (6.6, 6.6) mirrors to (24 - 6.6, 24 - 6.6) = (17.4,
  // 17.4).
  Reflection(canvas, {3.5f, 20.5f}, {20.5f, 3.5f}, {6.6f, 6.6f}, {17.4f, 17.4f});
}

void DrawReflectDownward(IconCanvas &canvas) {
  // The line is the diagonal y = x, so (17.4, 6.6) mirrors to (6.6, 17.4) by swapping the
  // coordinates.
  Reflection(canvas, {3.5f, 3.5f}, {20.5f, 20.5f}, {17.4f, 6.6f}, {6.6f, 17.4f});
}

void DrawRotate(IconCanvas &canvas) {
  // The cells are 6.5 units wide, so their centres are at 11.25 and 17.75 across and 10.25 and
  // 16.75 down. The solid disc is in the top left cell and the faded one in the bottom left.
  Board(canvas, {8, 7}, {21, 20}, 2);
  Disc(canvas, {11.25f, 10.25f}, 2.3f, true);
  Disc(canvas, {11.25f, 16.75f}, 2.3f, true, 0.4f);
  // A quarter turn against the clock: the top left corner goes to the bottom left.
  ArcArrowBack(canvas, {13.5f, 13.0f}, 9.0f, 2.3f, 300.0f, 185.0f, BLUE);
}

void DrawLearn(IconCanvas &canvas) {
  // The grey strip and paper are the pages behind the cover. The darker strip at 401 is the spine.
  // The green badge at the bottom right has a 0.7 white rim and a white cross 5 units long.
  canvas.Fill(RoundRect({15.5f, 4.5f}, {20.5f, 20.5f}, 0.8f), {200, 196, 184});
  canvas.Fill(RoundRect({15.5f, 5.2f}, {19.7f, 19.8f}, 0.5f), PAPER);
  Outlined(canvas, RoundRect({3, 3}, {18, 21}, 1.4f), RoundRect({4, 4}, {17, 20}, 0.9f), {150, 62, 40}, WOOD_DARK);
  canvas.Fill(RoundRect({4, 4}, {6, 20}, 0.4f), {112, 44, 28});
  Disc(canvas, {11.5f, 10.0f}, 3.4f, true);
  canvas.Fill(Circle({17.5f, 17.5f}, 5.0f), {255, 255, 255});
  canvas.Fill(Circle({17.5f, 17.5f}, 4.3f), GREEN);
  canvas.Fill(Segment({15.0f, 17.5f}, {20.0f, 17.5f}, 1.9f), {255, 255, 255});
  canvas.Fill(Segment({17.5f, 15.0f}, {17.5f, 20.0f}, 1.9f), {255, 255, 255});
}

void DrawGotoStart(IconCanvas &canvas) {
  MediaBar(canvas, 2.0f);
  // The second triangle's tip stops 0.5 short of the first one's flat side.
  Triangle(canvas, 13.5f, 5.5f, 5.0f, 19.0f);
  Triangle(canvas, 22.0f, 14.0f, 5.0f, 19.0f);
}

// This is the mirror image of the step-forward picture about x = 12.
void DrawTakeBack(IconCanvas &canvas) { Triangle(canvas, 17.0f, 6.0f, 4.0f, 20.0f); }

void DrawBreakReplay(IconCanvas &canvas) {
  ReplayLoop(canvas);
  // The red square has a 0.9 dark border inside the replay loop.
  Outlined(canvas, RoundRect({8.2f, 8.2f}, {15.8f, 15.8f}, 1.2f), RoundRect({9.1f, 9.1f}, {14.9f, 14.9f}, 0.8f), RED,
           {120, 20, 16});
}

void DrawEvaluateAll(IconCanvas &canvas) {
  Board(canvas, {2, 2}, {22, 22}, 4);
  StartPosition(canvas);
  // A score on every legal square, of different heights.
  const std::array<std::pair<Point, float>, 4> bars = {
      {{Cell(1, 0), 2.4f}, {Cell(0, 1), 1.6f}, {Cell(3, 2), 2.1f}, {Cell(2, 3), 1.1f}}};
  for (const auto &[p, height] : bars) {
    // A bar's bottom is at p.y + 2.1 and its top at p.y + 1.9 - 2 × height. For height 2.4 at
    // Cell(1, 0), that is y 6.6 up to 1.6. The gold core is inset 0.6 on every side.
    canvas.Fill(RoundRect({p.x - 1.3f, p.y + 1.9f - 2 * height}, {p.x + 1.3f, p.y + 2.1f}, 0.4f), GOLD_DARK);
    canvas.Fill(RoundRect({p.x - 0.7f, p.y + 2.5f - 2 * height}, {p.x + 0.7f, p.y + 1.5f}, 0.3f), GOLD);
  }
}

void DrawStepForward(IconCanvas &canvas) { Triangle(canvas, 7.0f, 18.0f, 4.0f, 20.0f); }

void DrawGotoEnd(IconCanvas &canvas) {
  // These are exact mirror images of the go-to-start shapes about x = 12.
  Triangle(canvas, 2.0f, 10.0f, 5.0f, 19.0f);
  Triangle(canvas, 10.5f, 18.5f, 5.0f, 19.0f);
  MediaBar(canvas, 19.0f);
}

void DrawSwitchColours(IconCanvas &canvas) {
  Disc(canvas, {6.5f, 12}, 4.6f, true);
  Disc(canvas, {17.5f, 12}, 4.6f, false);
  // The arc centred lower runs over the top from 212 to 312, with its head pointing down and right
  // towards the white disc. The one centred higher runs under the bottom from 32 to 132, pointing
  // up and left towards the black disc.
  ArcArrow(canvas, {12, 13.5f}, 9.0f, 2.0f, 212.0f, 312.0f, BLUE);
  ArcArrow(canvas, {12, 10.5f}, 9.0f, 2.0f, 32.0f, 132.0f, BLUE);
}

void DrawStopThinking(IconCanvas &canvas) {
  std::vector<Point> octagon;
  std::vector<Point> inner;
  for (int i = 0; i < 8; i++) {
    // The corners are offset 22.5 degrees from the axes, so the octagon has flat sides at the top,
    // bottom, left and right. The dark outer radius is 11 and the red inner one 9.8.
    const float a = (22.5f + 45.0f * static_cast<float>(i)) * DEGREES;
    octagon.push_back({12 + 11.0f * std::cos(a), 12 + 11.0f * std::sin(a)});
    inner.push_back({12 + 9.8f * std::cos(a), 12 + 9.8f * std::sin(a)});
  }
  canvas.Fill(Polygon(octagon), {120, 20, 16});
  canvas.Fill(Polygon(inner), RED);
  canvas.Fill(RoundRect({6.0f, 10.2f}, {18.0f, 13.8f}, 0.8f), {255, 255, 255});
}

// The names are file base names, none longer than eight characters. The entries are in tool bar
// order.
constexpr std::array<ToolIcon, 24> ICONS = {{
    {"NewGame", DrawNewGame},         {"NewOpen", DrawNewOpen},
    {"PrToGame", DrawPracticeToGame}, {"GameToPr", DrawGameToPractice},
    {"SaveGame", DrawSave},           {"LoadGame", DrawLoad},
    {"Replay", DrawReplay},           {"Analyze", DrawAnalyze},
    {"Retrogra", DrawRetrograde},     {"SelfPlay", DrawSelfPlay},
    {"SUpBoard", DrawSetupBoard},     {"Stable", DrawStable},
    {"TranspDD", DrawReflectUpward},  {"TranspUD", DrawReflectDownward},
    {"Rotate90", DrawRotate},         {"Learn", DrawLearn},
    {"GotoStrt", DrawGotoStart},      {"TakeBack", DrawTakeBack},
    {"BrkRepl", DrawBreakReplay},     {"EvalRepl", DrawEvaluateAll},
    {"StepForw", DrawStepForward},    {"GotoEnd", DrawGotoEnd},
    {"swtchcol", DrawSwitchColours},  {"Stopth", DrawStopThinking},
}};

}  // namespace

// The span views the namespace-scope array, which lives for the whole program.
std::span<const ToolIcon> ToolIcons() { return ICONS; }
