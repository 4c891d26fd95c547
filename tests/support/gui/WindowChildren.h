// Finding the controls of a window by their type, for the window tests and benchmarks.
#pragma once

#include <vector>

#include <wx/window.h>

// The children of the window of type T, in the order they were created.
template <typename T>
std::vector<T *> ChildrenOf(const wxWindow &window) {
  std::vector<T *> found;
  for (wxWindow *child : window.GetChildren())
    if (auto *typed = dynamic_cast<T *>(child))
      found.push_back(typed);
  return found;
}
