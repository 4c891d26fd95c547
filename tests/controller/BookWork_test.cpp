// Learning and negamaxing the opening book beside the play loop: never inside a running search,
// never inside each other, never cut short, and settings changed meanwhile shown afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "ProgramFixture.h"
#include "storage/FileLock.h"

namespace {

using namespace std::chrono_literals;

class BookWork : public ProgramFixture {
 protected:
  // The book's time stamp set far back, so that any rewrite shows.
  void AgeTheBook() {
    std::filesystem::last_write_time("book.bin", std::filesystem::file_time_type::clock::now() - 24h);
    aged = std::filesystem::last_write_time("book.bin");
  }
  bool BookRewritten() const { return std::filesystem::last_write_time("book.bin") != aged; }

  // A finished game in a game session between two humans, to be learnt; learning searches deep
  // enough to call back into the window.
  void FinishedHumanGame() {
    program->SetComputerFunction(INACTIVE_FUNCTION);
    program->InitGameSession();
    program->SetGame(FinishedGame());
    program->SetDeviationLevel(DEEP / 2);
    window->ClearCalls();
    window->deepestSleep = 0;
  }

  std::filesystem::file_time_type aged;
};

TEST_F(BookWork, NothingTouchesTheBookWhileTheEngineSearches) {
  program->SetComputerFunction(PLAYS_WHITE_FUNCTION);
  program->InitGameSession();
  program->SetSearchLevel(DEEP, 4, 4);
  AgeTheBook();
  window->duringSleep.push_back([this] {
    EXPECT_FALSE(program->MayWorkOnBook());
    program->NegamaxBook();
    program->LearnCurrentGame();
    window->Force();
  });
  ClickFirstLegalMove();
  EXPECT_TRUE(window->duringSleep.empty()) << "the search never called back";
  EXPECT_EQ(window->deepestSleep, 1);
  EXPECT_FALSE(BookRewritten());
  EXPECT_FALSE(std::filesystem::exists("learn.log"));
  // The computer's reply was made, the engine is idle again.
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  EXPECT_TRUE(program->MayWorkOnBook());
}

TEST_F(BookWork, LearningCannotStartAgainWhileItRuns) {
  FinishedHumanGame();
  window->duringSleep.push_back([this] {
    EXPECT_FALSE(program->MayWorkOnBook());
    program->LearnCurrentGame();
    program->NegamaxBook();
  });
  program->LearnCurrentGame();
  EXPECT_TRUE(window->duringSleep.empty()) << "learning never called back";
  EXPECT_EQ(window->deepestSleep, 1);
  EXPECT_EQ(FileLines("learn.log").size(), 1u) << "the game was learnt once";
  EXPECT_TRUE(program->MayWorkOnBook());
}

TEST_F(BookWork, ASettingChangedDuringLearningIsShownAfterIt) {
  program->SetComputerFunction(INACTIVE_FUNCTION);
  program->SetSearchLevel(4, 4, 4);
  program->InitPracticeSession();
  program->SetGame(FinishedGame());
  program->SetDeviationLevel(DEEP / 2);
  window->ClearCalls();
  window->deepestSleep = 0;
  // In practice a new book setting shows the position again; while the book learns that waits
  // until learning has returned.
  window->duringSleep.push_back([this] {
    program->SetBookRandomness(768);
    EXPECT_TRUE(window->CallsStartingWith("UpdateWindow").empty());
  });
  program->LearnCurrentGame();
  EXPECT_TRUE(window->duringSleep.empty());
  EXPECT_EQ(window->deepestSleep, 1);
  EXPECT_EQ(window->CallsStartingWith("UpdateWindow").size(), 1u);
  EXPECT_TRUE(window->CallsStartingWith("ShowEvaluationList").empty())
      << "learning's searches are not shown as the practice evaluations";
}

TEST_F(BookWork, LearningRunsToItsEndWhenTheWindowCloses) {
  FinishedHumanGame();
  const auto before = std::filesystem::file_size("book.bin");
  window->duringSleep.push_back([this] {
    window->Close();
    EXPECT_FALSE(program->IdleAction()) << "a book search is never asked to stop";
  });
  program->LearnCurrentGame();
  EXPECT_TRUE(window->destroyed);
  EXPECT_EQ(FileLines("learn.log").size(), 1u);
  EXPECT_GT(std::filesystem::file_size("book.bin"), before);
}

// A game that waits for "Start game!" with the computer to move, and what Start begins there.
struct WaitingForStart {
  const char *name;
  void (*begin)(OthelloProgram &);
  // Whether Start has begun the session's play.
  bool (*started)(OthelloProgram &);
};

const WaitingForStart waitingSessions[] = {
    {"computer plays black",
     [](OthelloProgram &p) {
       p.SetComputerFunction(PLAYS_BLACK_FUNCTION);
       p.InitGameSession();
     },
     [](OthelloProgram &p) { return p.GetGame().GetNumberOfMoves() == 1; }},
    {"self-play",
     [](OthelloProgram &p) {
       p.InitGameSession();
       p.InitSelfPlaySession();
     },
     [](OthelloProgram &p) { return p.GetMode() == GAME_MODE && p.GetGame().IsGameOver(); }},
};

TEST_F(BookWork, AStartTheNegamaxCannotTakeLeavesTheGameWaitingForTheNextOne) {
  for (const WaitingForStart &session : waitingSessions) {
    SCOPED_TRACE(session.name);
    StartWithEmptyBook();
    session.begin(*program);
    ASSERT_TRUE(window->startButtonShown);
    window->ClearCalls();
    std::filesystem::remove("foo.log");
    // Another copy of the program holds the book: the negamax waits for its turn and lets the
    // window's events run meanwhile, until the user has pressed Start.
    auto other = std::make_unique<FileLock>("book.bin");
    ASSERT_TRUE(other->TryLock());
    window->duringSleep.push_back([&] {
      EXPECT_EQ(program->GetEngineWork(), EngineWork::BOOK);
      EXPECT_FALSE(program->MayStartGame());
      window->PressStart();
      other.reset();
    });
    program->NegamaxBook();
    EXPECT_TRUE(window->duringSleep.empty()) << "the negamax never let events run";
    EXPECT_EQ(window->deepestSleep, 1);
    // The button and the waiting game are as they were.
    EXPECT_TRUE(window->startButtonShown);
    EXPECT_TRUE(window->CallsStartingWith("ShowStartButton").empty());
    EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
    EXPECT_TRUE(FileLines("foo.log").empty()) << "nothing was played";
    // Once the book work has ended, Start begins the play.
    EXPECT_TRUE(program->MayStartGame());
    window->PressStart();
    EXPECT_TRUE(session.started(*program));
    EXPECT_TRUE(warnings.empty());
  }
}

}  // namespace
