// Playing a game through the controller: the road of a user move and the computer's reply, the
// game-over announcement, passes, take-backs, the pause after a move and closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

using Calls = std::vector<std::string>;

class GamePlay : public ProgramFixture {};

TEST_F(GamePlay, UserMoveAndComputerReply) {
  program->InitGameSession();
  EXPECT_EQ(window->calls, (Calls{"SetTitle(Gvorna)", "InitGame(0)", "SetReadiness(2)", "ClearStatusBar",
                                  "UpdateWindow(0)", "GetPlayerMove(0,0,0)", "SetReadiness(0)"}));
  window->ClearCalls();
  PlayUserMoves({"f5"});
  // The controller takes the move: the window is no longer waiting.
  EXPECT_EQ(window->calls, (Calls{"SetReadiness(1)", "UpdateWindow(1)", "SetReadiness(2)", "UpdateComputerStats",
                                  "UpdatePrincipalVariation", "UpdateWindow(2)", "SetReadiness(1)", "UpdateWindow(2)",
                                  "GetPlayerMove(2,0,0)", "SetReadiness(0)"}));
  const OthelloGame &game = program->GetGame();
  ASSERT_EQ(game.GetNumberOfMoves(), 2);
  EXPECT_EQ(game.GetMove(1).GetMoveString(), "f5");
  EXPECT_EQ(game.GetMove(2).GetColor(), WHITE_COLOR);
  EXPECT_EQ(FileLines("foo.log"), (Calls{"mode=1 move=f5", "mode=1 move=" + game.GetMove(2).GetMoveString()}));
}

TEST_F(GamePlay, ComputerWaitsForStartThenPlaysBlack) {
  program->SetComputerFunction(PLAYS_BLACK_FUNCTION);
  program->InitGameSession();
  EXPECT_EQ(window->calls.back(), "AskForStart");
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  program->StartGame();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  EXPECT_EQ(window->calls.back(), "SetReadiness(0)");
}

// A forced opening is any text the settings file held: one whose next move is no legal move in the
// game is not followed, and the computer chooses its move as without one (from the book or a
// search, never an unsearched move passed off as the opening's).
TEST_F(GamePlay, AForcedOpeningWhoseMoveIsIllegalIsNotFollowed) {
  for (const char *opening : {"f5f5", "f5e6", "F5E3"}) {
    SCOPED_TRACE(opening);
    program->SetForcedOpening(opening);
    program->InitGameSession();
    PlayUserMoves({"f5"});
    const OthelloGame &game = program->GetGame();
    ASSERT_EQ(game.GetNumberOfMoves(), 2);
    EXPECT_EQ(game.GetMove(2).GetColor(), WHITE_COLOR);
    EXPECT_NE(game.GetMove(2).GetEvalInfo().type, MoveEvaluationType::NONE);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
  }
  // A legal one is followed.
  program->SetForcedOpening("f5f4");
  program->InitGameSession();
  PlayUserMoves({"f5"});
  EXPECT_EQ(program->GetGame().GetMove(2).GetMoveString(), "f4");
  EXPECT_EQ(program->GetGame().GetMove(2).GetEvalInfo().type, MoveEvaluationType::NONE);
}

TEST_F(GamePlay, SettingsBeforeTheFirstSessionStartNoPlay) {
  program->SetComputerFunction(PLAYS_BLACK_FUNCTION);
  program->SetSearchLevel(1, 2, 2);
  program->SetTime(0, 0);
  EXPECT_EQ(window->CallsStartingWith("UpdateWindow").size(), 0u);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
}

TEST_F(GamePlay, GameOverIsAnnouncedOnceAfterTheLastMove) {
  // The computer plays both colours' moves in turn through a game with a lone human side that
  // passes or plays its first legal move at every turn.
  program->InitGameSession();
  while (!program->GetGame().IsGameOver())
    ASSERT_TRUE(ClickFirstLegalMove());
  EXPECT_EQ(window->announcements, 1);
  const Calls announced = window->CallsStartingWith("AnnounceGameOver");
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], "AnnounceGameOver(" + std::to_string(program->GetGame().GetNumberOfMoves()) + ",1,0)");
  // Every move of the game left its line in the trace.
  EXPECT_EQ(FileLines("foo.log").size(), static_cast<std::size_t>(program->GetGame().GetNumberOfMoves()));
}

// A move of the user's is shown before the game-over announcement or the pause after it. A command
// that the window lets through while the move is drawn, as with a key pressed together with the
// click, has the last word: from the command on, the window sees what the command shows after the
// move was handled in full, and nothing of the move's is announced or waited for over it.
TEST_F(GamePlay, ACommandLetThroughAsAMoveIsShownHasTheLastWord) {
  OthelloGame finished = FinishedGame();
  const int total = finished.GetNumberOfMoves();
  std::vector<OthelloMove> allButLast;
  for (int number = 1; number < total; number++)
    allButLast.push_back(finished.GetMove(number));
  const struct {
    const char *name;
    // The game's last move between two humans, or the first move against the computer with the
    // pause after it.
    bool lastMove;
    std::function<void()> command;
  } cases[] = {
      {"a take-back as the last move is shown", true, [this] { window->TakeBack(); }},
      {"a new game as the last move is shown", true, [this] { program->InitGameSession(); }},
      {"a take-back as a move before the pause is shown", false, [this] { window->TakeBack(); }},
      {"a new game as a move before the pause is shown", false, [this] { program->InitGameSession(); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto play = [&] {
      if (c.lastMove) {
        program->SetComputerFunction(INACTIVE_FUNCTION);
        program->InitGameSession();
        PlayAsHumans(allButLast);
        PlayAsHumans({finished.GetLastMove()});
      } else {
        program->SetPause(1);
        program->InitGameSession();
        PlayUserMoves({"f5"});
      }
    };
    ExpectTheLastWord([] {}, play, "UpdateWindow(" + std::to_string(c.lastMove ? total : 1) + ")", c.command);
  }
}

}  // namespace

namespace {

double fakeSeconds = 0;
double FakeSeconds() { return fakeSeconds += 1; }

class TakeBack : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    OthelloClock::SetTimeSource(FakeSeconds);
  }
  void TearDown() override {
    OthelloClock::SetTimeSource(nullptr);
    ProgramFixture::TearDown();
  }
};

