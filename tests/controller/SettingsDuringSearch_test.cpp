// Settings changed while the engine works: the controller never starts a search inside the running
// one; it shows the position with the new settings once the engine has returned.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class SettingsDuringSearch : public ProgramFixture {
 protected:
  // How many evaluations of all moves began (each first clears the list on screen).
  int EvaluationsBegun() const {
    int count = 0;
    for (const std::string &call : window->calls)
      count += call == "ShowEvaluationList(0)";
    return count;
  }
};

struct SettingChange {
  const char *name;
  std::function<void(OthelloProgram &)> change;
};

TEST_F(SettingsDuringSearch, PracticeIsEvaluatedAgainOnceTheRunningEvaluationHasReturned) {
  const std::vector<SettingChange> changes = {
      // The book stays off, so that the start position is searched rather than looked up.
      {"book use", [](OthelloProgram &p) { p.SetUseOpeningBook(false); }},
      {"book randomness", [](OthelloProgram &p) { p.SetBookRandomness(768); }},
      {"book only in practice", [](OthelloProgram &p) { p.SetOnlyBookPractice(false); }},
      {"search level", [](OthelloProgram &p) { p.SetSearchLevel(DEEP, 6, 6); }},
  };
  for (const SettingChange &setting : changes) {
    SCOPED_TRACE(setting.name);
    // Set in a game, where a new level starts no evaluation.
    program->InitGameSession();
    program->SetSearchLevel(DEEP, 4, 4);
    window->ClearCalls();
    window->deepestSleep = 0;
    // The change cuts the stale evaluation short; the next one is forced to end to stay quick.
    window->duringSleep.push_back([&] { setting.change(*program); });
    window->duringSleep.push_back([this] { window->Force(); });
    program->InitPracticeSession();
    EXPECT_EQ(window->deepestSleep, 1);
    EXPECT_EQ(EvaluationsBegun(), 2);
    EXPECT_EQ(window->shownEvaluations.Size(), 4);
    EXPECT_EQ(window->readiness, WAITING_FOR_USER);
    EXPECT_TRUE(window->duringSleep.empty());
  }
}

TEST_F(SettingsDuringSearch, ComputerFunctionChangedDuringTheComputersMoveAppliesAfterIt) {
  program->InitGameSession();
  program->SetSearchLevel(DEEP, 4, 4);
  window->duringSleep.push_back([this] {
    program->SetComputerFunction(INACTIVE_FUNCTION);
    // The running search keeps the window busy: nothing marked it ready.
    EXPECT_EQ(window->readiness, ENGINE_WORKING);
    window->Force();
  });
  ClickFirstLegalMove();
  EXPECT_EQ(window->deepestSleep, 1);
  // The computer's move was made, then the game waits for the human who now plays white.
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  EXPECT_EQ(window->readiness, WAITING_FOR_USER);
  EXPECT_EQ(window->calls.back(), "SetReadiness(0)");
}

TEST_F(SettingsDuringSearch, IdleEngineShowsTheChangeAtOnce) {
  program->InitPracticeSession();
  ASSERT_EQ(EvaluationsBegun(), 1);
  program->SetUseOpeningBook(true);
  EXPECT_EQ(EvaluationsBegun(), 2);
  EXPECT_EQ(window->readiness, WAITING_FOR_USER);
}

}  // namespace
