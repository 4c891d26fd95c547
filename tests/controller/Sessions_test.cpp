// Practice, analysis, retrograde analysis and closes while the engine works: what the user does
// during a search is remembered and carried out once the engine has returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

using Calls = std::vector<std::string>;

class Sessions : public ProgramFixture {
 protected:
  // The numbers of the UpdateAnalysis calls, in order.
  std::vector<int> AnalysedMoves() const {
    std::vector<int> numbers;
    for (const std::string &call : window->CallsStartingWith("UpdateAnalysis("))
      numbers.push_back(std::stoi(call.substr(15)));
    return numbers;
  }
  static bool Evaluated(const OthelloMove &move) { return move.GetEvalInfo().type != MoveEvaluationType::NONE; }
  static std::vector<int> Range(int from, int to, int step) {
    std::vector<int> numbers;
    for (int n = from; step > 0 ? n <= to : n >= to; n += step)
      numbers.push_back(n);
    return numbers;
  }
};

TEST_F(Sessions, PracticeRemembersOneClickDuringTheEvaluation) {
  program->SetSearchLevel(DEEP, 4, 4);
  // The first call-back brings two clicks: the first is kept, the second dropped. The next
  // evaluation is cut short by a force so that the test stays quick.
  window->duringSleep.push_back([this] { PlayUserMoves({"f5", "d6"}); });
  window->duringSleep.push_back([this] { window->Force(); });
  program->InitPracticeSession();
  const OthelloGame &game = program->GetGame();
  ASSERT_EQ(game.GetNumberOfMoves(), 1);
  EXPECT_EQ(game.GetMove(1).GetMoveString(), "f5");
  EXPECT_EQ(FileLines("foo.log"), (Calls{"mode=2 move=f5"}));
  // The remembered square was handed to the window once the evaluation had returned.
  const Calls asked = window->CallsStartingWith("GetPlayerMove");
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], "GetPlayerMove(0,5,6)");
  EXPECT_EQ(asked.back(), "GetPlayerMove(1,0,0)");
  EXPECT_EQ(window->readiness, WAITING_FOR_USER);
}

// A session that a command the window let through as it was entered has replaced, as with keys
// pressed back to back, goes no further: from the command on, the window sees what the command
// shows after that session was entered in full. Also where the window enters the playing session
// first, as a replay, an analysis or a set-up ends.
TEST_F(Sessions, ACommandLetThroughAsASessionIsEnteredHasTheLastWord) {
  using Step = std::function<void()>;
  const Step nothing = [] {};
  const auto call = [this](void (OthelloProgram::*operation)()) {
    return [this, operation] { (program.get()->*operation)(); };
  };
  const struct {
    const char *name;
    Step before;
    Step begin;
    const char *entered;
    Step command;
  } cases[] = {
      {"a set-up as a game begins", nothing, call(&OthelloProgram::InitGameSession), "InitGame(0)",
       call(&OthelloProgram::InitSetupSession)},
      {"a game as a practice begins", nothing, call(&OthelloProgram::InitPracticeSession), "InitPractice(0)",
       call(&OthelloProgram::InitGameSession)},
      {"a practice as a replay begins", nothing, call(&OthelloProgram::InitReplaySession), "InitReplay(0)",
       call(&OthelloProgram::InitPracticeSession)},
      {"a replay as a self-play begins", nothing, call(&OthelloProgram::InitSelfPlaySession), "InitSelfPlay(0)",
       call(&OthelloProgram::InitReplaySession)},
      {"a practice as a replay ends for a new game", call(&OthelloProgram::InitReplaySession),
       call(&OthelloProgram::InitGameSession), "InitGame(0)", call(&OthelloProgram::InitPracticeSession)},
      {"a practice as a replay is broken off", call(&OthelloProgram::InitReplaySession),
       call(&OthelloProgram::BreakReplay), "InitGame(0)", call(&OthelloProgram::InitPracticeSession)},
      {"a practice as an analysis ends", nothing, call(&OthelloProgram::InitAnalysisSession), "InitGame(0)",
       call(&OthelloProgram::InitPracticeSession)},
      {"a practice as a set-up is cancelled", call(&OthelloProgram::InitSetupSession),
       [this] { program->CompleteSetupSession(program->GetGame(), false); }, "InitGame(0)",
       call(&OthelloProgram::InitPracticeSession)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheLastWord(c.before, c.begin, c.entered, c.command);
  }
}

// Going back in practice turns automatic forced moves off until the next move; a new game that the
// window lets through as the position gone back to is shown has them on, as one begun after it.
TEST_F(Sessions, ANewGameLetThroughAsPracticeGoesBackKeepsItsForcedMoves) {
  program->InitPracticeSession();
  PlayUserMoves({"f5", "d6"});
  window->After("UpdateWindow(1)", [this] { program->InitGameSession(); });
  program->GotoMove(1);
  ASSERT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_TRUE(program->GetForcedMovesEnabled());
}

// A step that the window lets through as a replay is entered stays within the replay, which goes
// on from the position stepped to and waits for the user there.
TEST_F(Sessions, AStepLetThroughAsAReplayIsEnteredLeavesItWaitingForTheUser) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  PlayUserMoves({"f5", "d6", "c3"});
  window->After("InitReplay(0)", [this] { window->StepForward(); });
  program->InitReplaySession();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  EXPECT_EQ(window->CallsStartingWith("UpdateWindow").back(), "UpdateWindow(1)");
  EXPECT_EQ(window->readiness, WAITING_FOR_USER);
}

