// When the main window draws its game again for an option that changed how the game looks.
#pragma once

#include <functional>
#include <optional>

// The window shows a position in parts (the board, the information panel, the status line), and
// the controller writes more once it has been shown; each part lets pending events run. An option
// chosen then would draw in the middle of that, and what follows would write over its redraw:
// chosen together with the command that is being shown, it would end otherwise than chosen after
// it. So a redraw asked for while a position is being shown waits until the window next lets
// events run outside a showing, or is back in its main loop, as one chosen then would; one asked
// for otherwise is made at once. A position shown afterwards by a command handled after the option
// is drawn with the option in force already, and the waiting redraw is dropped.
class RedrawDeferral {
 public:
  // A position is being shown for as long as one of these lives.
  class Showing {
   public:
    explicit Showing(RedrawDeferral &deferral_) : deferral(deferral_) { deferral.showing++; }
    ~Showing() { deferral.showing--; }
    Showing(const Showing &) = delete;
    Showing &operator=(const Showing &) = delete;

   private:
    RedrawDeferral &deferral;
  };

  // The window's own handling of one pending event (or of the pending calls, or of the idle
  // handlers) while it lives: the commands run there come after those handled before.
  class Handling {
   public:
    explicit Handling(RedrawDeferral &deferral);
    ~Handling() { deferral.currentHandling = outer; }
    Handling(const Handling &) = delete;
    Handling &operator=(const Handling &) = delete;

   private:
    RedrawDeferral &deferral;
    unsigned long long outer;
  };

  // An option asks for its redraw: made now, unless a position is being shown.
  void Ask(std::function<void()> redraw);
  // The controller begins to show a position: a redraw asked for by a command handled before the
  // one that shows it is made by this showing.
  void UpdateBegins();
  // The window lets events run, or is back in its main loop: a waiting redraw is made, unless a
  // position is being shown still.
  void MakeDue();

 private:
  struct AskedRedraw {
    std::function<void()> redraw;
    // The handling in which it was asked for.
    unsigned long long askedIn;
  };

  int showing = 0;
  unsigned long long handlingsBegun = 0;
  // The innermost handling of the window's own; 0 in the main loop's.
  unsigned long long currentHandling = 0;
  std::optional<AskedRedraw> waiting;
};
