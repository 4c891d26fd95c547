// Which games the player selection keeps; the front-end's name for the Thor module's filter types.
#pragma once

#include "book/thor_filter.h"

// 0 at least one selected player, 1 both players selected, 2 the selected player has black,
// 3 the selected player has white.
using PlayerFilterType = ThorPlayerFilterType;
