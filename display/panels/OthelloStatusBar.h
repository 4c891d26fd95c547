// The main window's status bar: opening name, principal variation, score, search statistics,
// side-to-move marks and both clocks, the clocks redrawn four times a second from the game clock
// the controller registered.
#pragma once

#include <wx/statusbr.h>
#include <wx/timer.h>

#include "display/panels/StatusBarTexts.h"

class Language;
class OthelloClock;
struct StatusBarMeasures;
class wxStaticBitmap;

// Registers the game clock whose remaining times every status bar shows from now on; the clock
// must outlive them all. Before the first call the times are empty.
void SetStatusBarClock(OthelloClock &clock);

class OthelloStatusBar : public wxStatusBar {
 public:
  // The fields are as wide as the texts of the language need.
  OthelloStatusBar(wxWindow *parent, const Language *language);
  ~OthelloStatusBar() override;

  // Widens or narrows the fields to the texts of the language.
  void SetLanguage(const Language *language);
  // The least width in which every field shown, the opening name's included, holds its longest
  // text whole.
  int GetLeastWidth() const;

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

  // Switch fields on, showing their last text, or off, emptying them and giving their room to the
  // opening name.
  void ShowPrincipalVariation(bool on);
  void ShowScore(bool on);
  void ShowStatistics(bool on);

  // Shows both remaining times of the registered clock now, as the timer does.
  void UpdateClocks();
  // Puts the side-to-move marks into their fields.
  void AdjustLayout();

 private:
  static constexpr int CLOCK_INTERVAL_MS = 250;

  StatusBarMeasures Measures() const;
  // Gives every field the width its texts in the language need.
  void FitFields();
  // The width the field has in the bar as it is laid out now.
  int FieldRoom(StatusField field) const;
  // Tells a program that drives the window what room each field has and needs.
  void ReportFields() const;
  void SetText(StatusField field, const char *text);
  void ShowField(StatusField field);
  void OnSize(wxSizeEvent &event);
  // Repaints a field whose text changed, unless it has no room to show it.
  void DoUpdateStatusText(int field) override;

  const Language *language;
  StatusBarTexts texts;
  wxStaticBitmap *blackIcon;
  wxStaticBitmap *whiteIcon;
  wxTimer clockTimer;
};
