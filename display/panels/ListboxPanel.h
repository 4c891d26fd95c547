// What a list control reports to the window that owns it.
#pragma once

class Listbox;

// A window that owns lists derives from this besides its window class and tells its lists apart
// by the pointer it receives.
class ListboxPanel {
 public:
  // A row of the list was clicked.
  virtual void Select(Listbox *list) = 0;
  // The selected row was double-clicked.
  virtual void DoubleClick(Listbox *list) = 0;

 protected:
  ~ListboxPanel() = default;
};
