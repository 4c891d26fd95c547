// What each option command's choice means: levels, time limits, randomness, table sizes,
// animation speeds, the computer's role and the interface language.
#pragma once

#include <optional>

#include "model/PlayerType.h"

// Depths passed to the controller: midgame, exact score, win/loss/draw.
struct SearchLevel {
  int midgame;
  int exact;
  int wld;
  bool operator==(const SearchLevel &) const = default;
};

// What the information panel shows of a level.
struct LevelInfo {
  int midgame;
  int exact;
  int wld;
  bool timed;
  bool operator==(const LevelInfo &) const = default;
};

struct DepthChoice {
  SearchLevel level;
  LevelInfo info;
};

// The deepest search the engine takes; a stored user-defined level is brought within 1 to this.
constexpr int MAX_USER_DEPTH = 60;

// The level of a search depth id (43-58); id 55 gives the user-defined level, clamped to the
// engine's depths. Nothing for other ids.
std::optional<DepthChoice> DepthChoiceOf(int id, SearchLevel userDefined);
SearchLevel ClampedUserLevel(SearchLevel level);

// Black's and white's allowances in seconds.
struct TimeLimits {
  int black;
  int white;
  bool operator==(const TimeLimits &) const = default;
};
// The limits of a time id (59-63); id 63 gives the user's limits. Nothing for other ids.
std::optional<TimeLimits> TimeLimitsOf(int id, TimeLimits user);
// "No time limit" is refused while the level depends on the time.
bool TimeChoiceRefused(int timeId, int depthId);

// The controller's values for a book randomness (68-72), midgame randomness (74-78) or position
// table (79-88) id; nothing for other ids.
std::optional<int> BookRandomnessOf(int id);
std::optional<int> MidgameRandomnessOf(int id);
std::optional<int> HashBitsOf(int id);

// The computer's role of a function id (37-41).
std::optional<ComputerFunction> ComputerFunctionOf(int id);

// Milliseconds of a flip animation step for an animation id (111-113).
std::optional<int> AnimationMillisecondsOf(int id);

// The interface languages in the Language menu's order, English first.
enum class InterfaceLanguage {
  English,
  French,
  Japanese,
  Italian,
  Swedish,
  Finnish,
  Portuguese,
  Spanish
};
constexpr int LANGUAGE_COUNT = 8;
std::optional<InterfaceLanguage> LanguageOf(int id);
