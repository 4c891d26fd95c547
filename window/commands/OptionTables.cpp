// The option tables.
#include "OptionTables.h"

#include <algorithm>
#include <array>

#include "CommandId.h"

namespace {

// Levels of ids 43 to 58; the entry of the user-defined level (55) is replaced by the user's.
constexpr std::array<DepthChoice, 16> DEPTH_CHOICES = {{
    {{1, 1, 0}, {1, 0, 0, false}},
    {{2, 2, 0}, {2, 0, 0, false}},
    {{3, 3, 0}, {3, 0, 0, false}},
    {{4, 4, 0}, {4, 0, 0, false}},
    {{4, 12, 0}, {4, 12, 0, false}},
    {{6, 6, 0}, {6, 0, 0, false}},
    {{6, 14, 16}, {6, 14, 16, false}},
    {{8, 16, 18}, {8, 16, 18, false}},
    {{12, 18, 20}, {12, 18, 20, false}},
    {{16, 20, 22}, {16, 20, 22, false}},
    {{20, 22, 24}, {20, 22, 24, false}},
    {{24, 26, 28}, {24, 26, 28, false}},
    {{0, 0, 0}, {0, 0, 0, false}},
    {{64, 64, 64}, {64, 64, 64, true}},
    {{8, 0, 60}, {0, 0, 60, false}},
    {{8, 60, 60}, {0, 60, 0, false}},
}};

// Seconds per side of ids 59 to 62.
constexpr std::array<int, 4> TIME_LIMITS = {0, 300, 900, 1800};

// Read by offset from the first id of each group: book 68 to 72, midgame 74 to 78, animation 111
// to 113. For example, BookRandomnessOf(70) reads index 2, 512.
constexpr std::array<int, 5> BOOK_RANDOMNESS = {0, 192, 512, 768, 1280};
constexpr std::array<int, 5> MIDGAME_RANDOMNESS = {0, 128, 320, 768, 2048};
constexpr int SMALLEST_HASH_BITS = 15;  // 0.5 MB
constexpr std::array<int, 3> ANIMATION_MILLISECONDS = {0, 15, 30};

// The value for id in a table that starts at first, if the id is in it.
template <typename Value, std::size_t N>
std::optional<Value> Lookup(const std::array<Value, N> &table, int first, int id) {
  // Only ids first to first + N - 1 are in the table; any other id gives an empty result.
  if (id < first || id >= first + static_cast<int>(N))
    return std::nullopt;
  return table[static_cast<std::size_t>(id - first)];
}

// For example, 0 gives 1, and anything above MAX_USER_DEPTH gives MAX_USER_DEPTH.
int ClampDepth(int depth) { return std::clamp(depth, 1, MAX_USER_DEPTH); }

}  // namespace

SearchLevel ClampedUserLevel(SearchLevel level) {
  return {ClampDepth(level.midgame), ClampDepth(level.exact), ClampDepth(level.wld)};
}

std::optional<DepthChoice> DepthChoiceOf(int id, SearchLevel userDefined) {
  // Handled before the look-up, so the table entry at index 12 (55 - 43) is never returned. The
  // user's level is clamped and copied into both halves, with false as the last field.
  if (id == ID_DEPTH_USER_DEFINED) {
    const SearchLevel level = ClampedUserLevel(userDefined);
    return DepthChoice{level, {level.midgame, level.exact, level.wld, false}};
  }
  return Lookup(DEPTH_CHOICES, ID_DEPTH_FIRST, id);
}

std::optional<TimeLimits> TimeLimitsOf(int id, TimeLimits user) {
  // 63 lies one past the seconds table (59 to 62), and it returns the user's limits unchanged.
  if (id == ID_TIME_USER)
    return user;
  const std::optional<int> seconds = Lookup(TIME_LIMITS, ID_TIME_NONE, id);
  if (!seconds)
    return std::nullopt;
  // Both sides get the same time: ID_TIME_STANDARD 61 gives 900 and 900.
  return TimeLimits{*seconds, *seconds};
}

bool TimeChoiceRefused(int timeId, int depthId) {
  // No time limit together with a time-dependent depth is the only refused pair.
  return timeId == ID_TIME_NONE && depthId == ID_DEPTH_TIME_DEPENDENT;
}

std::optional<int> BookRandomnessOf(int id) {
  return Lookup(BOOK_RANDOMNESS, ID_BOOK_RANDOM_FIRST, id);
}

std::optional<int> MidgameRandomnessOf(int id) {
  return Lookup(MIDGAME_RANDOMNESS, ID_MIDGAME_FIRST, id);
}

std::optional<int> HashBitsOf(int id) {
  if (id < ID_HASH_FIRST || id > ID_HASH_LAST)
    return std::nullopt;
  // One more bit per id: 79 gives 15 and 88 gives 24.
  return SMALLEST_HASH_BITS + (id - ID_HASH_FIRST);
}

std::optional<ComputerFunction> ComputerFunctionOf(int id) {
  if (id < ID_FUNCTION_RANDOM || id > ID_FUNCTION_INACTIVE)
    return std::nullopt;
  // Assumes the ComputerFunction values run in menu order from RANDOM_COLOR_FUNCTION; 40 gives
  // RANDOM_COLOR_FUNCTION + 3.
  return static_cast<ComputerFunction>(RANDOM_COLOR_FUNCTION + (id - ID_FUNCTION_RANDOM));
}

std::optional<int> AnimationMillisecondsOf(int id) {
  return Lookup(ANIMATION_MILLISECONDS, ID_ANIMATION_NONE, id);
}

std::optional<InterfaceLanguage> LanguageOf(int id) {
  if (id < ID_LANGUAGE_FIRST || id > ID_LANGUAGE_LAST)
    return std::nullopt;
  // 103 gives 0 and 110 gives 7, so the InterfaceLanguage values must follow the order of the
  // Language menu.
  return static_cast<InterfaceLanguage>(id - ID_LANGUAGE_FIRST);
}
