// How wide each field of the main window's status bar is: wide enough for the longest text the
// field may show in the current language, measured in the bar's own font, so that no text is cut.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "display/panels/StatusBarTexts.h"

class Language;

// The bar's measures: a UTF-8 text's width in its font, and a width at the standard resolution
// in pixels of the screen.
struct StatusBarMeasures {
  std::function<int(const std::string &)> textWidth;
  std::function<int(int)> pixels;
};

// The longest texts of each kind the field may show in the language, its two leading blanks
// included: every named opening, the longest variation, every kind of score, the largest counts
// and times. Empty for the side-to-move marks, whose fields hold a picture.
std::vector<std::string> StatusFieldSamples(StatusField field, const Language &language);

// The width a field needs to show the text whole, its margin included; none for an empty text.
int StatusFieldNeed(const std::string &text, const StatusBarMeasures &measures);
// The width the field needs for its widest sample in the language; none without samples.
int StatusFieldWidestNeed(StatusField field, const Language &language,
                          const StatusBarMeasures &measures);

// The width of every field: its standard width, or more where its widest sample and the margin
// beside it need more. A field whose switch is off takes no room; the opening name takes what
// the others leave (-1).
std::array<int, STATUS_FIELD_COUNT> StatusFieldWidths(const Language &language,
                                                      const StatusBarTexts &texts,
                                                      const StatusBarMeasures &measures);

// The least width of the bar in which every field, the opening name's included, shows its widest
// sample whole.
int StatusBarLeastWidth(const Language &language, const StatusBarTexts &texts,
                        const StatusBarMeasures &measures);
