// How fast the arrow keys move the keyboard cursor: a press that follows the key's release always
// moves it, however soon after the last step; a held key's repeats move it at most once per step
// time, so that it stops with the key instead of running on through repeats that piled up.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

class CursorKeyPace {
 public:
  // The least time between two steps of a held key.
  static constexpr std::chrono::milliseconds STEP{100};
  // The time on a clock that never goes back.
  using Clock = std::function<std::chrono::milliseconds()>;

  // On the steady clock, or on the one given.
  CursorKeyPace();
  explicit CursorKeyPace(Clock clock);

  // A cursor key went down, first or again while held (the window system repeats a held key
  // without releasing it in between): whether the cursor steps now.
  bool Press(int keyCode);
  // A key went up.
  void Release(int keyCode);
  // The keys go to another window, which hears of their release: any key held counts as released.
  void ReleaseAll();

 private:
  Clock clock;
  std::optional<int> heldKey;
  std::chrono::milliseconds lastStep{0};
};
