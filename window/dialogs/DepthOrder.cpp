// The ordering rule of the three search depths.
#include "window/dialogs/DepthOrder.h"

#include <algorithm>

// The changed depth is the pivot: depths before it are lowered to it and depths after it are
// raised to it. Example: 8, 20, 30 with the third lowered to 12 gives first min(8, 12) = 8 and
// second min(20, 12) = 12.
void KeepDepthsOrdered(DepthTriple &depths, DepthSlot changed) {
  switch (changed) {
    case DepthSlot::First:
      depths.second = std::max(depths.second, depths.first);
      depths.third = std::max(depths.third, depths.first);
      break;
    case DepthSlot::Second:
      depths.first = std::min(depths.first, depths.second);
      depths.third = std::max(depths.third, depths.second);
      break;
    case DepthSlot::Third:
      depths.first = std::min(depths.first, depths.third);
      depths.second = std::min(depths.second, depths.third);
      break;
  }
}
