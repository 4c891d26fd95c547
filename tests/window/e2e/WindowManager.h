// A light window manager (openbox) on the test's display while the object lives: frames get their
// decorations, new windows are placed as on a desktop, and full screen covers the screen.
#pragma once

#include <sys/types.h>

class WindowManager {
 public:
  // Starts it and waits until it manages the screen; throws when it does not.
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager &) = delete;
  WindowManager &operator=(const WindowManager &) = delete;

 private:
  pid_t pid = -1;
};
