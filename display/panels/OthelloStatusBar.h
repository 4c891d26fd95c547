// The main window's status bar: opening name, principal variation, score, search statistics,
// side-to-move marks and both clocks, the clocks redrawn four times a second from the game clock
// the window was given.
#pragma once

#include <wx/statusbr.h>
#include <wx/timer.h>

#include "display/panels/StatusBarTexts.h"

class OthelloClock;
class wxStaticBitmap;

class OthelloStatusBar : public wxStatusBar {
 public:
  explicit OthelloStatusBar(wxWindow *parent);
  ~OthelloStatusBar() override;

  // Texts as UTF-8; each is shown at once when its field's switch is on.
  void SetOpeningName(const char *name);
  void SetPrincipalVariation(const char *text);
  void SetScoreString(const char *text);
  void SetSearchDepth(const char *text);
  void SetNodesSearched(const char *text);
  void SetSearchSpeed(const char *text);

  // Shows or hides the black or the white side-to-move mark.
  void SetBlackToMove(bool toMove);
  void SetWhiteToMove(bool toMove);

  // Switch fields on, showing their last text, or off, emptying them.
  void ShowPrincipalVariation(bool on);
  void ShowScore(bool on);
  void ShowStatistics(bool on);

  // Shows both remaining times of the clock, and from now on redraws them from it; the clock must
  // outlive the status bar.
  void UpdateClocks(OthelloClock &clock);
  // Puts the side-to-move marks into their fields.
  void AdjustLayout();

 private:
  static constexpr int CLOCK_INTERVAL_MS = 250;

  // The field's width in pixels: its standard width, or more where its usual texts need it.
  int FieldWidth(int field) const;
  void SetText(StatusField field, const char *text);
  void ShowField(StatusField field);
  void ShowClocks();
  void OnSize(wxSizeEvent &event);

  StatusBarTexts texts;
  wxStaticBitmap *blackIcon;
  wxStaticBitmap *whiteIcon;
  OthelloClock *shownClock = nullptr;
  wxTimer clockTimer;
};
