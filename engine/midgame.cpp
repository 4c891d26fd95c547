// Midgame alpha-beta search.
#include "midgame.h"

int force_return = 0;
