// The main window's readiness, which the controller sets as the engine starts and stops.
#pragma once

enum InterfaceStatus : int {
  WAITING_FOR_USER = 0,  // for the user's move or for "Start game!"
  READY = 1,
  ENGINE_WORKING = 2,  // board clicks are ignored, except in practice
  BOOK_WORKING = 3,  // the opening book is being learnt or negamaxed
};
