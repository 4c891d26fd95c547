// Whatever the user does while the engine works, no engine call starts inside the running one:
// the adapter tells what the engine does, every session start and navigation asks it, and the
// controller alone decides what a chosen square means.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

struct UserAction {
  const char *name;
  std::function<void(OthelloProgram &)> act;
};

// Everything that starts a session, replaces the game or moves through it, each of which would
// start an engine call when the engine were idle.
const std::vector<UserAction> &EngineStarters() {
  static const std::vector<UserAction> actions = {
      {"new game", [](OthelloProgram &p) { p.InitGameSession(); }},
      {"new practice", [](OthelloProgram &p) { p.InitPracticeSession(); }},
      {"replay", [](OthelloProgram &p) { p.InitReplaySession(); }},
      {"analysis", [](OthelloProgram &p) { p.InitAnalysisSession(); }},
      {"retrograde analysis", [](OthelloProgram &p) { p.InitRetrogradSession(); }},
      {"self-play", [](OthelloProgram &p) { p.InitSelfPlaySession(); }},
      {"set-up", [](OthelloProgram &p) { p.InitSetupSession(); }},
      {"set-up completed", [](OthelloProgram &p) { p.CompleteSetupSession(OthelloGame(), true); }},
      {"proceed as game", [](OthelloProgram &p) { p.ProceedAsGameSession(); }},
      {"proceed as practice", [](OthelloProgram &p) { p.ProceedAsPracticeSession(); }},
      {"start", [](OthelloProgram &p) { p.StartGame(); }},
      {"load", [](OthelloProgram &p) { EXPECT_FALSE(p.LoadGame("missing.kvn")); }},
      {"enter", [](OthelloProgram &p) { EXPECT_FALSE(p.EnterTextGame("f5d6c3")); }},
      {"database game", [](OthelloProgram &p) { p.ImportThorGame("f5d6c3"); }},
      {"history double click", [](OthelloProgram &p) { p.GotoMove(0); }},
      {"initial position", [](OthelloProgram &p) { p.GotoInitialPositionRequested(); }},
      {"step forward", [](OthelloProgram &p) { p.StepForwardRequested(); }},
      {"final position", [](OthelloProgram &p) { p.GotoFinalPositionRequested(); }},
      {"break replay", [](OthelloProgram &p) { p.BreakReplay(); }},
      {"evaluate all moves", [](OthelloProgram &p) { p.EvaluateAllMoves(); }},
      {"rotate", [](OthelloProgram &p) { p.Rotate90Degrees(); }},
      {"learn", [](OthelloProgram &p) { p.LearnCurrentGame(); }},
      {"negamax", [](OthelloProgram &p) { p.NegamaxBook(); }},
  };
  return actions;
}

class EngineBusy : public ProgramFixture {
 protected:
  // Every action, inside the engine's call-back: each leaves the session, the game and the board
  // as they were, and starts no search.
  void EveryActionChangesNothing() {
    ASSERT_NE(program->GetEngineWork(), EngineWork::IDLE);
    for (const UserAction &action : EngineStarters()) {
      SCOPED_TRACE(action.name);
      const ModeType mode = program->GetMode();
      const OthelloBoard board = program->GetGame().GetBoard();
      const int moves = program->GetGame().GetNumberOfMoves();
      action.act(*program);
      EXPECT_EQ(program->GetMode(), mode);
      EXPECT_TRUE(program->GetGame().GetBoard() == board);
      EXPECT_EQ(program->GetGame().GetNumberOfMoves(), moves);
      EXPECT_TRUE(warnings.empty());
    }
  }
};

TEST_F(EngineBusy, PracticeScoringRemembersTheClickAndRefusesEverythingElse) {
  program->SetSearchLevel(DEEP, 4, 4);
  window->duringSleep.push_back([this] {
    EXPECT_EQ(program->GetEngineWork(), EngineWork::ALL_MOVES);
    PlayUserMoves({"f5"});
    // The click did not make the window idle: the evaluation is still on the stack.
    EXPECT_EQ(program->GetEngineWork(), EngineWork::ALL_MOVES);
    EveryActionChangesNothing();
  });
  window->duringSleep.push_back([this] { window->Force(); });
  program->InitPracticeSession();
  EXPECT_EQ(window->deepestSleep, 1);
  EXPECT_TRUE(window->duringSleep.empty());
  // The remembered move was played once the evaluation had been cut short.
  ASSERT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  EXPECT_EQ(program->GetGame().GetMove(1).GetMoveString(), "f5");
  EXPECT_EQ(program->GetMode(), PRACTICE_MODE);
  EXPECT_EQ(program->GetEngineWork(), EngineWork::IDLE);
}

