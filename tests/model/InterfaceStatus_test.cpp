// The readiness the main window's rules, clicks and selections follow, made of the engine's work.
#include "model/InterfaceStatus.h"

#include <gtest/gtest.h>

namespace {

// The readiness every rule reads: the engine's work wins over what the window last showed, so that
// a click that made the window ready cannot hide an evaluation still on the stack.
TEST(Readiness, FollowsTheEnginesWorkFirst) {
  struct Case {
    EngineWork work;
    bool run;
    bool waiting;
    InterfaceStatus readiness;
  };
  const Case cases[] = {
      {EngineWork::IDLE, false, true, WAITING_FOR_USER},
      {EngineWork::IDLE, false, false, READY},
      {EngineWork::MOVE, false, true, ENGINE_WORKING},
      {EngineWork::ALL_MOVES, false, false, ENGINE_WORKING},
      {EngineWork::ALL_MOVES, false, true, ENGINE_WORKING},
      {EngineWork::BOOK, false, true, BOOK_WORKING},
      {EngineWork::BOOK, true, false, BOOK_WORKING},
      // Between two searches of an analysis or self-play run.
      {EngineWork::IDLE, true, false, ENGINE_WORKING},
      {EngineWork::IDLE, true, true, ENGINE_WORKING},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ReadinessOf(c.work, c.run, c.waiting), c.readiness)
        << static_cast<int>(c.work) << " " << c.run << " " << c.waiting;
}

}  // namespace
