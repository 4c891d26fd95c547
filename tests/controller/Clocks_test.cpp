// The game clocks run only while a side is to move in a started game, a side that must pass too:
// not while the game waits for Start or is over, not while a box holds the engine's search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "model/DisplayServices.h"
#include "model/OthelloClock.h"

namespace {

constexpr int TWO_MINUTES = 120;

double fakeSeconds = 0;
double FakeSeconds() { return fakeSeconds; }

// The clock the status bar was last given.
OthelloClock *statusBarClock = nullptr;
void RecordStatusBarClock(OthelloClock &clock) { statusBarClock = &clock; }

class Clocks : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    fakeSeconds = 1000;
    OthelloClock::SetTimeSource(FakeSeconds);
    program->SetTime(TWO_MINUTES, TWO_MINUTES);
  }
  void TearDown() override {
    OthelloClock::SetTimeSource(nullptr);
    ProgramFixture::TearDown();
  }
  OthelloClock &Clock() { return program->GetGame().GetClock(); }
  bool AnyClockRuns() { return Clock().BlackTimeRunning() || Clock().WhiteTimeRunning(); }
};

// The status bar shows the game's clock: the controller hands it over through the display services
// when it is made, before any window, and again when it replaces its game.
TEST_F(Clocks, TheStatusBarIsGivenTheGamesClock) {
  DisplayServices services;
  services.statusBarClock = RecordStatusBarClock;
  const DisplayServices previous = SetDisplayServices(services);
  statusBarClock = nullptr;
  OthelloProgram made;
  EXPECT_EQ(statusBarClock, &made.GetGame().GetClock());
  statusBarClock = nullptr;
  program->SetGame(FinishedGame());
  EXPECT_EQ(statusBarClock, &Clock());
  SetDisplayServices(previous);
}

TEST_F(Clocks, NoClockRunsWhileTheGameWaitsForStart) {
  // Switching colours while the user thinks over the first move: the computer is now to move, and
  // the game waits for Start.
  program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
  program->InitGameSession();
  ASSERT_TRUE(Clock().BlackTimeRunning());
  fakeSeconds += 16;
  program->SetComputerFunction(PLAYS_BLACK_FUNCTION);
  ASSERT_EQ(window->calls.back(), "AskForStart");
  EXPECT_FALSE(AnyClockRuns());
  fakeSeconds += 5;
  EXPECT_EQ(Clock().BlackSecondsLeft(), TWO_MINUTES - 16);
  // Start: the computer's clock runs while it searches, then the user's.
  window->duringSleep.push_back([this] {
    EXPECT_TRUE(Clock().BlackTimeRunning());
    EXPECT_FALSE(Clock().WhiteTimeRunning());
    window->Force();
  });
  program->SetSearchLevel(DEEP, 4, 4);
  program->StartGame();
  EXPECT_TRUE(window->duringSleep.empty());
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  EXPECT_FALSE(Clock().BlackTimeRunning());
  EXPECT_TRUE(Clock().WhiteTimeRunning());
}

TEST_F(Clocks, TheClockOfASideThatMustPassRunsUntilThePassIsTaken) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  int passes = 0;
  // Black is told to pass and takes 9 seconds to acknowledge it; the other moves take no time.
  window->After("AskForPass", [&] {
    passes++;
    EXPECT_TRUE(Clock().BlackTimeRunning());
    EXPECT_FALSE(Clock().WhiteTimeRunning());
    fakeSeconds += 9;
  });
  PlayAsHumans(GameWithBlackPass());
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(Clock().BlackSecondsLeft(), TWO_MINUTES - 9);
  EXPECT_EQ(Clock().WhiteSecondsLeft(), TWO_MINUTES);
}

TEST_F(Clocks, NoClockRunsWhenTheGameIsOver) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  const OthelloGame finished = FinishedGame();
  bool announced = false;
  window->After("AnnounceGameOver(" + std::to_string(finished.GetNumberOfMoves()) + ",1,1)", [&] {
    announced = true;
    EXPECT_FALSE(AnyClockRuns());
  });
  std::vector<OthelloMove> moves;
  for (int n = 1; n <= finished.GetNumberOfMoves(); n++)
    moves.push_back(finished.GetMove(n));
  PlayAsHumans(moves);
  EXPECT_TRUE(announced);
  EXPECT_FALSE(AnyClockRuns());
}

TEST_F(Clocks, ABoxOpenedDuringTheSearchHoldsBothClocks) {
  program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
  program->InitGameSession();
  program->SetSearchLevel(DEEP, 4, 4);
  // A box stays up a minute while the engine's search waits for it; then the search goes on.
  window->duringSleep.push_back([this] {
    ASSERT_TRUE(Clock().WhiteTimeRunning());
    program->ModalBoxOpened();
    EXPECT_FALSE(AnyClockRuns());
    fakeSeconds += 60;
  });
  window->duringSleep.push_back([this] {
    EXPECT_TRUE(Clock().WhiteTimeRunning());
    fakeSeconds += 3;
    window->Force();
  });
  PlayUserMoves({"f5"});
  EXPECT_TRUE(window->duringSleep.empty());
  ASSERT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  EXPECT_EQ(Clock().WhiteSecondsLeft(), TWO_MINUTES - 3);
}

TEST_F(Clocks, ABoxOpenedWhileTheUserThinksLeavesTheUsersClockRunning) {
  program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
  program->InitGameSession();
  program->ModalBoxOpened();
  EXPECT_TRUE(Clock().BlackTimeRunning());
  fakeSeconds += 30;
  EXPECT_EQ(Clock().BlackSecondsLeft(), TWO_MINUTES - 30);
}

}  // namespace