TEST_F(Sessions, PracticeEvaluatesEveryLegalMove) {
  program->InitPracticeSession();
  EXPECT_EQ(window->shownEvaluations.Size(), 4);
  for (int i = 0; i < window->shownEvaluations.Size(); i++)
    EXPECT_TRUE(Evaluated(window->shownEvaluations[i]));
  EXPECT_EQ(window->calls.back(), "SetReadiness(0)");
}

TEST_F(Sessions, AnalysisEvaluatesEveryPositionInOrder) {
  program->InitGameSession();
  program->SetGame(FinishedGame());
  const int total = program->GetGame().GetNumberOfMoves();
  program->InitAnalysisSession();
  EXPECT_EQ(AnalysedMoves(), Range(1, total, 1));
  const OthelloGame &analysed = program->GetReplayGame();
  for (int n = 1; n <= total; n++)
    EXPECT_TRUE(Evaluated(analysed.GetMove(n))) << n;
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), total);
  EXPECT_EQ(FileLines("foo.log").size(), static_cast<std::size_t>(total));
  EXPECT_EQ(FileLines("foo.log")[0], "mode=4 move=" + analysed.GetMove(1).GetMoveString());
  // Back in the game session, waiting for Start.
  EXPECT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_EQ(window->CallsStartingWith("InitGame").size(), 2u);
}

TEST_F(Sessions, RetrogradeAnalysisEvaluatesFromTheLastMoveBack) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitGameSession();
  PlayUserMoves({"f5", "d6", "c3"});
  const int total = program->GetGame().GetNumberOfMoves();
  program->InitRetrogradSession();
  EXPECT_EQ(AnalysedMoves(), Range(total, 1, -1));
  for (int n = 1; n <= total; n++)
    EXPECT_TRUE(Evaluated(program->GetReplayGame().GetMove(n)));
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), total);
  // Each position k is reached by replaying k - 1 moves; the last step replays them all.
  const Calls trace = FileLines("foo.log");
  const auto retrograde =
      std::count_if(trace.begin(), trace.end(), [](const std::string &line) { return line[5] == '5'; });
  EXPECT_EQ(retrograde, total * (total - 1) / 2 + total);
}

TEST_F(Sessions, AnalysisFromReplayStartsAtThePositionShown) {
  program->InitGameSession();
  program->SetGame(FinishedGame());
  const int total = program->GetGame().GetNumberOfMoves();
  program->InitReplaySession();
  program->GotoMove(20);
  program->InitAnalysisSession();
  EXPECT_EQ(AnalysedMoves(), Range(21, total, 1));
  EXPECT_FALSE(Evaluated(program->GetReplayGame().GetMove(20)));
}

