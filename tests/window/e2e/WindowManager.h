// A light window manager (openbox) on the test's display while the object lives: frames get their
// decorations, new windows are placed as on a desktop, and full screen covers the screen.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>

class WindowManager {
 public:
  // A prompt one, or one that answers late, as on a loaded machine: held still most of the time.
  enum class Pace { Prompt, Sluggish };

  // Starts it and waits until it manages the screen; throws when it does not.
  explicit WindowManager(Pace pace = Pace::Prompt);
  ~WindowManager();
  WindowManager(const WindowManager &) = delete;
  WindowManager &operator=(const WindowManager &) = delete;

 private:
  void HoldBack();

  pid_t pid = -1;
  std::atomic<bool> ending = false;
  std::thread holder;
};
