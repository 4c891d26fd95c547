// The opening book, the forced opening and the Thor databases as the engine's opening sources.
#pragma once

// Lets the engine's move choice and endgame solver use them; every program that plays with the
// book calls it once before its first search.
void install_book_opening_source();