TEST_F(Sessions, StopDuringAnalysisLeavesLaterMovesUnevaluated) {
  program->InitGameSession();
  program->SetGame(FinishedGame());
  const int total = program->GetGame().GetNumberOfMoves();
  program->InitReplaySession();
  program->GotoMove(10);
  program->SetSearchLevel(DEEP, 4, 4);
  // The user stops the analysis during the evaluation of the position before move 11.
  window->duringSleep.push_back([this] { window->Force(); });
  program->InitAnalysisSession();
  EXPECT_EQ(AnalysedMoves(), (std::vector<int>{11}));
  const OthelloGame &analysed = program->GetReplayGame();
  EXPECT_TRUE(Evaluated(analysed.GetMove(11)));
  for (int n = 12; n <= total; n++)
    EXPECT_FALSE(Evaluated(analysed.GetMove(n))) << n;
  // The rest of the game is played without evaluation, and play returns to the game session.
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), total);
  EXPECT_EQ(program->GetMode(), GAME_MODE);
}

TEST_F(Sessions, CloseDuringAnalysisStopsItAndClosesOnce) {
  program->InitGameSession();
  program->SetGame(FinishedGame());
  program->InitReplaySession();
  program->GotoMove(10);
  program->SetSearchLevel(DEEP, 4, 4);
  window->duringSleep.push_back([this] { window->Close(); });
  program->InitAnalysisSession();
  EXPECT_TRUE(window->destroyed);
  EXPECT_EQ(window->CallsStartingWith("RequestClose").size(), 1u);
  EXPECT_EQ(AnalysedMoves().size(), 0u);
  // Later sessions cannot reach the closed window.
  program->InitGameSession();
}

TEST_F(Sessions, CloseDuringSelfPlayStopsItAndClosesOnce) {
  program->InitGameSession();
  PlayUserMoves({"f5"});
  program->SetSearchLevel(DEEP, 4, 4);
  program->InitSelfPlaySession();
  window->duringSleep.push_back([this] { window->Close(); });
  program->StartGame();
  EXPECT_TRUE(window->destroyed);
  EXPECT_EQ(window->CallsStartingWith("RequestClose").size(), 1u);
}

TEST_F(Sessions, CloseWhileTheComputerThinksClosesAfterItsMove) {
  program->InitGameSession();
  program->SetSearchLevel(DEEP, 4, 4);
  window->duringSleep.push_back([this] { window->Close(); });
  PlayUserMoves({"f5"});
  EXPECT_TRUE(window->destroyed);
  EXPECT_EQ(window->CallsStartingWith("RequestClose").size(), 1u);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
}

TEST_F(Sessions, RefusedCloseIsNotAskedForAgain) {
  program->InitGameSession();
  program->SetSearchLevel(DEEP, 4, 4);
  window->refuseClose = true;
  window->duringSleep.push_back([this] { window->Close(); });
  PlayUserMoves({"f5"});
  EXPECT_FALSE(window->destroyed);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  // The next search ends normally and sends no second close.
  window->duringSleep.push_back([this] { window->Force(); });
  ASSERT_TRUE(ClickFirstLegalMove());
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 4);
  EXPECT_EQ(window->CallsStartingWith("RequestClose").size(), 1u);
}

TEST_F(Sessions, TakeBackWhileTheComputerThinksWaitsForItsMove) {
  program->InitGameSession();
  ClickFirstLegalMove();
  ClickFirstLegalMove();
  ASSERT_EQ(program->GetGame().GetNumberOfMoves(), 4);
  program->SetSearchLevel(DEEP, 4, 4);
  window->duringSleep.push_back([this] { window->TakeBack(); });
  ClickFirstLegalMove();
  // The computer's move was made, then both it and the human's move were taken back.
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 4);
  EXPECT_EQ(FileLines("foo.log").size(), 6u);
}

TEST_F(Sessions, TakeBackDuringTheEvaluationOfAllMovesIsCarriedOut) {
  program->SetSearchLevel(DEEP, 4, 4);
  program->InitGameSession();
  PlayUserMoves({"f5"});
  program->InitReplaySession();
  // A take-back asked for while all moves are evaluated in replay is carried out at once.
  window->duringSleep.push_back([this] { window->TakeBack(); });
  program->GotoMove(2);
  program->EvaluateAllMoves();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  EXPECT_EQ(window->calls.back(), "SetReadiness(0)");
}

}  // namespace
