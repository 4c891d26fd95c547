// Search statistics: elapsed time, speed and the status bar's texts.
#include "ComputerStats.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Past this many seconds the calendar clock measures the search; before, the processor clock.
constexpr double LONG_SEARCH_SECONDS = 1000.0;
// Shorter searches give no speed.
constexpr double SHORTEST_TIMED_SEARCH = 0.1;

std::clock_t SystemTicks() { return std::clock(); }
std::time_t SystemTime() { return std::time(nullptr); }

ComputerStats::TimeSources timeSources = {SystemTicks, SystemTime};

// One band of node counts: counts below the bound are divided by the scale and shown with the
// format and the unit word.
struct NodeBand {
  double bound;
  double scale;
  const char *format;
  int unitSlot;
};

constexpr NodeBand NODE_BANDS[] = {
    {1e3, 1, "%.0f %s", TXT_UNIT_NODES},         {1e4, 1e3, "%.2f %s", TXT_UNIT_KILONODES},
    {1e5, 1e3, "%.1f %s", TXT_UNIT_KILONODES},   {1e6, 1e3, "%.0f %s", TXT_UNIT_KILONODES},
    {1e7, 1e6, "%.2f %s", TXT_UNIT_MEGANODES},   {1e8, 1e6, "%.1f %s", TXT_UNIT_MEGANODES},
    {1e9, 1e6, "%.0f %s", TXT_UNIT_MEGANODES},   {1e10, 1e9, "%.2f %s", TXT_UNIT_GIGANODES},
    {1e11, 1e9, "%.1f %s", TXT_UNIT_GIGANODES},  {1e12, 1e9, "%.0f %s", TXT_UNIT_GIGANODES},
    {1e13, 1e12, "%.2f %s", TXT_UNIT_TERANODES},
};
constexpr NodeBand LARGEST_BAND = {0, 1e12, "%.1f %s", TXT_UNIT_TERANODES};

const NodeBand &BandOf(double nodes) {
  for (const NodeBand &band : NODE_BANDS)
    if (nodes < band.bound)
      return band;
  return LARGEST_BAND;
}

}  // namespace

void ComputerStats::SetTimeSources(TimeSources sources) {
  timeSources.processorTicks =
      sources.processorTicks != nullptr ? sources.processorTicks : SystemTicks;
  timeSources.calendarTime = sources.calendarTime != nullptr ? sources.calendarTime : SystemTime;
}

ComputerStats::ComputerStats(const Language *language_) : language(language_) { Reset(); }

void ComputerStats::Reset() {
  nodes = 0;
  moveTime = 0;
  depth = 0;
  speed = 0;
  startTicks = 0;
  startTime = timeSources.calendarTime();
  thinking = false;
}

void ComputerStats::StartMove() {
  Reset();
  startTicks = timeSources.processorTicks();
  startTime = timeSources.calendarTime();
  thinking = true;
}

double ComputerStats::ElapsedTime() const {
  const double seconds = std::difftime(timeSources.calendarTime(), startTime);
  if (seconds > LONG_SEARCH_SECONDS)
    return seconds;
  return static_cast<double>(timeSources.processorTicks() - startTicks) / CLOCKS_PER_SEC;
}

void ComputerStats::UpdateStatistics(int depth_, double nodes_) {
  const double seconds = thinking ? ElapsedTime() : moveTime;
  depth = depth_;
  nodes = nodes_;
  // A speed beyond an int (a huge count in a short time) is shown as the largest one.
  speed = seconds > SHORTEST_TIMED_SEARCH
              ? static_cast<int>(std::min(nodes / seconds, double{INT_MAX}))
              : 0;
}

void ComputerStats::StopMove() {
  moveTime = ElapsedTime();
  thinking = false;
}

void ComputerStats::GetStatistics(int *depth_, double *nodes_, int *speed_) const {
  *depth_ = depth;
  *nodes_ = nodes;
  *speed_ = speed;
}

void ComputerStats::GetFormatedStatistics(char *depthText, char *nodesText, char *speedText) const {
  depthText[0] = nodesText[0] = speedText[0] = '\0';
  if (depth >= 1)
    std::snprintf(depthText, TEXT_SIZE, "%d", depth);
  if (nodes >= 0) {
    const NodeBand &band = BandOf(nodes);
    std::snprintf(nodesText, TEXT_SIZE, band.format, nodes / band.scale,
                  language->Text(band.unitSlot).utf8_str().data());
  }
  if (speed >= 1) {
    const bool fewNodes = nodes < 1e3;
    const int unitSlot = fewNodes ? TXT_UNIT_NODES_PER_SECOND : TXT_UNIT_KILONODES_PER_SECOND;
    std::snprintf(speedText, TEXT_SIZE, "%d %s", fewNodes ? speed : speed / 1000,
                  language->Text(unitSlot).utf8_str().data());
  }
}
