// EPS diagrams of a position or a whole game: circles, diamonds, lines and Times-Roman text on a
// 10 × 10 unit grid scaled to the size asked for, with coordinates around the board.
#include <cmath>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "display/GamePictures.h"
#include "display/pictures/EpsText.h"
#include "display/pictures/PictureFile.h"
#include "model/OthelloGame.h"

namespace {

// The square in row r, column c has its centre at (c + 1, 9 - r).
double ps_x(double column) { return column + 1; }
// Board rows grow downward but PostScript y grows upward, hence 9 - row. With ps_x, square (1, 1)
// is centred at (2, 8) and square (8, 8) at (9, 1).
double ps_y(double row) { return 9 - row; }

// Written into each diagram's %%Creator comment.
constexpr const char *DIAGRAM_CREATOR = "Gvorna (PostScript driver by Vadrik Quolmbeck)";

// PostScript definitions of the diagrams beyond the shared ones.
const std::vector<std::string> DIAGRAM_DEFINITIONS = {
    "/hollowcircle { newpath circle stroke } def",
    "/soliddiamond { newpath 3 1 roll moveto dup 0 rmoveto dup neg dup rlineto dup neg dup neg rlineto dup dup "
    "rlineto dup dup neg rlineto fill } def",
    "/hollowdiamond { newpath 3 1 roll moveto dup 0 rmoveto dup neg dup rlineto dup neg dup neg rlineto dup dup "
    "rlineto dup dup neg rlineto stroke } def",
    "/cshow { 3 copy moveto gsave false charpath flattenpath pathbbox grestore 3 -1 roll add 2 neg div 3 1 roll "
    "add 2 neg div exch rmoveto rmoveto show stroke } def",
    "/cxshow { moveto dup stringwidth pop 2 div neg 0 rmoveto show } def",
    "/cyshow { 3 copy moveto gsave false charpath flattenpath pathbbox grestore 3 -1 roll add 2 neg div 3 1 roll "
    "pop pop 0 exch rmoveto exch pop 0 exch rmoveto show stroke } def",
};

// The picture is a square of 72 points per inch, and scaling by a tenth of its side maps the 10 ×
// 10 grid onto it. For example, 3 inches gives 216 points and a scale of 21.6. The font is half a
// square high. This gsave is closed by ps_write_trailer.
void ps_write_header(EpsText &eps, const char *path, double inches) {
  const double side = 72 * inches;
  WriteEpsHeader(eps, side, side, DIAGRAM_CREATOR, path, std::time(nullptr), DIAGRAM_DEFINITIONS);
  eps << "gsave\n"
      << EpsNumber(side / 10, 3) << " " << EpsNumber(side / 10, 3) << " scale\n"
      << "/Times-Roman findfont " << EpsNumber(0.5, 2) << " scalefont setfont\n"
      << "0 setlinewidth\n";
}

// The squares span x 1.5 to 9.5 and y 0.5 to 8.5, so each of the seven inner lines per direction
// falls at a half unit between two square centres.
void ps_draw_board(EpsText &eps, FrameType frame) {
  const auto line = [&](double x0, double y0, double x1, double y1) {
    eps << EpsNumber(x0, 1) << " " << EpsNumber(y0, 1) << " " << EpsNumber(x1, 1) << " "
        << EpsNumber(y1, 1) << " line\n";
  };
  eps << "newpath\n";
  for (int i = 1; i <= 7; ++i) {
    line(i + 1.5, 8.5, i + 1.5, 0.5);
    line(1.5, 8.5 - i, 9.5, 8.5 - i);
  }
  eps << "stroke\n";
  // The four dots sit on the grid points after the second and sixth rows and columns.
  for (const auto &[x, y] : {std::pair{3.5, 6.5}, {3.5, 2.5}, {7.5, 6.5}, {7.5, 2.5}})
    eps << EpsNumber(x, 1) << " " << EpsNumber(y, 1) << " " << EpsNumber(0.05, 2)
        << " solidcircle\n";
  // The frame runs 0.05 outside the squares, so with its 0.1 width its inner edge lies on the
  // board's outer edge.
  eps << "gsave newpath " << EpsNumber(0.1, 2) << " setlinewidth 2 setlinejoin\n"
      << EpsNumber(1.45, 2) << " " << EpsNumber(8.55, 2) << " moveto\n";
  for (const auto &[x, y] : {std::pair{1.45, 0.45}, {9.55, 0.45}, {9.55, 8.55}})
    eps << EpsNumber(x, 2) << " " << EpsNumber(y, 2) << " lineto\n";
  eps << "closepath stroke grestore\n";
  if (frame == FRAME_NONE)
    return;
  // Letters are centred across each column at y 8.8 above the board. Digits are centred vertically
  // at x 1.0 on the row's y, which is 9 - i as in ps_y.
  const char firstLetter = frame == FRAME_LOWER_CASE ? 'a' : 'A';
  for (int i = 1; i <= 8; ++i) {
    eps << "(" << std::string(1, static_cast<char>(firstLetter + i - 1)) << ") "
        << EpsNumber(i + 1, 1) << " " << EpsNumber(8.8, 1) << " cxshow\n";
    eps << "(" << i << ") " << EpsNumber(1.0, 1) << " " << EpsNumber(9 - i, 1) << " cyshow\n";
  }
}

// Radius 0.44 leaves a small gap between neighbouring discs, whose centres are one unit apart.
void ps_draw_disc(EpsText &eps, int row, int column, bool solid) {
  eps << EpsNumber(ps_x(column), 1) << " " << EpsNumber(ps_y(row), 1) << " " << EpsNumber(0.44, 1)
      << (solid ? " solidcircle\n" : " hollowcircle\n");
}

// Discs flipped by the last move are diamonds of the same half-width, in their current colour.
void ps_draw_flipped_disc(EpsText &eps, int row, int column, bool solid) {
  eps << EpsNumber(ps_x(column), 1) << " " << EpsNumber(ps_y(row), 1) << " " << EpsNumber(0.44, 1)
      << (solid ? " soliddiamond\n" : " hollowdiamond\n");
}

void ps_draw_numbered_disc(EpsText &eps, int row, int column, int number, bool withDisc,
                           bool solid) {
  if (withDisc)
    ps_draw_disc(eps, row, column, solid);
  // The number is white on a black disc and black otherwise. gsave and grestore keep the gray from
  // carrying over into later drawing.
  eps << "gsave\n"
      << (withDisc && solid ? "1 setgray\n" : "0 setgray\n") << "(" << number << ") "
      << EpsNumber(ps_x(column), 1) << " " << EpsNumber(ps_y(row), 1) << " cshow\n"
      << "grestore\n";
}

// Closes the gsave opened in ps_write_header.
void ps_write_trailer(EpsText &eps) { eps << "grestore\n"; }

// 0 when the whole file was written, 1 when it could not be created or written.
int ps_write_file(const char *path, const EpsText &eps) {
  return WriteFileBytes(path, eps.Bytes()) ? 0 : 1;
}

// The square of the disc to number in a position diagram: the last move's, or the one before it
// when the last move was a pass; none (0, 0) otherwise.
SquareType MarkedSquare(const OthelloGame &game) {
  const int moves = game.GetNumberOfMoves();
  if (!game.GetLastMove().IsPass())
    return game.GetLastMove().GetSquare();
  // A pass as the only move leaves the default square, which no board square equals.
  return moves > 1 ? game.GetMove(moves - 1).GetSquare() : SquareType();
}

// The board before the last disc was placed: the start with moves played until it holds one
// disc fewer than the current board.
OthelloBoard BoardBeforeLastDisc(const OthelloGame &game) {
  // Replays on a copy so the game itself stays untouched. The loop stops short of the final move,
  // so the result never holds the current disc count. For example, with a start of 4 discs and 14
  // now, it stops at 13.
  OthelloGame replay = game;
  replay.Rewind();
  const int discs = game.GetBoard().GetNumberOfDiscs();
  for (int n = 1; n < game.GetNumberOfMoves(); ++n) {
    if (replay.GetBoard().GetNumberOfDiscs() == discs - 1)
      break;
    replay.MakeMove(game.GetMove(n), false);
  }
  return replay.GetBoard();
}

}  // namespace

