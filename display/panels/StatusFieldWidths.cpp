// How wide each field of the main window's status bar is.
#include "display/panels/StatusFieldWidths.h"

#include <algorithm>
#include <numeric>

#include "model/NamedOpenings.h"
#include "model/Vorna.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Room a field keeps beside its text for its borders and the gap before the text, at the standard
// resolution.
constexpr int FIELD_MARGIN = 8;
// Keeps texts off their field's border, as the bar shows them.
const std::string LEADING_BLANKS = "  ";

std::string Word(const Language &language, int slot) { return language.Text(slot).utf8_string(); }

// A score in the short form, of every kind, in the words of the language and in the engine's own
// English words (its score during a search), each alone and as a book move's. An incomplete
// search never comes from the book.
std::vector<std::string> ScoreSamples(const Language &language) {
  const std::string certainty = " @ 100%";
  std::vector<std::string> samples;
  const auto addWithBook = [&](std::vector<std::string> texts, const std::string &book) {
    for (const std::string &text : texts) {
      samples.push_back(text);
      samples.push_back(text + " (" + book + ")");
    }
  };
  std::vector<std::string> own = {"-64.00", "-64", "-64" + certainty, "???", "--"};
  for (const int slot : {TXT_EVAL_WIN, TXT_EVAL_DRAW, TXT_EVAL_LOSS}) {
    own.push_back(Word(language, slot));
    own.push_back(Word(language, slot) + certainty);
  }
  addWithBook(own, Word(language, TXT_BOOK));
  addWithBook({"incompl", "Win" + certainty, "Draw" + certainty, "Loss" + certainty}, "book");
  samples.push_back(Word(language, TXT_INCOMPLETE_SEARCH));
  return samples;
}

// The engine's variation: its longest, every move on the last row of a column, or passes.
std::vector<std::string> VariationSamples() {
  std::vector<std::string> samples;
  for (const std::string move : {"a8", "b8", "c8", "d8", "e8", "f8", "g8", "h8", "--"}) {
    std::string line = move;
    for (int i = 1; i < Vorna::SHOWN_VARIATION_MOVES; i++)
      line += " " + move;
    samples.push_back(line);
  }
  return samples;
}

// The largest counts in every unit of the language.
std::vector<std::string> CountSamples(const Language &language, const std::string &count,
                                      std::initializer_list<int> unitSlots) {
  std::vector<std::string> samples;
  for (const int slot : unitSlots)
    samples.push_back(count + " " + Word(language, slot));
  return samples;
}

std::vector<std::string> UnpaddedSamples(StatusField field, const Language &language) {
  switch (field) {
    case FIELD_OPENING_NAME: return SortedOpeningNames();
    case FIELD_PRINCIPAL_VARIATION: return VariationSamples();
    case FIELD_SCORE: return ScoreSamples(language);
    case FIELD_SEARCH_DEPTH: return {"60"};
    // The widest of each unit's formats: "%.1f", rounded up to a thousand at the largest unit's
    // end.
    case FIELD_NODES_SEARCHED:
      return CountSamples(language, "1000.0",
                          {TXT_UNIT_NODES, TXT_UNIT_KILONODES, TXT_UNIT_MEGANODES,
                           TXT_UNIT_GIGANODES, TXT_UNIT_TERANODES});
    case FIELD_SEARCH_SPEED:
      return CountSamples(language, "99999",
                          {TXT_UNIT_NODES_PER_SECOND, TXT_UNIT_KILONODES_PER_SECOND});
    // Remaining times below a hundred hours, far beyond the longest time limit.
    case FIELD_BLACK_TIME:
    case FIELD_WHITE_TIME: return {"99:59:59"};
    default: return {};
  }
}

}  // namespace

int StatusFieldNeed(const std::string &text, const StatusBarMeasures &measures) {
  return text.empty() ? 0 : measures.textWidth(text) + measures.pixels(FIELD_MARGIN);
}

int StatusFieldWidestNeed(StatusField field, const Language &language,
                          const StatusBarMeasures &measures) {
  int widest = 0;
  for (const std::string &sample : StatusFieldSamples(field, language))
    widest = std::max(widest, StatusFieldNeed(sample, measures));
  return widest;
}

std::vector<std::string> StatusFieldSamples(StatusField field, const Language &language) {
  std::vector<std::string> samples = UnpaddedSamples(field, language);
  for (std::string &sample : samples)
    sample.insert(0, LEADING_BLANKS);
  return samples;
}

std::array<int, STATUS_FIELD_COUNT> StatusFieldWidths(const Language &language,
                                                      const StatusBarTexts &texts,
                                                      const StatusBarMeasures &measures) {
  std::array<int, STATUS_FIELD_COUNT> widths{};
  for (int index = 0; index < STATUS_FIELD_COUNT; index++) {
    const auto field = static_cast<StatusField>(index);
    if (STATUS_FIELD_WIDTHS[field] < 0)
      widths[field] = -1;
    else if (texts.IsShown(field))
      widths[field] = std::max(measures.pixels(STATUS_FIELD_WIDTHS[field]),
                               StatusFieldWidestNeed(field, language, measures));
  }
  return widths;
}

int StatusBarLeastWidth(const Language &language, const StatusBarTexts &texts,
                        const StatusBarMeasures &measures) {
  const std::array<int, STATUS_FIELD_COUNT> widths = StatusFieldWidths(language, texts, measures);
  const int fixed = std::accumulate(widths.begin(), widths.end(), 0,
                                    [](int sum, int width) { return sum + std::max(width, 0); });
  return fixed + StatusFieldWidestNeed(FIELD_OPENING_NAME, language, measures);
}
