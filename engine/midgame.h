// Midgame alpha-beta search.
#pragma once

// Set by the front-end's call-back when the running search must return at once.
extern int force_return;
