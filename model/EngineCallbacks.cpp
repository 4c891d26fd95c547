// The engine's call-backs into the front-end during a search and while the book learns.
#include "OthelloProgram.h"
#include "ProgramGlobals.h"
#include "engine/callbacks.h"
#include "engine/globals.h"

void handle_event(int, int, int) {
  force_return = globalProgramPointer != nullptr && globalProgramPointer->IdleAction() ? 1 : 0;
}

void toggle_event_status(int) {}
