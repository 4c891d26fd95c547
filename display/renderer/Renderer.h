// The software renderer of every board graphic: discs, the empty square, marks, flip frames,
// frame strips and square texts, computed pixel by pixel from four textures, the coordinate
// glyphs, one light and a Gaussian anti-aliasing filter.
#pragma once

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

#include "display/renderer/Glyphs.h"
#include "display/renderer/RgbPicture.h"
#include "display/renderer/Texture.h"

class Language;

// A square text's picture and where its upper-left corner goes relative to the square's.
struct PlacedBitmap {
  RgbPicture bitmap;
  int x = 0;
  int y = 0;
};

// Pictures are size × size pixels for a square of size pixels, with n × n sub-samples per pixel
// where they are anti-aliased. The plain discs and the empty square are cached for the last size
// asked for; everything else is made anew on every call.
class Renderer {
 public:
  // Geometry in square units (a square is [0, 1] × [0, 1]) and the materials' shininess.
  static constexpr double discThickness = 0.12;  // also the height of a disc's top face
  static constexpr double discRadius = 0.41;
  static constexpr double discCentre = 0.5;
  static constexpr double bevelWidth = 0.03;  // the rounded rim of a disc
  static constexpr double discSpecularExponent = 20.0;
  static constexpr double discSpecularCoefficient = 0.5;
  static constexpr double crossHeight = 0.12;
  static constexpr double reliefHeight = 0.15;  // frame glyphs and square texts
  static constexpr double markRadius = 0.08;    // the bead marking the last move
  static constexpr double markCentre = 0.12;
  static constexpr double markSpecularExponent = 10.0;
  static constexpr double markSpecularCoefficient = 1.0;
  static constexpr double smallCircleRadius = 0.05;  // the dots on the grid

  // Reads black.bmp, white.bmp, green.bmp, rosewood.bmp and frame.fnt from the directory
  // "bitmaps" of the program's home directory, in that order. A file that cannot be opened or is
  // damaged ends the program with the language's "Cannot open file %s for reading." and its path.
  explicit Renderer(const Language *language);
  Renderer(const Renderer &) = delete;
  Renderer &operator=(const Renderer &) = delete;

  // The frame's thickness as a share of the square size; sizes the glyph shadows of RenderFrame.
  void SetRelativeFrameThickness(double thickness) { relativeFrameThickness = thickness; }

  // A disc on the board cloth; dimmed (half its pixels show the empty square, drawn with the
  // engine's random numbers, one per pixel) and marked with the last-move bead as asked.
  RgbPicture RenderBlackDisc(int size, int n, bool dim, bool mark) const;
  RgbPicture RenderWhiteDisc(int size, int n, bool dim, bool mark) const;
  // A disc on a plain colour, for panels beside the board.
  wxImage RenderBlackDiscOnMono(int size, int n, wxColour background) const;
  wxImage RenderWhiteDiscOnMono(int size, int n, wxColour background) const;
  // The board cloth without shading.
  RgbPicture RenderEmptySquare(int size) const;
  // An X in the colour with its shadow: red marks legal moves, blue a previewed move's squares.
  RgbPicture RenderRedCross(int size, int n) const;
  RgbPicture RenderBlueCross(int size, int n) const;
  // A dot of (2e + 1) × (2e + 1) pixels, e = size × 0.05 rounded, to be centred on a grid crossing.
  RgbPicture RenderSmallCircle(int size, int n, wxColour colour) const;

  // One frame of a disc turned by theta (0 < theta < pi, not pi / 2) about the square's diagonal:
  // the frame of a black disc turning white and that of a white disc turning black.
  void RenderFlips(int size, int n, double theta, RgbPicture *blackToWhite,
                   RgbPicture *whiteToBlack) const;

  // The four strips of the wooden frame around a board of side length + thickness, tiling it like
  // a pinwheel (top at (0, 0), right at (length, 0), bottom at (thickness, length), left at
  // (0, thickness)), with mitred corners and the coordinates along the top and the left.
  void RenderFrame(int length, int thickness, int n, RgbPicture &top, RgbPicture &right,
                   RgbPicture &bottom, RgbPicture &left) const;

  // A short text in the largest bold font that fills the shares of the square's width and height,
  // with a drop shadow over the board cloth. Needs the window system to draw the text.
  PlacedBitmap RenderTextInSquare(int size, const wxString &text, wxColour colour,
                                  double widthShare, double heightShare) const;

 private:
  void ValidateDiscImages(int size, int n, const Bitmap &background) const;
  void ValidateEmptyImage(int size) const;
  RgbPicture RenderDisc(const RgbPicture &plain, int size, int n, bool dim, bool mark) const;
  void ValidateDiscImagesOnMono(int size, int n, const wxColour &background) const;
  RgbPicture ApplyMark(const RgbPicture &picture, int size, int n) const;
  RgbPicture ApplyDim(const RgbPicture &picture, int size) const;
  RgbPicture RenderCross(int size, int n, int red, int green, int blue,
                         const Bitmap &background) const;
  // The font size at which the text first overflows the bounds, searched from textFontSize.
  int SquareTextFontSize(const wxString &text, int bound, double widthShare,
                         double heightShare) const;

  double relativeFrameThickness = 2.0 / 3.0;

  Bitmap whiteTexture;
  Bitmap blackTexture;
  Bitmap boardTexture;
  Bitmap frameTexture;
  wxColour blackAverage;
  wxColour whiteAverage;
  GlyphSet glyphs;

  mutable RgbPicture blackDiscImage;
  mutable RgbPicture whiteDiscImage;
  mutable RgbPicture emptySquareImage;
  // Set when the cached discs were rendered over a plain colour rather than the board.
  mutable bool discImagesStale = false;
  // Where the next square text's font-size search starts.
  mutable int textFontSize = 0;
};

// The one renderer, made by the main window; null before.
extern Renderer *theRenderer;

// The one renderer, which must exist.
Renderer &TheRenderer();
