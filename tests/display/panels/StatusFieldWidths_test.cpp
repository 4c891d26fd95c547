// The status bar's field widths: every text a field shows, in every language, fits the width its
// samples give it; switched-off fields give their room to the opening name.
#include "display/panels/StatusFieldWidths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "engine/eval_info.h"
#include "engine/eval_text.h"
#include "model/ComputerStats.h"
#include "model/NamedOpenings.h"
#include "model/OthelloClock.h"
#include "model/OthelloMove.h"
#include "model/Vorna.h"
#include "support/InterfaceLanguages.h"
#include "texts/TextSlot.h"

namespace {

// Widths in a monospaced font, seven pixels a character, on a screen of the standard resolution.
StatusBarMeasures Monospaced() {
  return {[](const std::string &text) { return static_cast<int>(wxString::FromUTF8(text).length()) * 7; },
          [](int width) { return width; }};
}

std::string Word(const Language &language, int slot) { return language.Text(slot).utf8_string(); }

// One second of processor time between the start of a search and its statistics: the speed is
// the node count per second.
std::clock_t ticks = 0;
std::clock_t NextSecond() { return ticks += CLOCKS_PER_SEC; }
std::time_t NoTime() { return 0; }

// The nodes and speed texts of the statistics of so many nodes searched in one second.
std::array<std::string, 2> StatisticsTexts(const Language &language, double nodes) {
  ComputerStats::SetTimeSources({NextSecond, NoTime});
  ComputerStats stats(&language);
  stats.StartMove();
  stats.UpdateStatistics(60, nodes);
  char depth[ComputerStats::TEXT_SIZE], count[ComputerStats::TEXT_SIZE], speed[ComputerStats::TEXT_SIZE];
  stats.GetFormatedStatistics(depth, count, speed);
  ComputerStats::SetTimeSources({nullptr, nullptr});
  return {count, speed};
}

double now = 0;
double Now() { return now; }

// Black's remaining time on a clock of the longest time limit, a thousand minutes, with the
// extension of an overrun.
std::string LongestRemainingTime() {
  OthelloClock::SetTimeSource(Now);
  OthelloClock clock;
  clock.ResetClock(1000 * 60 + OthelloClock::EXTENSION, 1000 * 60);
  char text[OthelloClock::TIME_TEXT_SIZE];
  clock.GetRemainingBlackTime(text);
  OthelloClock::SetTimeSource(nullptr);
  return text;
}

// The texts the program writes into each field, at their longest, in the language, as the status
// bar receives them: the score in the language's words and in the engine's, the statistics of the
// largest searches, the engine's longest variation, the longest remaining time, every opening.
std::vector<std::string> RealTexts(StatusField field, const Language &language) {
  const std::string certain = " @ 100%";
  switch (field) {
    case FIELD_OPENING_NAME: return SortedOpeningNames();
    case FIELD_PRINCIPAL_VARIATION: {
      std::vector<std::string> lines;
      for (const int square : {18, 88, 27, 77}) {
        const std::vector<int> moves(Vorna::SHOWN_VARIATION_MOVES + 3, square);
        lines.push_back(Vorna::VariationText(moves.data(), static_cast<int>(moves.size()), false));
      }
      return lines;
    }
    case FIELD_SCORE: {
      std::vector<std::string> scores = {Word(language, TXT_INCOMPLETE_SEARCH)};
      for (const int slot : {TXT_EVAL_WIN, TXT_EVAL_DRAW, TXT_EVAL_LOSS})
        scores.push_back(Word(language, slot) + certain + " (" + Word(language, TXT_BOOK) + ")");
      for (const int kind : {EVAL_MIDGAME, EVAL_EXACT, EVAL_SELECTIVE, EVAL_INCOMPLETE})
        for (const int result : {RESULT_WIN, RESULT_DRAW, RESULT_LOSS, RESULT_UNKNOWN})
          for (const int book : {0, 1})
            scores.push_back(produce_eval_text(create_eval_info(kind, result, -64 * 128, 1.0, 60, book), 1));
      return scores;
    }
    case FIELD_SEARCH_DEPTH: return {"60"};
    case FIELD_NODES_SEARCHED:
    case FIELD_SEARCH_SPEED: {
      std::vector<std::string> texts;
      for (double nodes = 999; nodes < 1e15; nodes = nodes * 10 + 9) {
        const std::array<std::string, 2> statistics = StatisticsTexts(language, nodes);
        // Speeds beyond a hundred million nodes a second are out of any machine's reach.
        if (field == FIELD_NODES_SEARCHED || nodes < 1e8)
          texts.push_back(statistics[field == FIELD_NODES_SEARCHED ? 0 : 1]);
      }
      return texts;
    }
    case FIELD_BLACK_TIME:
    case FIELD_WHITE_TIME: return {LongestRemainingTime()};
    default: return {};
  }
}

TEST(StatusFieldWidths, EveryFieldHoldsItsLongestTextsInEveryLanguage) {
  // Every switch on.
  StatusBarTexts texts;
  texts.ShowPrincipalVariation(true);
  texts.ShowStatistics(true);
  const StatusBarMeasures measures = Monospaced();
  for (const auto &language : InterfaceLanguages()) {
    const std::string name = Word(*language, TXT_SUBMENU_LANGUAGE);
    const std::array<int, STATUS_FIELD_COUNT> widths = StatusFieldWidths(*language, texts, measures);
    const int least = StatusBarLeastWidth(*language, texts, measures);
    const int others = std::accumulate(widths.begin() + 1, widths.end(), 0);
    for (int index = 0; index < STATUS_FIELD_COUNT; index++) {
      const auto field = static_cast<StatusField>(index);
      // The opening name takes what is left: in a bar of the least width, that.
      const int width = field == FIELD_OPENING_NAME ? least - others : widths[field];
      EXPECT_GE(width, STATUS_FIELD_WIDTHS[field]) << name << " field " << field;
      for (const std::string &text : RealTexts(field, *language))
        EXPECT_LE(StatusFieldNeed("  " + text, measures), width) << name << " field " << field << ": " << text;
    }
  }
}

TEST(StatusFieldWidths, EveryScoreOfAMoveFitsTheScoreField) {
  // The scores the game's moves show, in the words of the current language, English here.
  const English english;
  const StatusBarMeasures measures = Monospaced();
  const int width = StatusFieldWidths(english, StatusBarTexts(), measures)[FIELD_SCORE];
  for (int kind = MoveEvaluationType::MIDGAME; kind <= MoveEvaluationType::UNSET; kind++)
    for (int result = MoveEvaluationType::WIN; result <= MoveEvaluationType::UNDETERMINED; result++)
      for (const bool book : {false, true}) {
        if (kind == MoveEvaluationType::INCOMPLETE && book)
          continue;
        MoveEvaluationType evaluation;
        evaluation.type = kind;
        evaluation.result = result;
        evaluation.score = -64 * 128;
        evaluation.probability = 1.0;
        evaluation.book = book;
        const OthelloMove move(SquareType(1, 1), BLACK_COLOR, evaluation, "", "", 60, 0);
        const std::string text = "  " + move.GetShortScoreString(false, false);
        EXPECT_LE(StatusFieldNeed(text, measures), width) << text;
      }
}

TEST(StatusFieldWidths, SwitchedOffFieldsGiveTheirRoomToTheOpeningName) {
  const English english;
  const StatusBarMeasures measures = Monospaced();
  StatusBarTexts texts;
  std::array<int, STATUS_FIELD_COUNT> widths = StatusFieldWidths(english, texts, measures);
  // At first only the score among the switched fields.
  EXPECT_EQ(widths[FIELD_OPENING_NAME], -1);
  for (const StatusField off :
       {FIELD_PRINCIPAL_VARIATION, FIELD_SEARCH_DEPTH, FIELD_NODES_SEARCHED, FIELD_SEARCH_SPEED})
    EXPECT_EQ(widths[off], 0) << off;
  for (const StatusField on :
       {FIELD_SCORE, FIELD_BLACK_TO_MOVE, FIELD_WHITE_TO_MOVE, FIELD_BLACK_TIME, FIELD_WHITE_TIME})
    EXPECT_GE(widths[on], STATUS_FIELD_WIDTHS[on]) << on;
  // The marks hold pictures: their standard width.
  EXPECT_EQ(widths[FIELD_BLACK_TO_MOVE], STATUS_FIELD_WIDTHS[FIELD_BLACK_TO_MOVE]);

  const int fewer = StatusBarLeastWidth(english, texts, measures);
  texts.ShowScore(false);
  EXPECT_EQ(StatusFieldWidths(english, texts, measures)[FIELD_SCORE], 0);
  EXPECT_EQ(StatusBarLeastWidth(english, texts, measures), fewer - widths[FIELD_SCORE]);
  texts.ShowScore(true);
  texts.ShowStatistics(true);
  widths = StatusFieldWidths(english, texts, measures);
  EXPECT_EQ(StatusBarLeastWidth(english, texts, measures),
            fewer + widths[FIELD_SEARCH_DEPTH] + widths[FIELD_NODES_SEARCHED] + widths[FIELD_SEARCH_SPEED]);
}

}  // namespace
