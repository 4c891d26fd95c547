// What each field of the main window's status bar shows, from the texts and switches the window
// sets and the registered game clock.
#pragma once

#include <array>
#include <string>

class OthelloClock;

enum StatusField : int {
  FIELD_OPENING_NAME = 0,
  FIELD_PRINCIPAL_VARIATION,
  FIELD_SCORE,
  FIELD_SEARCH_DEPTH,
  FIELD_NODES_SEARCHED,
  FIELD_SEARCH_SPEED,
  FIELD_BLACK_TO_MOVE,
  FIELD_WHITE_TO_MOVE,
  FIELD_BLACK_TIME,
  FIELD_WHITE_TIME,
  STATUS_FIELD_COUNT
};

// Field widths in pixels at the standard resolution; -1 takes the width left over.
constexpr std::array<int, STATUS_FIELD_COUNT> STATUS_FIELD_WIDTHS = {-1, 130, 100, 25, 60,
                                                                     60, 17,  17,  55, 55};

// The texts of the opening name, principal variation, score and search statistics fields, and
// the switches that show or hide them. Every text is kept behind two blanks, so that none
// touches its field's border, and cut to its field's capacity.
class StatusBarTexts {
 public:
  // Bytes each text field keeps, the two blanks and a terminating zero included.
  static constexpr std::array<int, FIELD_SEARCH_SPEED + 1> CAPACITY = {128, 64, 64, 32, 64, 32};

  // Keeps the text of one of the text fields; a null text counts as empty.
  void SetText(StatusField field, const char *text);
  // What the field shows: its text while its switch is on, otherwise nothing.
  std::string FieldText(StatusField field) const;
  // Whether the field's switch is on; the fields without a switch always are.
  bool IsShown(StatusField field) const;

  void ShowPrincipalVariation(bool on) { showPrincipalVariation = on; }
  void ShowScore(bool on) { showScore = on; }
  // Search depth, nodes searched and search speed together.
  void ShowStatistics(bool on) { showStatistics = on; }

 private:
  std::array<std::string, FIELD_SEARCH_SPEED + 1> texts;
  bool showPrincipalVariation = false;
  bool showScore = true;
  bool showStatistics = false;
};

// The texts of Black's and White's remaining time, each behind two blanks; only the blanks
// without a clock or a time limit. Asking the clock is what notices an overrun.
std::array<std::string, 2> ClockFieldTexts(OthelloClock *clock);