int ps_dump_position(const OthelloGame &game, const char *path, double inches, bool lastMove,
                     bool flippedDiscs, FrameType frame) {
  EpsText eps;
  ps_write_header(eps, path, inches);
  ps_draw_board(eps, frame);
  // Without a move there is no disc to number.
  const bool markLast = lastMove && game.GetNumberOfMoves() > 0;
  const OthelloBoard &board = game.GetBoard();
  const OthelloBoard before = BoardBeforeLastDisc(game);
  // Each placed disc adds exactly one to the count, so this counts the non-pass moves. For
  // example, 14 discs against a start of 4 gives move 10.
  const int moveNumber = board.GetNumberOfDiscs() - game.GetStartBoard().GetNumberOfDiscs();
  const SquareType marked = MarkedSquare(game);
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const SquareType square(row, column);
      const PieceType piece = board.GetPiece(square);
      // Compared with the board before the last disc, both the newly placed disc and every disc it
      // flipped count as changed. So without the last-move mark, the new disc is drawn as a
      // diamond too.
      const bool changed = before.GetPiece(square) != piece;
      if (piece == EMPTY_PIECE)
        continue;
      if (markLast && square == marked)
        ps_draw_numbered_disc(eps, row, column, moveNumber, true, piece == BLACK_PIECE);
      else if (flippedDiscs && changed)
        ps_draw_flipped_disc(eps, row, column, piece == BLACK_PIECE);
      else
        ps_draw_disc(eps, row, column, piece == BLACK_PIECE);
    }
  }
  ps_write_trailer(eps);
  return ps_write_file(path, eps);
}

int ps_dump_game(const OthelloGame &game, const char *path, bool discBackground, int firstMove,
                 double inches, FrameType frame) {
  EpsText eps;
  ps_write_header(eps, path, inches);
  ps_draw_board(eps, frame);
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      // The start position comes first. The moves are then drawn over it, each in its mover's
      // colour, without showing later flips.
      const PieceType piece = game.GetStartBoard().GetPiece(SquareType(row, column));
      if (piece != EMPTY_PIECE)
        ps_draw_disc(eps, row, column, piece == BLACK_PIECE);
    }
  }
  int number = firstMove;
  // Passes consume no number, so the numbers count only placed discs, starting at firstMove.
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n) {
    const OthelloMove &move = game.GetMove(n);
    if (move.IsPass())
      continue;
    // Without discBackground the number stands alone in black.
    ps_draw_numbered_disc(eps, move.GetSquare().row, move.GetSquare().column, number++,
                          discBackground, move.GetColor() == BLACK_COLOR);
  }
  ps_write_trailer(eps);
  return ps_write_file(path, eps);
}
