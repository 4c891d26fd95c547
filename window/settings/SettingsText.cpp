// Reading and writing the text of the settings file.
#include "SettingsText.h"

#include <charconv>
#include <limits>
#include <optional>

#include "window/commands/CommandId.h"

namespace {

constexpr int ANY_LOW = std::numeric_limits<int>::min();
constexpr int ANY_HIGH = std::numeric_limits<int>::max();
constexpr int LEARNING_MIN = 1;
constexpr int LEARNING_MAX = 60;
constexpr int LAST_YEAR_MAX = 9999;
// The time-limit dialog's longest allowance, 1000 minutes.
constexpr int TIME_LIMIT_MAX = 1000 * 60;
// Player and tournament numbers, and how many ranges of them a selection may hold.
constexpr int RANGE_INDEX_MAX = 100000;
constexpr int RANGE_COUNT_MAX = RANGE_INDEX_MAX + 1;
constexpr int PLAYER_FILTER_MAX = 3;

// The text lines, in the file's order; S is Settings or const Settings.
template <typename S>
auto TextLines(S &s) {
  return std::array{&s.forcedOpening, &s.gameDirectory, &s.exportDirectory, &s.importDirectory,
                    &s.databaseDirectory};
}

// The values after the text lines, in the file's order, each with its check: the reader and the
// writer walk the same description.
template <typename S, typename Visitor>
void VisitValues(S &s, Visitor &visit) {
  for (auto *coordinate : {&s.geometry.x, &s.geometry.y, &s.geometry.width, &s.geometry.height})
    visit.Number(*coordinate, ANY_LOW, ANY_HIGH);
  visit.Number(s.searchDepthId, ID_DEPTH_FIRST, ID_DEPTH_LAST);
  visit.Number(s.bookRandomnessId, ID_BOOK_RANDOM_FIRST, ID_BOOK_RANDOM_LAST);
  visit.Number(s.midgameRandomnessId, ID_MIDGAME_FIRST, ID_MIDGAME_LAST);
  visit.Number(s.positionTableId, ID_HASH_FIRST, ID_HASH_LAST);
  visit.Number(s.timeId, ID_TIME_NONE, ID_TIME_USER);
  visit.Number(s.computerFunctionId, ID_FUNCTION_RANDOM, ID_FUNCTION_INACTIVE);
  for (auto *parameter : {&s.deviationLevel, &s.exactCorrection, &s.wldCorrection})
    visit.Number(*parameter, LEARNING_MIN, LEARNING_MAX);
  for (auto *flag : {&s.viewMoves, &s.viewScores, &s.markLastMove, &s.showPrincipalVariation,
                     &s.showStatistics, &s.showMoveCount, &s.evaluationsOnBoard, &s.analysisWindow,
                     &s.scoreGraphWindow, &s.automaticForcedMoves, &s.pause})
    visit.Flag(*flag);
  visit.Number(s.languageId, ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST);
  visit.Number(s.animationId, ID_ANIMATION_NONE, ID_ANIMATION_SLOW);
  for (auto *flag :
       {&s.useBook, &s.humanOpenings, &s.thorMatchOpenings, &s.specifyOpening, &s.spyOnReplay,
        &s.bookOnlyInPractice, &s.displayFrequencies, &s.displayWinRates, &s.humanHumanGames,
        &s.humanProgramGames, &s.programProgramGames})
    visit.Flag(*flag);
  visit.Number(s.listFirstId, ID_LIST_FIRST_100, ID_LIST_FIRST_1000);
  visit.Number(s.playerFilter, 0, PLAYER_FILTER_MAX);
  visit.SortOrder(s.sortOrder);
  visit.Years(s.firstYear, s.lastYear);
  visit.Number(s.blackTimeLimit, 0, TIME_LIMIT_MAX);
  visit.Number(s.whiteTimeLimit, 0, TIME_LIMIT_MAX);
  // Any depth: the level is brought within the engine's depths when it is applied.
  for (auto *depth : {&s.userMidgameDepth, &s.userExactDepth, &s.userWldDepth})
    visit.Number(*depth, ANY_LOW, ANY_HIGH);
  visit.Selections(s.playerRanges, s.tournamentRanges);
}

// The text lines: each whole, without its line end.
class LineReader {
 public:
  explicit LineReader(std::string_view text_) : text(text_) {}
  std::optional<std::string_view> Next() {
    if (text.empty())
      return std::nullopt;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    return line;
  }
  std::string_view Rest() const { return text; }

 private:
  std::string_view text;
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the values after the text lines, in the file's order. The first item missing or not an
// integer ends the reading; a value read that fails its check marks the file damaged, and the
// reading goes on. The ranges are added to the sets given as they are read.
class ValueReader {
 public:
  explicit ValueReader(std::string_view text_) : text(text_) {}

  bool Damaged() const { return ended || !checksHold; }

