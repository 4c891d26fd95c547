// How fast the arrow keys move the keyboard cursor.
#include "window/frame/CursorKeyPace.h"

#include <utility>

CursorKeyPace::CursorKeyPace()
    : CursorKeyPace([] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
      }) {}

CursorKeyPace::CursorKeyPace(Clock clock_) : clock(std::move(clock_)) {}

bool CursorKeyPace::Press(int keyCode) {
  const std::chrono::milliseconds now = clock();
  // A different key, or a press after Release, counts as a fresh press and always steps.
  const bool repeat = heldKey == keyCode;
  heldKey = keyCode;
  // A dropped repeat leaves lastStep alone. After a step at 0 ms, repeats at 30 and 90 ms are
  // dropped and one at 120 ms steps.
  if (repeat && now - lastStep < STEP)
    return false;
  lastStep = now;
  return true;
}

void CursorKeyPace::Release(int keyCode) {
  if (heldKey == keyCode)
    heldKey.reset();
}

void CursorKeyPace::ReleaseAll() { heldKey.reset(); }
