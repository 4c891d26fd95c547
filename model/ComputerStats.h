// Statistics of the engine's current or last search and their texts for the status bar.
#pragma once

#include <ctime>

class Language;

// Depth reached, nodes searched, elapsed time and speed of one search. A plain copyable value.
class ComputerStats {
 public:
  // Each of the three texts of GetFormatedStatistics fits a buffer of this size.
  static constexpr int TEXT_SIZE = 32;

  // The clocks the elapsed time is measured with: the program's processor ticks and the calendar
  // time in seconds.
  struct TimeSources {
    std::clock_t (*processorTicks)();
    std::time_t (*calendarTime)();
  };
  // Replaces the system clocks for every instance; null members restore them.
  static void SetTimeSources(TimeSources sources);

  // The language gives the unit words, which are the same in every language.
  explicit ComputerStats(const Language *language);

  // Everything zero, not thinking.
  void Reset();
  // Starts measuring a new search.
  void StartMove();
  // The depth reached and the nodes searched so far; the speed follows from the elapsed time
  // while thinking, from the kept move time afterwards.
  void UpdateStatistics(int depth, double nodes);
  // Ends the search and keeps its duration.
  void StopMove();

  // Duration of the last completed search in whole seconds.
  int GetMoveTime() const { return static_cast<int>(moveTime); }
  void GetStatistics(int *depth_, double *nodes_, int *speed_) const;
  bool IsThinking() const { return thinking; }
  // The depth, node and speed texts, each into a buffer of at least TEXT_SIZE characters.
  void GetFormatedStatistics(char *depthText, char *nodesText, char *speedText) const;

 private:
  // Seconds since StartMove: the processor time for the finer resolution, the calendar time once
  // the search has run for more than LONG_SEARCH_SECONDS.
  double ElapsedTime() const;

  const Language *language;
  double nodes = 0;
  double moveTime = 0;
  int depth = 0;
  int speed = 0;
  std::clock_t startTicks = 0;
  std::time_t startTime = 0;
  bool thinking = false;
};
