// Reading and writing the text of the settings file.
#include "SettingsText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "model/TextGameImport.h"
#include "window/commands/CommandId.h"

namespace {

constexpr int TEXT_LINE_COUNT = 5;
constexpr int LEARNING_MIN = 1;
constexpr int LEARNING_MAX = 60;
constexpr int LAST_YEAR_MAX = 9999;
// The time-limit dialog's longest allowance, 1000 minutes.
constexpr int TIME_LIMIT_MAX = 1000 * 60;
// Player and tournament numbers, and how many ranges of them a selection may hold.
constexpr int RANGE_INDEX_MAX = 100000;
constexpr int RANGE_COUNT_MAX = RANGE_INDEX_MAX + 1;
constexpr int PLAYER_FILTER_MAX = 3;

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

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The values after the text lines, each checked as it is read; a value that fails keeps its
// default and marks the file damaged.
class ValueReader {
 public:
  explicit ValueReader(std::string_view text_) : text(text_) {}

  bool damaged = false;

  // The next integer; nothing (and damage) when the values ended or the word is no integer.
  std::optional<int> Next() {
    const std::string_view word = Word();
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
      damaged = true;
      return std::nullopt;
    }
    return value;
  }
  void Read(int &field, int low, int high) {
    if (const std::optional<int> value = Next(); value && Check(*value >= low && *value <= high))
      field = *value;
  }
  void Read(int &field) {
    if (const std::optional<int> value = Next())
      field = *value;
  }
  void Read(bool &flag) {
    if (const std::optional<int> value = Next())
      flag = *value != 0;
  }
  bool Check(bool holds) {
    damaged = damaged || !holds;
    return holds;
  }
  bool AtEnd() {
    SkipSpace();
    return text.empty();
  }

 private:
  void SkipSpace() {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  }
  std::string_view Word() {
    SkipSpace();
    std::size_t length = 0;
    while (length < text.size() && !IsSpace(text[length])) length++;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
  }

  std::string_view text;
};

void ReadSortOrder(ValueReader &values, Settings &settings) {
  std::array<std::optional<int>, ThorData::sort_key_count> read;
  for (auto &key : read) key = values.Next();
  std::array<bool, ThorData::sort_key_count> used{};
  bool valid = true;
  for (const auto &key : read) {
    valid = valid && key && *key >= 0 && *key < ThorData::sort_key_count && !used[*key];
    if (valid)
      used[*key] = true;
  }
  if (values.Check(valid))
    std::transform(read.begin(), read.end(), settings.sortOrder.begin(), [](auto key) { return *key; });
}

void ReadYears(ValueReader &values, Settings &settings) {
  const std::optional<int> first = values.Next();
  const std::optional<int> last = values.Next();
  if (first && last &&
      values.Check(*first >= ThorData::default_first_year && *last >= *first && *last <= LAST_YEAR_MAX)) {
    settings.firstYear = *first;
    settings.lastYear = *last;
  }
}

// A count and that many pairs; false when the count cannot be read, since the values after it
// can then not be told apart. A bad pair leaves the whole selection at its default.
bool ReadRanges(ValueReader &values, SelectionRanges &ranges) {
  const std::optional<int> count = values.Next();
  if (!count || !values.Check(*count >= 0 && *count <= RANGE_COUNT_MAX))
    return false;
  SelectionRanges read;
  bool valid = true;
  for (int i = 0; i < *count; i++) {
    const std::optional<int> first = values.Next();
    const std::optional<int> last = values.Next();
    valid = valid && first && last && *first >= 0 && *first <= *last && *last <= RANGE_INDEX_MAX;
    if (valid)
      read.insert({*first, *last});
  }
  if (values.Check(valid))
    ranges = std::move(read);
  return true;
}

void ReadOptions(ValueReader &values, Settings &s) {
  values.Read(s.searchDepthId, ID_DEPTH_FIRST, ID_DEPTH_LAST);
  values.Read(s.bookRandomnessId, ID_BOOK_RANDOM_FIRST, ID_BOOK_RANDOM_LAST);
  values.Read(s.midgameRandomnessId, ID_MIDGAME_FIRST, ID_MIDGAME_LAST);
  values.Read(s.positionTableId, ID_HASH_FIRST, ID_HASH_LAST);
  values.Read(s.timeId, ID_TIME_NONE, ID_TIME_USER);
  values.Read(s.computerFunctionId, ID_FUNCTION_RANDOM, ID_FUNCTION_INACTIVE);
  for (int *parameter : {&s.deviationLevel, &s.exactCorrection, &s.wldCorrection})
    values.Read(*parameter, LEARNING_MIN, LEARNING_MAX);
  for (bool *flag : {&s.viewMoves, &s.viewScores, &s.markLastMove, &s.showPrincipalVariation,
                     &s.showStatistics, &s.showMoveCount, &s.evaluationsOnBoard, &s.analysisWindow,
                     &s.scoreGraphWindow, &s.automaticForcedMoves, &s.pause})
    values.Read(*flag);
  values.Read(s.languageId, ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST);
  values.Read(s.animationId, ID_ANIMATION_NONE, ID_ANIMATION_SLOW);
  for (bool *flag : {&s.useBook, &s.humanOpenings, &s.thorMatchOpenings, &s.specifyOpening, &s.spyOnReplay,
                     &s.bookOnlyInPractice, &s.displayFrequencies, &s.displayWinRates, &s.humanHumanGames,
                     &s.humanProgramGames, &s.programProgramGames})
    values.Read(*flag);
  values.Read(s.listFirstId, ID_LIST_FIRST_100, ID_LIST_FIRST_1000);
  values.Read(s.playerFilter, 0, PLAYER_FILTER_MAX);
}