TEST_F(EngineBusy, TheComputersSearchRefusesEveryStartAndEveryClick) {
  program->InitGameSession();
  program->SetSearchLevel(DEEP, 4, 4);
  window->duringSleep.push_back([this] {
    EXPECT_EQ(program->GetEngineWork(), EngineWork::MOVE);
    ClickFirstLegalMove();
    EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
    EveryActionChangesNothing();
    window->Force();
  });
  PlayUserMoves({"f5"});
  EXPECT_EQ(window->deepestSleep, 1);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  EXPECT_EQ(window->readiness, WAITING_FOR_USER);
}

TEST_F(EngineBusy, LearningRefusesEveryStartAndEveryClick) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->InitPracticeSession();
  program->SetGame(FinishedGame());
  program->SetDeviationLevel(DEEP / 2);
  window->ClearCalls();
  window->duringSleep.push_back([this] {
    EXPECT_EQ(program->GetEngineWork(), EngineWork::BOOK);
    EveryActionChangesNothing();
    window->TakeBack();
    EXPECT_EQ(program->GetGame().GetNumberOfMoves(), FinishedGame().GetNumberOfMoves());
  });
  program->LearnCurrentGame();
  EXPECT_TRUE(window->duringSleep.empty()) << "learning never called back";
  EXPECT_EQ(window->deepestSleep, 1);
  EXPECT_EQ(FileLines("learn.log").size(), 1u);
}

TEST_F(EngineBusy, ASessionStartedBetweenTheSearchesOfARunEndsTheRun) {
  program->InitGameSession();
  program->SetGame(FinishedGame());
  program->InitReplaySession();
  // While the analysed game's second position is shown, the engine is idle between two searches
  // of the run: a new game may begin, and the run must not play its moves into it.
  window->After("UpdateWindow(2)", [this] {
    EXPECT_TRUE(program->RunInProgress());
    EXPECT_EQ(program->GetEngineWork(), EngineWork::IDLE);
    program->InitGameSession();
  });
  program->InitAnalysisSession();
  EXPECT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  EXPECT_FALSE(program->RunInProgress());
  EXPECT_EQ(window->CallsStartingWith("UpdateAnalysis").size(), 2u);
}

struct SquareCase {
  const char *name;
  std::function<void(OthelloProgram &)> arrange;
  SquareType square;
  // The moves of the game afterwards, and its session.
  int moves;
  ModeType mode;
};

TEST_F(EngineBusy, AChosenSquareMeansWhatTheSessionAsItStandsSays) {
  const SquareType f5 = Square("f5");
  const auto newGame = [](OthelloProgram &p) { p.InitGameSession(); };
  const std::vector<SquareCase> cases = {
      {"game, the user's legal move", newGame, f5, 2, GAME_MODE},
      {"game, an illegal square", newGame, Square("e5"), 0, GAME_MODE},
      {"game, the pass square", newGame, SquareType(), 0, GAME_MODE},
      {"game waiting for Start, the computer's move",
       [](OthelloProgram &p) {
         p.SetComputerFunction(PLAYS_BLACK_FUNCTION);
         p.InitGameSession();
       },
       f5, 0, GAME_MODE},
      {"practice", [](OthelloProgram &p) { p.InitPracticeSession(); }, f5, 1, PRACTICE_MODE},
      {"replay: a move leaves it for practice", [](OthelloProgram &p) { p.InitReplaySession(); }, f5, 1, PRACTICE_MODE},
      {"set-up", [](OthelloProgram &p) { p.InitSetupSession(); }, f5, 0, SETUP_MODE},
  };
  for (const SquareCase &c : cases) {
    SCOPED_TRACE(c.name);
    program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
    program->InitGameSession();
    c.arrange(*program);
    window->ClickSquare(c.square.row, c.square.column);
    EXPECT_EQ(program->GetGame().GetNumberOfMoves(), c.moves);
    EXPECT_EQ(program->GetMode(), c.mode);
  }
}

TEST_F(EngineBusy, APracticeMoveCarriesItsEvaluationFromTheList) {
  program->InitPracticeSession();
  ASSERT_EQ(window->shownEvaluations.Size(), 4);
  OthelloMove listed;
  for (int i = 0; i < window->shownEvaluations.Size(); i++)
    if (window->shownEvaluations[i].GetMoveString() == "d3")
      listed = window->shownEvaluations[i];
  ASSERT_EQ(listed.GetMoveString(), "d3");
  PlayUserMoves({"d3"});
  const OthelloMove &played = program->GetGame().GetMove(1);
  EXPECT_EQ(played.GetEvalInfo().score, listed.GetEvalInfo().score);
  EXPECT_EQ(played.GetEvalInfo().type, listed.GetEvalInfo().type);
  EXPECT_NE(played.GetEvalInfo().type, MoveEvaluationType::NONE);
  EXPECT_EQ(played.GetEvalDepth(), listed.GetEvalDepth());
}

}  // namespace
