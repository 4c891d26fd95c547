// Chess-clock allowances as the time-limit dialog shows them: whole minutes within its range.
#pragma once

constexpr int fewest_allowance_minutes = 1;
constexpr int most_allowance_minutes = 1000;

// The minutes shown for an allowance in seconds: truncated, and kept within the range (an
// allowance under a minute, none included, shows the lowest choice).
constexpr int AllowanceMinutes(int seconds) {
  const int minutes = seconds / 60;
  return minutes < fewest_allowance_minutes ? fewest_allowance_minutes
         : minutes > most_allowance_minutes ? most_allowance_minutes
                                            : minutes;
}

constexpr int AllowanceSeconds(int minutes) { return minutes * 60; }