void ReadValues(ValueReader &values, Settings &s) {
  for (int *coordinate : {&s.geometry.x, &s.geometry.y, &s.geometry.width, &s.geometry.height})
    values.Read(*coordinate);
  ReadOptions(values, s);
  ReadSortOrder(values, s);
  ReadYears(values, s);
  values.Read(s.blackTimeLimit, 0, TIME_LIMIT_MAX);
  values.Read(s.whiteTimeLimit, 0, TIME_LIMIT_MAX);
  // Any depth: the level is brought within the engine's depths when it is applied.
  for (int *depth : {&s.userMidgameDepth, &s.userExactDepth, &s.userWldDepth}) values.Read(*depth);
  if (ReadRanges(values, s.playerRanges) && ReadRanges(values, s.tournamentRanges))
    values.Check(values.AtEnd());
}

// A text line as written: one that holds a line end would shift every later line.
std::string_view Writable(const std::string &line) {
  return line.find_first_of("\r\n") == std::string::npos ? std::string_view(line) : std::string_view();
}

void AppendRanges(std::string &text, const SelectionRanges &ranges) {
  text += std::to_string(ranges.size()) + "\n";
  for (const auto &[first, last] : ranges) text += std::to_string(first) + " " + std::to_string(last) + "\n";
}

}  // namespace

bool ValidOpeningMoves(std::string_view moves) {
  ImportedGame replayed;
  CellBoard start;
  int side = 0;
  SetupImportStartPosition(start, side);
  return moves.size() % 2 == 0 && sequence_corrupt(moves, start, side, replayed) == 0;
}

SettingsReading ParseSettings(std::string_view text, const SettingsContext &context) {
  SettingsReading reading{DefaultSettings(context), false};
  Settings &s = reading.settings;
  LineReader lines(text);
  std::string *textLines[TEXT_LINE_COUNT] = {&s.forcedOpening, &s.gameDirectory, &s.exportDirectory,
                                             &s.importDirectory, &s.databaseDirectory};
  for (std::string *field : textLines) {
    const std::optional<std::string_view> line = lines.Next();
    if (line)
      *field = *line;
    reading.damaged = reading.damaged || !line;
  }
  if (!ValidOpeningMoves(s.forcedOpening)) {
    s.forcedOpening.clear();
    reading.damaged = true;
  }
  ValueReader values(lines.Rest());
  ReadValues(values, s);
  s.geometry = KeptOnScreen(s.geometry, context.screens);
  reading.damaged = reading.damaged || values.damaged;
  return reading;
}

std::string FormatSettings(const Settings &s) {
  std::string text;
  for (const std::string *line : {&s.forcedOpening, &s.gameDirectory, &s.exportDirectory, &s.importDirectory,
                                  &s.databaseDirectory})
    text.append(Writable(*line)).append("\n");
  const auto line = [&text](int value) { text += std::to_string(value) + "\n"; };
  for (int value : {s.geometry.x, s.geometry.y, s.geometry.width, s.geometry.height, s.searchDepthId,
                    s.bookRandomnessId, s.midgameRandomnessId, s.positionTableId, s.timeId,
                    s.computerFunctionId, s.deviationLevel, s.exactCorrection, s.wldCorrection})
    line(value);
  for (bool flag : {s.viewMoves, s.viewScores, s.markLastMove, s.showPrincipalVariation, s.showStatistics,
                    s.showMoveCount, s.evaluationsOnBoard, s.analysisWindow, s.scoreGraphWindow,
                    s.automaticForcedMoves, s.pause})
    line(flag ? 1 : 0);
  line(s.languageId);
  line(s.animationId);
  for (bool flag : {s.useBook, s.humanOpenings, s.thorMatchOpenings, s.specifyOpening, s.spyOnReplay,
                    s.bookOnlyInPractice, s.displayFrequencies, s.displayWinRates, s.humanHumanGames,
                    s.humanProgramGames, s.programProgramGames})
    line(flag ? 1 : 0);
  line(s.listFirstId);
  line(s.playerFilter);
  for (std::size_t i = 0; i < s.sortOrder.size(); i++)
    text += std::to_string(s.sortOrder[i]) + (i + 1 < s.sortOrder.size() ? " " : "\n");
  text += std::to_string(s.firstYear) + " " + std::to_string(s.lastYear) + "\n";
  for (int value : {s.blackTimeLimit, s.whiteTimeLimit, s.userMidgameDepth, s.userExactDepth, s.userWldDepth})
    line(value);
  AppendRanges(text, s.playerRanges);
  AppendRanges(text, s.tournamentRanges);
  return text;
}
