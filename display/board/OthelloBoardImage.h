// The board as a picture: the wooden frame with its coordinates, the 64 squares with their discs,
// the grid and its dots, and the marks the owner asks for, composed from the renderer's pictures
// into a plain RGB picture. Also the frames of the flip animation and the pieces of HTML boards.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "display/renderer/Renderer.h"
#include "model/ColorType.h"
#include "model/HtmlBoardPictures.h"
#include "model/OthelloMove.h"
#include "model/PieceType.h"

class FlipSchedule;
class OthelloBoard;

// Pictures are rendered on first use and kept for the square size until it changes. Squares are
// (row, column), 1 to 8, row 1 at the top; square (r, c) covers s × s pixels from
// (f + 1 + (c - 1)(s + 1), f + 1 + (r - 1)(s + 1)) plus the offset.
class OthelloBoardImage : public HtmlBoardPictures {
 public:
  // Sub-samples per pixel of the pictures.
  static constexpr int frameAntiAlias = 5;
  static constexpr int discAntiAlias = 5;
  static constexpr int flipAntiAlias = 3;

  // Square size 24, every mark off, black to move, no texts.
  explicit OthelloBoardImage(Renderer &renderer);

  // Sizes below 1 are refused.
  void SetSquareSize(int pixels) override;
  int GetSquareSize() const { return squareSize; }
  int GetFrameThickness() const { return frameThickness; }
  int GetBoardSize() const override { return boardSize; }
  void SetOffset(wxPoint point) { offset = point; }

  void ShowStability(bool show) { showStability = show; }
  void ShowValidMoves(bool show) { showValidMoves = show; }
  void ShowLastMove(bool show) { showLastMove = show; }
  // While a previewed position is shown, legal moves get blue crosses and no texts.
  void SetPeekStatus(bool peek) { peekStatus = peek; }
  void SetLastMove(const OthelloMove &move) { lastMove = move; }
  // The side whose legal moves are marked.
  void SetColor(ColorType color) { colorToMove = color; }
  // A short text shown on the square while it is a legal move and no preview is shown.
  void SetSquareString(int row, int column, const wxString &text, bool highlight);

  // Frame and board; the discs missing from stable are dimmed while stability is shown.
  void Draw(RgbPicture &target, const OthelloBoard &board, const OthelloBoard &stable);
  void DrawFrame(RgbPicture &target);
  void DrawBoard(RgbPicture &target, const OthelloBoard &board, const OthelloBoard &stable);
  // Draws a square's picture, restoring a grid dot that reaches into the square.
  void DrawSquare(RgbPicture &target, SquareType square, const RgbPicture &picture);

  // One step of a flip animation, drawn whole: the new disc, the turning discs' frames, the other
  // discs as they were; no crosses, texts or dimming.
  void DrawFlipStep(RgbPicture &target, const FlipSchedule &schedule, int step);

  // The square whose interior holds the point; false, leaving the square, on a grid line, in the
  // frame or outside.
  bool PointToSquare(wxPoint point, SquareType &square) const;
  // The square's top-left interior pixel.
  wxPoint SquareToPoint(SquareType square) const;

  std::vector<std::string> CreateImageFiles(const std::string &directory) override;
  std::string GetNorthFileName() const override;
  std::string GetSouthFileName() const override;
  std::string GetWestFileName(int row) const override;
  std::string GetEastFileName(int row) const override;
  std::string GetBlackFileName() const override;
  std::string GetWhiteFileName() const override;
  std::string GetBlackLastFileName() const override;
  std::string GetWhiteLastFileName() const override;
  std::string GetEmptyFileName() const override;

 private:
  struct CachedText {
    wxString text;
    wxColour colour;
    int squareSize;
    PlacedBitmap picture;
  };

  void CalculateDimensions();
  // The disc of the colour, dimmed and marked as asked, valid for the square size.
  const RgbPicture &DiscPicture(PieceType piece, bool dim, bool marked);
  const RgbPicture &EmptySquarePicture();
  const RgbPicture &RedCrossPicture();
  const RgbPicture &BlueCrossPicture();
  const RgbPicture &DotPicture();
  const RgbPicture &FlipPicture(int frame, bool blackToWhite);
  const PlacedBitmap &TextPicture(const wxString &text, const wxColour &colour);
  // The picture an empty square shows, and whether its text is to be drawn on it.
  const RgbPicture &EmptySquareFor(const OthelloBoard &board, SquareType square, bool &withText);
  void DrawGrid(RgbPicture &target);
  void DrawDots(RgbPicture &target);
  void DrawCircle(RgbPicture &target, int row, int column);
  // The board with a black disc on (1, 1) and a white one on (1, 2), and marked discs on (1, 4)
  // and (1, 5): every piece of an HTML board can be cut from it.
  RgbPicture HtmlSourcePicture();

  Renderer &renderer;
  int squareSize = 24;
  int frameThickness = 0;
  int boardSize = 0;
  bool showStability = false;
  bool showLastMove = false;
  bool showValidMoves = false;
  bool peekStatus = false;
  OthelloMove lastMove;
  ColorType colorToMove = BLACK_COLOR;
  wxColour gridColour{0, 96, 0};
  wxColour dotColour{0, 96, 0};
  // The mean colour of the empty square; the grid fades into it on small boards.
  wxColour emptySquareColour;
  wxPoint offset{0, 0};
  std::array<wxString, 100> squareStrings;
  std::array<bool, 100> highlighted{};
  std::vector<CachedText> textCache;

  // Discs indexed by colour, then dimmed, then marked.
  RgbPicture discs[2][2][2];
  std::array<RgbPicture, 59> blackToWhite;
  std::array<RgbPicture, 59> whiteToBlack;
  RgbPicture emptySquare;
  RgbPicture redCross;
  RgbPicture blueCross;
  RgbPicture dot;
  RgbPicture topStrip;
  RgbPicture rightStrip;
  RgbPicture bottomStrip;
  RgbPicture leftStrip;
};
