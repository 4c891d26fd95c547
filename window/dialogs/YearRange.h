// The range of years the Thor game search takes into account, as the year dialog edits it.
#pragma once

constexpr int earliest_thor_year = 1970;
constexpr int latest_thor_year = 9999;

// A first and a last year; each change keeps first <= last by moving the other year along.
struct YearRange {
  int first = earliest_thor_year;
  int last = earliest_thor_year;

  void ChangeFirst(int year) {
    first = year;
    if (last < first)
      last = first;
  }
  void ChangeLast(int year) {
    last = year;
    if (first > last)
      first = last;
  }

  friend bool operator==(const YearRange &, const YearRange &) = default;
};
