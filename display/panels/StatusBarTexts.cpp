// What each field of the main window's status bar shows.
#include "display/panels/StatusBarTexts.h"

#include "model/BoundedText.h"
#include "model/OthelloClock.h"

namespace {

// Keeps texts off their field's border.
const std::string LEADING_BLANKS = "  ";

}  // namespace

// The string is filled with CAPACITY zero bytes to serve as the buffer for CopyBoundedText.
// texts.at and CAPACITY.at throw std::out_of_range for the side-to-move and time fields, which
// have no entry here.
void StatusBarTexts::SetText(StatusField field, const char *text) {
  const std::string padded = LEADING_BLANKS + (text ? text : "");
  std::string &kept = texts.at(field);
  kept.assign(CAPACITY.at(field), '\0');
  CopyBoundedText(kept.data(), CAPACITY.at(field), padded.c_str());
  // Cuts the string at the first zero the copy left, dropping the unused rest of the buffer.
  kept.resize(kept.find('\0'));
}

std::string StatusBarTexts::FieldText(StatusField field) const {
  // A field whose switch is off keeps its text, so turning the switch back on shows the last text
  // set.
  return IsShown(field) ? texts.at(field) : std::string();
}

bool StatusBarTexts::IsShown(StatusField field) const {
  switch (field) {
    case FIELD_PRINCIPAL_VARIATION: return showPrincipalVariation;
    case FIELD_SCORE: return showScore;
    case FIELD_SEARCH_DEPTH:
    case FIELD_NODES_SEARCHED:
    case FIELD_SEARCH_SPEED: return showStatistics;
    default: return true;
  }
}

std::array<std::string, 2> ClockFieldTexts(OthelloClock *clock) {
  char black[OthelloClock::TIME_TEXT_SIZE] = "";
  char white[OthelloClock::TIME_TEXT_SIZE] = "";
  // Without a clock both buffers stay empty, so each text is just the two blanks.
  if (clock) {
    clock->GetRemainingBlackTime(black);
    clock->GetRemainingWhiteTime(white);
  }
  return {LEADING_BLANKS + black, LEADING_BLANKS + white};
}