  void Number(int &field, int low, int high) {
    if (const std::optional<int> value = Next()) {
      field = *value;
      Check(*value >= low && *value <= high);
    }
  }
  // Any integer: non-zero is on.
  void Flag(bool &flag) {
    if (const std::optional<int> value = Next())
      flag = *value != 0;
  }
  // Seven keys, each one the database model knows.
  void SortOrder(std::array<int, ThorData::sort_key_count> &order) {
    for (int &key : order)
      if (const std::optional<int> value = Next())
        key = *value;
    if (!ended)
      Check(ThorData::ValidSortOrder(order.data()));
  }
  void Years(int &first, int &last) {
    Number(first, ThorData::default_first_year, ANY_HIGH);
    Number(last, first, LAST_YEAR_MAX);
  }
  // The player ranges, then the tournament ranges; whatever follows them is not read.
  void Selections(SelectionRanges &players, SelectionRanges &tournaments) {
    Ranges(players);
    Ranges(tournaments);
  }

 private:
  // The next integer; nothing once an item was missing or no integer, which ends the reading.
  std::optional<int> Next() {
    if (ended)
      return std::nullopt;
    std::string_view word = Word();
    // A plus sign before the digits, which a "%d" reading takes too.
    if (word.size() > 1 && word.front() == '+' && IsDigit(word[1]))
      word.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    ended = word.empty() || error != std::errc() || end != word.data() + word.size();
    return ended ? std::nullopt : std::optional<int>(value);
  }
  // The next integer within the limits; one beyond them ends the reading as if it were missing,
  // since the values after it can then not be told apart.
  std::optional<int> Within(int low, int high) {
    const std::optional<int> value = Next();
    if (value && (*value < low || *value > high))
      ended = true;
    return ended ? std::nullopt : value;
  }
  void Check(bool holds) { checksHold = checksHold && holds; }
  // A count and that many pairs of a first and a last index; a count below 1 has no pairs. A range
  // is kept as it stands: the model clips it to the list it is applied to, and one that ends
  // before it starts selects nothing.
  void Ranges(SelectionRanges &ranges) {
    const std::optional<int> count = Within(ANY_LOW, RANGE_COUNT_MAX);
    for (int i = 0; count && i < *count; i++) {
      const std::optional<int> first = Within(ANY_LOW, RANGE_INDEX_MAX);
      const std::optional<int> last = Within(ANY_LOW, RANGE_INDEX_MAX);
      if (!first || !last)
        return;
      ranges.insert({*first, *last});
    }
  }
  void SkipSpace() {
    while (!text.empty() && IsSpace(text.front()))
      text.remove_prefix(1);
  }
  std::string_view Word() {
    SkipSpace();
    std::size_t length = 0;
    while (length < text.size() && !IsSpace(text[length]))
      length++;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
  }

  std::string_view text;
  bool ended = false;
  bool checksHold = true;
};

// Writes the values after the text lines: one a line, flags as 0 or 1, the several values of a
// line separated by one blank.
class ValueWriter {
 public:
  std::string text;

  void Number(int value, int, int) { Line(std::array{value}); }
  void Flag(bool flag) { Line(std::array{flag ? 1 : 0}); }
  void SortOrder(const std::array<int, ThorData::sort_key_count> &order) { Line(order); }
  void Years(int first, int last) { Line(std::array{first, last}); }
  void Selections(const SelectionRanges &players, const SelectionRanges &tournaments) {
    for (const SelectionRanges *ranges : {&players, &tournaments}) {
      Line(std::array{static_cast<int>(ranges->size())});
      for (const auto &[first, last] : *ranges)
        Line(std::array{first, last});
    }
  }

 private:
  template <typename Values>
  void Line(const Values &values) {
    std::string line;
    for (int value : values) {
      if (!line.empty())
        line += ' ';
      line += std::to_string(value);
    }
    text += line + "\n";
  }
};

// A text line as written: one that holds a line end would shift every later line.
std::string_view Writable(const std::string &line) {
  return line.find_first_of("\r\n") == std::string::npos ? std::string_view(line)
                                                         : std::string_view();
}

}  // namespace

SettingsReading ParseSettings(std::string_view text, const SettingsContext &context) {
  const Settings defaults = DefaultSettings(context);
  Settings read = defaults;
  read.playerRanges.clear();
  read.tournamentRanges.clear();
  LineReader lines(text);
  bool linesRead = true;
  for (std::string *field : TextLines(read)) {
    const std::optional<std::string_view> line = lines.Next();
    linesRead = linesRead && line;
    if (line)
      *field = *line;
  }
  ValueReader values(lines.Rest());
  VisitValues(read, values);
  if (linesRead && !values.Damaged()) {
    read.geometry = KeptOnScreen(read.geometry, context.screens);
    return {read, false};
  }
  // Every value takes its default; the ranges read before the damage stay beside the default one.
  SettingsReading damaged{defaults, true};
  damaged.settings.playerRanges.merge(read.playerRanges);
  damaged.settings.tournamentRanges.merge(read.tournamentRanges);
  return damaged;
}

std::string FormatSettings(const Settings &s) {
  ValueWriter values;
  for (const std::string *line : TextLines(s))
    values.text.append(Writable(*line)).append("\n");
  VisitValues(s, values);
  return values.text;
}
