// Defaults of the settings, the window kept on a screen, and selections cut into runs.
#include "Settings.h"

#include <algorithm>

namespace {

// A stored coordinate that the library chooses.
constexpr int LIBRARY_CHOOSES = -1;
// The smallest frame the window is shrunk to when a screen allows it.
constexpr int MINIMUM_WIDTH = 320;
constexpr int MINIMUM_HEIGHT = 240;

// The length two spans share, in 64 bits since a stored geometry may hold any int.
long long Shared(long long startA, long long lengthA, long long startB, long long lengthB) {
  return std::min(startA + lengthA, startB + lengthB) - std::max(startA, startB);
}

long long Overlap(const ScreenRect &a, const ScreenRect &b) {
  const long long width = Shared(a.x, a.width, b.x, b.width);
  const long long height = Shared(a.y, a.height, b.y, b.height);
  return width > 0 && height > 0 ? width * height : 0;
}

// One coordinate: the extent within the screen's, at least the minimum when it fits; the start
// moved so that the whole extent lies on the screen.
void KeepWithin(int &start, int &extent, int screenStart, int screenExtent, int minimum) {
  extent = std::clamp(extent, std::min(minimum, screenExtent), screenExtent);
  start = std::clamp(start, screenStart, screenStart + screenExtent - extent);
}

}  // namespace

Settings DefaultSettings(const SettingsContext &context) {
  Settings settings;
  settings.gameDirectory = settings.exportDirectory = settings.importDirectory =
      settings.databaseDirectory = context.currentDirectory;
  settings.lastYear = context.currentYear;
  settings.geometry = KeptOnScreen(settings.geometry, context.screens);
  return settings;
}

ScreenRect KeptOnScreen(ScreenRect geometry, const std::vector<ScreenRect> &screens) {
  if (screens.empty())
    return geometry;
  const ScreenRect *screen = &screens.front();
  long long best = 0;
  for (const ScreenRect &candidate : screens) {
    const long long overlap = Overlap(geometry, candidate);
    if (overlap > best) {
      best = overlap;
      screen = &candidate;
    }
  }
  const ScreenRect given = geometry;
  KeepWithin(geometry.x, geometry.width, screen->x, screen->width, MINIMUM_WIDTH);
  KeepWithin(geometry.y, geometry.height, screen->y, screen->height, MINIMUM_HEIGHT);
  // A coordinate of -1 is left to the library, which chooses one on the screen itself.
  for (auto field : {&ScreenRect::x, &ScreenRect::y, &ScreenRect::width, &ScreenRect::height})
    if (given.*field == LIBRARY_CHOOSES)
      geometry.*field = LIBRARY_CHOOSES;
  return geometry;
}

SelectionRanges RangesOfSelection(const std::vector<bool> &selected) {
  SelectionRanges ranges;
  const int count = static_cast<int>(selected.size());
  for (int first = 0; first < count; first++) {
    if (!selected[first])
      continue;
    int last = first;
    while (last + 1 < count && selected[last + 1])
      last++;
    ranges.insert({first, last});
    first = last;
  }
  return ranges;
}
