// What the engine is doing: the one answer to whether an engine call is on the stack.
#pragma once

// The engine adapter sets it for as long as one of its requests runs; nothing may start another
// request meanwhile, since the engine's state is one for the whole program and the GUI's events
// run inside its searches.
enum class EngineWork {
  IDLE,
  MOVE,       // choosing or evaluating one move
  ALL_MOVES,  // evaluating every move of a position, or the book's moves
  BOOK,       // learning a game into the opening book, or negamaxing it
};
