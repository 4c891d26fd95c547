// The main window's readiness: what it shows of the engine and of the user's turn, and what its
// commands follow.
#pragma once

#include "EngineWork.h"

enum InterfaceStatus : int {
  WAITING_FOR_USER = 0,  // for the user's move or for "Start game!"
  READY = 1,
  ENGINE_WORKING = 2,  // board clicks are ignored, except in practice
  BOOK_WORKING = 3,    // the opening book is being learnt or negamaxed
};

// The readiness as it stands: the engine's work as the adapter tells it, or a run of searches that
// goes on between two of them; otherwise whether the window waits for the user.
constexpr InterfaceStatus ReadinessOf(EngineWork work, bool runInProgress, bool waitingForUser) {
  if (work == EngineWork::BOOK)
    return BOOK_WORKING;
  if (work != EngineWork::IDLE || runInProgress)
    return ENGINE_WORKING;
  return waitingForUser ? WAITING_FOR_USER : READY;
}
