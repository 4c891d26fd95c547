// Which scroll bars a scrolled window shows at its size. GTK's scroll bar has a least length, its
// slider and steppers: laid out shorter, it is drawn cut and GTK complains of every layout. A list
// lower than its bar needs, such as the information panel's lists at the main window's least
// size, shows no bar and still scrolls by the wheel and to the row it is asked to show.
#pragma once

class wxWindow;

// A scroll bar's least size: its length along the window's edge and its thickness across it.
struct ScrollBarSize {
  int length = 0;
  int thickness = 0;
};

// The least sizes of a window's two scroll bars.
struct ScrollBarNeeds {
  ScrollBarSize vertical;
  ScrollBarSize horizontal;
};

struct ScrollBarsShown {
  bool vertical;
  bool horizontal;
  bool operator==(const ScrollBarsShown &) const = default;
};

// The bars that fit whole in a window of the size, each leaving room for the other where the
// window scrolls both ways; the horizontal one only where the window scrolls sideways.
ScrollBarsShown ScrollBarsThatFit(int width, int height, bool scrollsSideways,
                                  const ScrollBarNeeds &needs);

// The least sizes of the scroll bars of a window made with them, as the toolkit lays them out; no
// needs for any other window.
ScrollBarNeeds MeasureScrollBars(const wxWindow &window);
