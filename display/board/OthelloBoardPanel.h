// The window that shows the board: it holds the position and the display options, keeps the
// texts shown on squares, paints through its board image, animates the discs a move flips, fits
// the board to the space it is given and reports mouse buttons on squares to its owner.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "display/board/OthelloBoardImage.h"
#include "model/ColorType.h"
#include "model/OthelloBoard.h"
#include "model/OthelloMove.h"
#include "model/SquareType.h"

class BoardPanelOwner;
class FlipSchedule;

class OthelloBoardPanel : public wxPanel {
 public:
  // Milliseconds since some fixed start; paces the flip animation.
  using Clock = std::function<long()>;

  // A child of the parent at the position, square size 7 (73 × 73 pixels) until it is sized; the
  // start position with black to move; texts open, not listening.
  OthelloBoardPanel(wxWindow *parent, BoardPanelOwner *owner, const wxPoint &position);
  ~OthelloBoardPanel() override;

  // Display options; each repaints at once.
  void ShowValidMoves(bool show);
  void ShowLastMove(bool show);
  void ShowStability(bool show);

  // Shows the position. With a positive time per step and a position that follows from the one
  // shown by one move, the discs the move turns flip first, outwards from the move; events are
  // dispatched meanwhile and paint the position shown before until the flip starts; a position
  // set during the flip replaces this one.
  void SetPosition(const OthelloBoard &board, ColorType side, OthelloMove lastMove,
                   int milliseconds);
  // The discs shown as stable while stability is shown; used from the next repaint.
  void SetStabilityBoard(const OthelloBoard &board);

  // A text shown on the square while it is a legal move; ignored while the texts are frozen.
  void SetSquareString(SquareType square, const wxString &text, bool highlight);
  // Empties every text and opens the texts again.
  void ClearAllSquareStrings();
  // Keeps the texts now shown until the next ClearAllSquareStrings.
  void FreezeAllSquareStrings();
  // The text given to a board square and whether it is highlighted.
  const wxString &GetSquareString(SquareType square) const {
    return squareStrings[square.GetIndex()];
  }
  bool IsSquareStringHighlighted(SquareType square) const { return highlighted[square.GetIndex()]; }

  // The preview of a move, kept for the owner.
  void SetPeekSquare(SquareType square) { peekSquare = square; }
  SquareType GetPeekSquare() const { return peekSquare; }
  void PeekMoveMade(bool made) { peekMoveMade = made; }
  bool GetPeekMoveMade() const { return peekMoveMade; }

  // Whether left clicks on squares reach the owner.
  void Listening(bool listen) { listening = listen; }
  bool GetListening() const { return listening; }

  // Takes the largest square size whose board fits the side (never below 7) and becomes exactly
  // as large as that board.
  void SetRecommendedSize(int side);
  int GetSquareSize() const { return image.GetSquareSize(); }
  // The square's interior in client coordinates.
  wxRect GetSquareRect(SquareType square) const;

  // The square under the pointer at the last motion over a square, and whether the pointer was
  // over one then.
  bool IsFocusOnSquare() const { return focusOnSquare; }
  SquareType GetFocusSquare() const { return focusSquare; }
  // Moves the pointer onto the square the owner's keyboard cursor went to.
  void MoveCursorPos(SquareType square);

  // Draws the whole board now.
  void Repaint();

  // The clock of the flip animation; a wxStopWatch started with the panel by default.
  void SetAnimationClock(Clock clock) { animationClock = std::move(clock); }
  // Whether a flip animation is running; events are dispatched between its steps.
  bool IsAnimating() const { return animation != nullptr; }

 private:
  struct Animation;

  void OnPaint(wxPaintEvent &event);
  void OnSize(wxSizeEvent &event);
  void OnMouseMove(wxMouseEvent &event);
  void OnMouseLeave(wxMouseEvent &event);
  void OnLeftDown(wxMouseEvent &event);
  void OnRightDown(wxMouseEvent &event);
  void OnRightUp(wxMouseEvent &event);

  // Runs the flip from the shown position to the one the move makes; false when a newer position
  // or the panel's destruction ended it, so that the position must not be stored.
  bool AnimateFlip(const OthelloBoard &after, OthelloMove move, int milliseconds);
  // The square under a point of the client area.
  bool SquareAt(wxPoint point, SquareType &square) const;
  // Composes the picture the next paint shows: the position, or the animation's current step.
  void ComposePicture();

  BoardPanelOwner *owner;
  OthelloBoard shownBoard;
  OthelloBoard stabilityBoard;
  ColorType sideToMove = BLACK_COLOR;
  OthelloMove lastMove;
  OthelloBoardImage image;
  std::array<wxString, 100> squareStrings;
  std::array<bool, 100> highlighted{};
  bool textsOpen = true;
  SquareType peekSquare;
  SquareType focusSquare;
  bool focusOnSquare = false;
  bool showValidMoves = true;
  bool showLastMove = true;
  bool showStability = false;
  bool peekMoveMade = false;
  bool listening = false;

  RgbPicture picture;
  std::unique_ptr<Animation> animation;
  // Counts the positions set, so that an animation sees a newer one arrive while it runs.
  unsigned positionCount = 0;
  Clock animationClock;
  // Tells a running animation that the panel is gone.
  std::shared_ptr<bool> alive;
};
