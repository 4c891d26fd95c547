// The Thor game database module: loading, filters and sort order, position search and the opening
// tree. The front-end's database model, the database matches window and the engine's move choice
// use it through these headers.
#pragma once

#include "thor_database.h"
#include "thor_filter.h"
#include "thor_names.h"
#include "thor_opening_tree.h"
#include "thor_search.h"

// Sets up the whole module: no databases or names, the filters and sort order of set-up, the
// position keys and the opening tree. Called once by the front-end; calling it again starts over.
void init_thor_database();
