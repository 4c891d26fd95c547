// Counts wxWidgets assertion failures while alive, instead of letting them reach the default handler.
#pragma once

#include <wx/debug.h>

class AssertCounter {
 public:
  AssertCounter() : previous_(wxSetAssertHandler(&AssertCounter::Count)) { count_ = 0; }
  ~AssertCounter() { wxSetAssertHandler(previous_); }
  AssertCounter(const AssertCounter &) = delete;
  AssertCounter &operator=(const AssertCounter &) = delete;

  int count() const { return count_; }

 private:
  static void Count(const wxString &, int, const wxString &, const wxString &, const wxString &) { count_++; }

  static inline int count_ = 0;
  wxAssertHandler_t previous_;
};