TEST_F(TakeBack, AgainstTheComputerGoesBackBeforeTheHumansLastRealMove) {
  // Two humans reach a position where black's last real move was followed by white's move,
  // black's pass and another white move; then the computer takes over white.
  const std::vector<OthelloMove> moves = GameWithBlackPass();
  const int total = static_cast<int>(moves.size());
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->SetTime(600, 600);
  program->InitGameSession();
  PlayAsHumans(moves);
  ASSERT_EQ(program->GetGame().GetNumberOfMoves(), total);
  program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
  OthelloClock &clock = program->GetGame().GetClock();
  ASSERT_LT(clock.BlackSecondsLeft(), 600);
  ASSERT_LT(clock.WhiteSecondsLeft(), 600);
  const int blackLeft = clock.BlackSecondsLeft();

  window->TakeBack();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), total - 4);
  EXPECT_FALSE(program->GetForcedMovesEnabled());
  // The computer's time is given back, the human's is not; the human is to move again.
  EXPECT_EQ(clock.WhiteSecondsLeft(), 600);
  EXPECT_LE(clock.BlackSecondsLeft(), blackLeft);
  EXPECT_EQ(window->calls.back(), "SetReadiness(0)");
}

TEST_F(TakeBack, BetweenHumansTakesBackTheLastRealMove) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  PlayUserMoves({"f5", "d6", "c3"});
  window->TakeBack();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  // The main line still holds the move taken back, for a step forward.
  ASSERT_TRUE(program->CanStepForward());
  EXPECT_EQ(program->GetForwardMove().GetMoveString(), "c3");
}

TEST_F(TakeBack, InPracticeAPassIsTakenBackWithTheMoveBeforeIt) {
  // Practice up to black's pass, then white's next move is left to be made.
  std::vector<OthelloMove> moves = GameWithBlackPass();
  moves.pop_back();
  program->InitPracticeSession();
  PlayAsHumans(moves);
  const int made = program->GetGame().GetNumberOfMoves();
  ASSERT_EQ(made, static_cast<int>(moves.size()));
  ASSERT_TRUE(program->GetGame().GetLastMove().IsPass());
  window->TakeBack();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), made - 2);
}

TEST_F(GamePlay, PauseAfterAMoveIgnoresASecondMove) {
  program->SetPause(1);
  program->InitGameSession();
  // During the pause the user clicks a square the computer could play.
  window->duringSleep.push_back([this] { PlayUserMoves({"f4"}); });
  PlayUserMoves({"f5"});
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  EXPECT_EQ(FileLines("foo.log").size(), 2u);
  // The pause dispatched events before the computer replied.
  EXPECT_GE(window->CallsStartingWith("SleepingAction").size(), 19u);
  EXPECT_EQ(window->calls.back(), "SetReadiness(0)");
}

TEST_F(GamePlay, NewGameDuringThePauseEndsTheOldMove) {
  program->SetPause(1);
  program->InitGameSession();
  window->duringSleep.push_back([this] {
    program->InitGameSession();
    window->ClearCalls();
  });
  PlayUserMoves({"f5"});
  // The new game waits for the user; nothing of the old one went on.
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  EXPECT_TRUE(window->CallsStartingWith("SetReadiness(2)").empty());
  EXPECT_EQ(FileLines("foo.log").size(), 1u);
}

TEST_F(GamePlay, CloseDuringThePauseLeavesTheWindowAlone) {
  program->SetPause(1);
  program->InitGameSession();
  window->duringSleep.push_back([this] { window->Close(); });
  PlayUserMoves({"f5"});
  EXPECT_TRUE(window->destroyed);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  // Nothing reaches the controller's window any more.
  program->InitGameSession();
}

TEST_F(GamePlay, RandomColourIsDrawnForEveryNewGame) {
  program->SetComputerFunction(RANDOM_COLOR_FUNCTION);
  int computerBlack = 0;
  for (int game = 0; game < 40; game++) {
    program->InitGameSession();
    if (window->CallsStartingWith("AskForStart").size() > 0)
      computerBlack++;
    window->ClearCalls();
  }
  // Both colours come up; each draw is fair.
  EXPECT_GT(computerBlack, 0);
  EXPECT_LT(computerBlack, 40);
}

TEST_F(GamePlay, SelfPlayPlaysBothSidesToTheEnd) {
  program->InitSelfPlaySession();
  program->StartGame();
  EXPECT_TRUE(program->GetGame().IsGameOver());
  EXPECT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
