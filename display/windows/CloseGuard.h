// The close of a side window whose handlers call into the main window: the main window may run
// the engine from there, dispatching events, among them the window's own close. The window is then
// only hidden, and destroyed once its last such handler has returned.
#pragma once

class wxTopLevelWindow;

class CloseGuard {
 public:
  explicit CloseGuard(wxTopLevelWindow *window_) : window(window_) {}
  CloseGuard(const CloseGuard &) = delete;
  CloseGuard &operator=(const CloseGuard &) = delete;

  // Held by a handler while it calls out.
  class Use {
   public:
    explicit Use(CloseGuard &guard_) : guard(guard_) { ++guard.uses; }
    ~Use();
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;

   private:
    CloseGuard &guard;
  };

  // True once: the first close. The caller tells its owner, then calls Close.
  bool BeginClose();
  // Hides the window and destroys it now, or when the last use ends.
  void Close();
  bool IsClosing() const { return closing; }

 private:
  wxTopLevelWindow *window;
  int uses = 0;
  bool closing = false;
  bool destroyPending = false;
};
