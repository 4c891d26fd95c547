// The keyboard accelerators of the main window.
#pragma once

#include <span>

struct AcceleratorKey {
  int modifiers;  // wxACCEL_NORMAL, wxACCEL_CTRL, wxACCEL_ALT or wxACCEL_SHIFT
  int keyCode;    // a letter as its character code, or a WXK_ code
  int id;         // the command the key runs
};

// All 20, in table order.
std::span<const AcceleratorKey> Accelerators();
// Those with Ctrl or Alt, which the frame takes whatever has the focus. The plain keys (space,
// b, w, the arrows, Escape, Return) are the board's: the window runs them only where the focus
// lets it (BoardInputRules.h), so that they do not take the keys of a focused list or text field.
bool TakenByFrame(const AcceleratorKey &key);
