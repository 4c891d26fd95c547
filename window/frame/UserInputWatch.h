// The user's input, told before the program handles it.
#pragma once

#include <functional>

#include <wx/eventfilter.h>

// While it lives, calls the function before each key, click, command or other event of the user's
// input is handled, wherever it goes.
class UserInputWatch : public wxEventFilter {
 public:
  explicit UserInputWatch(std::function<void()> arriving);
  ~UserInputWatch() override;
  UserInputWatch(const UserInputWatch &) = delete;
  UserInputWatch &operator=(const UserInputWatch &) = delete;

  int FilterEvent(wxEvent &event) override;

 private:
  std::function<void()> arriving;
};
