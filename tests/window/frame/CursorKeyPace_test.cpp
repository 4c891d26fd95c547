// The pace of the keyboard cursor: quick taps each move it, a held key's repeats at most once per
// step time, and nothing moves it once the key is up.
#include "window/frame/CursorKeyPace.h"

#include <gtest/gtest.h>

#include <vector>

#include <wx/defs.h>

namespace {

using std::chrono::milliseconds;

enum class Key { DOWN, UP, FOCUS_LOST };

struct KeyEvent {
  long at;  // milliseconds
  Key what;
  int code;
  bool steps;  // for a key going down: whether the cursor steps
};

struct Scenario {
  const char *name;
  std::vector<KeyEvent> events;
};

// A held key as the window system sends it: down at the start, again every 30 ms after a first
// delay of 100 ms, up at the end; the cursor steps at most once per 100 ms.
std::vector<KeyEvent> Held(int code, long from, long until, std::vector<long> stepsAt) {
  std::vector<KeyEvent> events = {{from, Key::DOWN, code, true}};
  for (long at = from + 100; at < until; at += 30) {
    bool steps = false;
    for (long step : stepsAt)
      steps = steps || step == at;
    events.push_back({at, Key::DOWN, code, steps});
  }
  events.push_back({until, Key::UP, code, false});
  return events;
}

TEST(CursorKeyPace, TapsEachStepAndAHeldKeyStepsOncePerStepTime) {
  const std::vector<Scenario> scenarios = {
      {"two taps 20 ms apart",
       {{0, Key::DOWN, WXK_RIGHT, true},
        {5, Key::UP, WXK_RIGHT, false},
        {20, Key::DOWN, WXK_RIGHT, true},
        {25, Key::UP, WXK_RIGHT, false}}},
      {"taps of two keys",
       {{0, Key::DOWN, WXK_RIGHT, true},
        {5, Key::UP, WXK_RIGHT, false},
        {10, Key::DOWN, WXK_LEFT, true},
        {15, Key::UP, WXK_LEFT, false}}},
      // Repeats at 100, 130, ... 490: the first one 100 ms after the first step steps, then every
      // fourth; five steps in all, none after the release.
      {"a key held for half a second", Held(WXK_RIGHT, 0, 500, {100, 220, 340, 460})},
      // After its release a press moves at once, whenever the last step was.
      {"a tap right after a held key",
       [] {
         std::vector<KeyEvent> events = Held(WXK_DOWN, 0, 250, {100, 220});
         events.push_back({260, Key::DOWN, WXK_DOWN, true});
         events.push_back({265, Key::UP, WXK_DOWN, false});
         return events;
       }()},
      // Another key pressed while one is held is a press of its own; its repeats follow the pace,
      // and the first key's release does not end them.
      {"a second key while the first is held",
       {{0, Key::DOWN, WXK_RIGHT, true},
        {40, Key::DOWN, WXK_UP, true},
        {70, Key::DOWN, WXK_UP, false},
        {90, Key::UP, WXK_RIGHT, false},
        {100, Key::DOWN, WXK_UP, false},
        {140, Key::DOWN, WXK_UP, true},
        {150, Key::UP, WXK_UP, false}}},
      // The board lost the keys while one was held: its release went elsewhere, and the next press
      // is a press of its own.
      {"the key's release missed",
       {{0, Key::DOWN, WXK_LEFT, true},
        {10, Key::FOCUS_LOST, 0, false},
        {30, Key::DOWN, WXK_LEFT, true},
        {60, Key::DOWN, WXK_LEFT, false}}},
  };
  for (const Scenario &scenario : scenarios) {
    long now = 0;
    CursorKeyPace pace([&now] { return milliseconds(now); });
    for (const KeyEvent &event : scenario.events) {
      now = event.at;
      switch (event.what) {
        case Key::DOWN:
          EXPECT_EQ(pace.Press(event.code), event.steps) << scenario.name << " at " << event.at << " ms";
          break;
        case Key::UP: pace.Release(event.code); break;
        case Key::FOCUS_LOST: pace.ReleaseAll(); break;
      }
    }
  }
}

TEST(CursorKeyPace, RunsOnTheSteadyClock) {
  CursorKeyPace pace;
  EXPECT_TRUE(pace.Press(WXK_RIGHT));
  // A repeat at once waits for the step time.
  EXPECT_FALSE(pace.Press(WXK_RIGHT));
}

}  // namespace
