// A light window manager (openbox) on the test's display while the object lives: frames get their
// decorations, new windows are placed as on a desktop, and full screen covers the screen.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>

class WindowManager {
 public:
  // A prompt one; one that answers late, as on a loaded machine: held still most of the time; or
  // one that answers a new frame's question about its decorations too late: held still until the
  // program, tired of waiting for the answer, has shown the frame without knowing them.
  enum class Pace { Prompt, Sluggish, TooLate };

  // Starts it and waits until it manages the screen; throws when it does not.
  explicit WindowManager(Pace pace = Pace::Prompt);
  ~WindowManager();
  WindowManager(const WindowManager &) = delete;
  WindowManager &operator=(const WindowManager &) = delete;

 private:
  void HoldBack();
  // Stops the window manager before it returns and starts a process of its own (so that no thread
  // shares the test's Xlib) that lets it go on once the first frame has been shown unanswered.
  void HoldUntilAFrameIsShownUnanswered();

  pid_t pid = -1;
  pid_t tooLateHolder = -1;
  std::atomic<bool> ending = false;
  std::thread holder;
};
