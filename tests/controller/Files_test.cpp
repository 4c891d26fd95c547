// The controller's files, replay navigation, symmetries and book learning: window titles,
// warnings, the session a loaded game continues in, and the main line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FilesFixture.h"
#include "model/NamedOpenings.h"
#include "support/UnprivilegedUser.h"

namespace {

TEST_F(Files, SaveAndLoadNameTheFileInTheTitle) {
  HumanGame({"f5", "d6", "c3"});
  ASSERT_TRUE(program->SaveGame("game.kvn"));
  EXPECT_EQ(window->title, "Gvorna: game.kvn");
  EXPECT_EQ(program->GetBaseFileName(), "game");
  program->InitGameSession();
  EXPECT_EQ(window->title, "Gvorna");
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  ASSERT_TRUE(program->LoadGame("game.kvn"));
  EXPECT_EQ(window->title, "Gvorna: game.kvn");
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 3);
  EXPECT_EQ(program->GetMode(), GAME_MODE);
  program->ReleaseGame();
  EXPECT_EQ(window->title, "Gvorna");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(Files, FailedSaveAndLoadWarnAndKeepTheTitle) {
  HumanGame({"f5"});
  ASSERT_TRUE(program->SaveGame("game.kvn"));
  EXPECT_FALSE(program->SaveGame("missing/game.kvn"));
  EXPECT_FALSE(program->LoadGame("missing.kvn"));
  EXPECT_EQ(warnings,
            (Calls{"Cannot open file missing/game.kvn for writing.", "Cannot open file missing.kvn for reading."}));
}

// A file the user may not write is left as it is by a save and by the exports, each told as a file
// that cannot be opened for writing; the title keeps the game's file.
TEST_F(Files, SavesAndExportsLeaveAFileTheUserMayNotWrite) {
  HumanGame({"f5"});
  ASSERT_TRUE(program->SaveGame("game.kvn"));
  LetUnprivilegedUserWrite(directory->root());
  const std::vector<std::string> names = {"locked.kvn", "locked.txt", "locked.sgf", "locked.htm"};
  for (const std::string &name : names) {
    std::ofstream(name) << "mine";
    std::filesystem::permissions(name, std::filesystem::perms::owner_read);
  }
  const std::optional<bool> refused = RunAsUnprivilegedUser([&] {
    warnings.clear();
    const bool none = !program->SaveGame("locked.kvn") && !program->ExportAsciiGame("locked.txt") &&
                      !program->ExportSgfGame("locked.sgf") && !program->ExportHtmlGame("locked.htm", ".", true, 0);
    Calls told;
    for (const std::string &name : names)
      told.push_back("Cannot open file " + name + " for writing.");
    return none && warnings == told && window->title == "Gvorna: game.kvn";
  });
  ASSERT_TRUE(refused.has_value()) << "the writes could not run as an unprivileged user";
  EXPECT_TRUE(*refused);
  for (const std::string &name : names)
    EXPECT_EQ(directory->read(name), "mine") << name;
}

// A folder the user may not write takes no new file, but the files in it that the user may write
// are saved and exported into, as any program that opens them for writing does.
TEST_F(Files, SavesAndExportsWriteAWritableFileInAFolderTheUserMayNotWrite) {
  namespace fs = std::filesystem;
  HumanGame({"f5", "d6"});
  LetUnprivilegedUserWrite(directory->root());
  fs::create_directory("shared");
  const std::vector<std::string> names = {"game.kvn", "game.sgf", "game.txt"};
  for (const std::string &name : names) {
    std::ofstream("shared/" + name) << "the old contents of the file";
    fs::permissions("shared/" + name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // The writer's own files, so that the folder alone keeps them from being replaced.
    if (RunsAsRoot())
      ASSERT_EQ(::chown(("shared/" + name).c_str(), UNPRIVILEGED_USER, UNPRIVILEGED_GROUP), 0);
  }
  fs::permissions("shared", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::optional<bool> written = RunAsUnprivilegedUser([&] {
    warnings.clear();
    const bool all = program->SaveGame("shared/game.kvn") && program->ExportAsciiGame("shared/game.txt") &&
                     program->ExportSgfGame("shared/game.sgf");
    return all && warnings.empty() && window->title == "Gvorna: shared/game.kvn";
  });
  fs::permissions("shared", fs::perms::all);
  ASSERT_TRUE(written.has_value()) << "the writes could not run as an unprivileged user";
  EXPECT_TRUE(*written);
  EXPECT_EQ(directory->entries("shared"), names);
  ASSERT_TRUE(program->LoadGame("shared/game.kvn"));
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  EXPECT_NE(directory->read("shared/game.txt").find("f5d6"), std::string::npos);
  EXPECT_NE(directory->read("shared/game.sgf").find(";B[f5]\n;W[d6]"), std::string::npos);
}

// Every failed load is told as a file that cannot be read, after what the reader noticed.
TEST_F(Files, FilesThatAreNoGameAreRefusedNamingTheFile) {
  HumanGame({"f5", "d6"});
  ASSERT_TRUE(program->SaveGame("two.kvn"));
  // The same game with black's f5 turned into a5, which flips nothing.
  std::ifstream saved("two.kvn", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(saved), {}};
  constexpr std::size_t first_move_square = 1356 + 4;
  ASSERT_EQ(bytes[first_move_square], 56);
  bytes[first_move_square] = 51;
  std::ofstream("illegal.kvn", std::ios::binary) << bytes;
  // Ends inside its second move record.
  std::ofstream("cut.kvn", std::ios::binary) << bytes.substr(0, 1356 + 233 + 100);
  std::ofstream("text.kvn") << "not a game";
  std::ofstream("empty.kvn");
  // Games of other formats come in through the import commands only, whatever their names say.
  std::ofstream("game.sgf") << "(;GM[2]FF[4]SZ[8]AB[e4][d5]AW[d4][e5]PL[B];B[f5];W[d6])";
  std::ofstream("game.PGN") << "[Event \"Club\"]\n1. f5 d6 2. c3\n";
  const struct {
    const char *path;
    Calls warnings;
  } cases[] = {
      {"empty.kvn", {"Cannot open file empty.kvn for reading."}},
      {"text.kvn", {"Cannot open file text.kvn for reading."}},
      {"game.sgf", {"Cannot open file game.sgf for reading."}},
      {"game.PGN", {"Cannot open file game.PGN for reading."}},
      {"illegal.kvn", {"Cannot open file illegal.kvn for reading."}},
      {"cut.kvn", {"i=1  nOM=2", "Cannot open file cut.kvn for reading."}},
      {".", {"Cannot open file . for reading."}},
  };
  HumanGame({"f5"});
  ASSERT_TRUE(program->SaveGame("game.kvn"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    warnings.clear();
    EXPECT_FALSE(program->LoadGame(c.path));
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_EQ(window->title, "Gvorna: game.kvn");
    EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  }
}

TEST_F(Files, TitleTextsOfTranslationsAreNotFormats) {
  HumanGame({"f5"});
  EXPECT_FALSE(program->SaveGame("missing/%s%n.kvn"));
  EXPECT_EQ(warnings, (Calls{"Cannot open file missing/%s%n.kvn for writing."}));
}

TEST_F(Files, ImportsContinueInTheSessionAndClearTheTitle) {
  HumanGame({"f5"});
  ASSERT_TRUE(program->SaveGame("game.kvn"));
  program->InitPracticeSession();
  ASSERT_TRUE(program->EnterTextGame("f5 d6 c3 d3"));
  EXPECT_EQ(window->title, "Gvorna");
  EXPECT_EQ(program->GetMode(), PRACTICE_MODE);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 4);
  EXPECT_EQ(window->CallsStartingWith("InitPractice").size(), 2u);
  // A failed import changes nothing.
  EXPECT_FALSE(program->EnterTextGame("f5 f5"));
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 4);
}

TEST_F(Files, LoadingInReplayReturnsToAGameWaitingForStart) {
  HumanGame({"f5", "d6", "c3", "d3", "c4"});
  ASSERT_TRUE(program->SaveGame("long.kvn"));
  program->InitReplaySession();
  program->GotoMove(2);
  HumanGame({"f5"});
  ASSERT_TRUE(program->SaveGame("short.kvn"));
  program->InitReplaySession();
  ASSERT_TRUE(program->LoadGame("long.kvn"));
  EXPECT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_EQ(program->GetReplayGame().GetNumberOfMoves(), 1);
  ASSERT_TRUE(program->LoadGame("short.kvn"));
  // The main line is the loaded game: nothing to step forward to.
  EXPECT_FALSE(program->CanStepForward());
}

// Saved in a replay at any position, the file holds the whole replayed game, with the information
// edited meanwhile; the title names the file as after any save. The exports write the position
// shown, and a replay broken off is a game of its own, saved as it stands.
TEST_F(Files, SavingInAReplayKeepsTheWholeGame) {
  const std::vector<std::string> moves = {"f5", "d6", "c3", "d3", "c4", "f4"};
  const auto saved = [](const char *path) {
    OthelloGame game;
    EXPECT_TRUE(game.LoadGame(path)) << path;
    return game;
  };
  HumanGame(moves);
  ASSERT_TRUE(program->SaveGame("game.kvn"));
  program->InitReplaySession();
  program->GotoMove(2);
  program->GetGame().SetGameInfo("Club final");
  ASSERT_TRUE(program->SaveGame(program->GetFileName().c_str()));
  ASSERT_TRUE(program->SaveGame("copy.kvn"));
  EXPECT_EQ(window->title, "Gvorna: copy.kvn");
  for (const char *path : {"game.kvn", "copy.kvn"}) {
    const OthelloGame game = saved(path);
    EXPECT_EQ(game.GetNumberOfMoves(), 6) << path;
    char info[OthelloGame::INFO_SIZE];
    game.GetGameInfo(info, sizeof info);
    EXPECT_STREQ(info, "Club final") << path;
  }
  EXPECT_EQ(program->GetMode(), REPLAY_MODE);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  ASSERT_TRUE(program->ExportSgfGame("shown.sgf"));
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  OthelloGame exported;
  ASSERT_TRUE(exported.ImportSgfGame("shown.sgf"));
  EXPECT_EQ(exported.GetNumberOfMoves(), 2);

  // The replay goes on after the save, and saves again whole.
  program->StepForwardRequested();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 3);
  program->GotoFinalPositionRequested();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 6);
  program->GotoMove(4);
  ASSERT_TRUE(program->SaveGame(program->GetFileName().c_str()));
  EXPECT_EQ(saved("copy.kvn").GetNumberOfMoves(), 6);

  program->BreakReplay();
  ASSERT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_EQ(window->title, "Gvorna: copy.kvn");
  ASSERT_TRUE(program->SaveGame(program->GetFileName().c_str()));
  EXPECT_EQ(saved("copy.kvn").GetNumberOfMoves(), 4);
  EXPECT_TRUE(warnings.empty());
}

// An analysis or a retrograde analysis walks the replayed game too: a save during the run writes
// the whole of it, with the evaluations made so far.
TEST_F(Files, SavingDuringTheAnalysisOfAReplayKeepsTheWholeGame) {
  const struct {
    void (OthelloProgram::*start)();
    int evaluated;  // the move whose evaluation the save follows
  } cases[] = {
      {&OthelloProgram::InitAnalysisSession, 3},
      {&OthelloProgram::InitRetrogradSession, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.evaluated);
    HumanGame({"f5", "d6", "c3", "d3", "c4", "f4"});
    program->InitReplaySession();
    program->GotoMove(2);
    OthelloGame saved;
    window->After("UpdateAnalysis(" + std::to_string(c.evaluated) + ")", [&] {
      ASSERT_LT(program->GetGame().GetNumberOfMoves(), 6);
      ASSERT_TRUE(program->SaveGame("analysed.kvn"));
      ASSERT_TRUE(saved.LoadGame("analysed.kvn"));
    });
    (program.get()->*c.start)();
    ASSERT_EQ(saved.GetNumberOfMoves(), 6);
    EXPECT_GT(saved.GetMove(c.evaluated).GetEvalDepth(), 0);
  }
}

TEST_F(Files, ReplayNavigation) {
  HumanGame({"f5", "d6", "c3", "d3", "c4"});
  std::filesystem::remove("foo.log");
  program->InitReplaySession();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  program->StepForwardRequested();
  EXPECT_EQ(FileLines("foo.log"), (Calls{"mode=3 move=f5"}));
  program->GotoMove(99);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 5);
  // At the end a step forward plays nothing and clears the analysis information.
  window->ClearCalls();
  program->StepForwardRequested();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 5);
  EXPECT_EQ(window->CallsStartingWith("ClearInfoPanelAnalysisInfo").size(), 1u);
  program->GotoMove(0);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  program->GotoFinalPositionRequested();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 5);
  program->GotoInitialPositionRequested();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  program->BreakReplay();
  EXPECT_EQ(program->GetMode(), GAME_MODE);
}

TEST_F(Files, BreakingOffAReplayKeepsTheRestOfTheGameToStepThrough) {
  const std::vector<std::string> moves = {"f5", "d6", "c3", "d3", "c4"};
  HumanGame(moves);
  program->InitReplaySession();
  program->GotoMove(2);
  program->BreakReplay();
  ASSERT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  for (std::size_t played = 2; played < moves.size(); ++played) {
    ASSERT_TRUE(program->CanStepForward()) << played;
    EXPECT_EQ(program->GetForwardMove().GetMoveString(), moves[played]);
    program->PlayerMovePerformed(program->GetForwardMove());
  }
  EXPECT_FALSE(program->CanStepForward());

  // Broken off at the start, as after Goto start, the whole game is still there.
  program->InitReplaySession();
  program->GotoInitialPositionRequested();
  program->BreakReplay();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  ASSERT_TRUE(program->CanStepForward());
  EXPECT_EQ(program->GetForwardMove().GetMoveString(), "f5");
  // A move of its own replaces the line, as in a game.
  PlayUserMoves({"e6"});
  EXPECT_FALSE(program->CanStepForward());
}

TEST_F(Files, ReplayShowsTheAnalysisOfTheNextMove) {
  HumanGame({"f5", "d6"});
  program->InitAnalysisSession();
  program->InitReplaySession();
  const std::string last = window->CallsStartingWith("UpdateInfoPanelAnalysisInfo").back();
  EXPECT_EQ(last.rfind("UpdateInfoPanelAnalysisInfo(f5,", 0), 0u) << last;
}

// A symmetry in a replay shows the next move's analysis of the transformed game, and at the end of
// the game none, just as a step back and forward there does; the engine is not asked.
TEST_F(Files, ASymmetryInReplayShowsTheNextMoveOfTheTransformedGame) {
  HumanGame({"f5", "d6", "c3", "d3", "c4"});
  program->InitAnalysisSession();
  program->InitReplaySession();
  // What a step back and forward to the position shows beside the board.
  const auto stepShows = [&](int played) {
    program->GotoMove(played - 1);
    window->ClearCalls();
    program->GotoMove(played);
    Calls shown = {"UpdateWindow(" + std::to_string(played) + ")"};
    for (const std::string &call : window->calls)
      for (const char *name :
           {"UpdateComputerEvaluations", "UpdateInfoPanelAnalysisInfo", "ClearInfoPanelAnalysisInfo", "ClearStatusBar"})
        if (call.rfind(name, 0) == 0)
          shown.push_back(call);
    return shown;
  };
  // Each symmetry turns the game the ones before it left; the next move is c4 at first.
  const struct {
    const char *name;
    void (OthelloProgram::*symmetry)();
    const char *nextMove;
  } symmetries[] = {
      {"rotation", &OthelloProgram::Rotate90Degrees, "d6"},
      {"down diagonal", &OthelloProgram::TransposeInDownDiagonal, "f4"},
      {"up diagonal", &OthelloProgram::TransposeInUpDiagonal, "e3"},
  };
  for (const auto &s : symmetries) {
    SCOPED_TRACE(s.name);
    program->GotoMove(4);
    window->ClearCalls();
    (program.get()->*s.symmetry)();
    const Calls transformed = window->calls;
    ASSERT_EQ(transformed.size(), 3u) << ::testing::PrintToString(transformed);
    EXPECT_EQ(transformed[2].rfind(std::string("UpdateInfoPanelAnalysisInfo(") + s.nextMove + ",", 0), 0u)
        << transformed[2];
    EXPECT_EQ(transformed, stepShows(4));
  }
  program->GotoMove(5);
  window->ClearCalls();
  program->Rotate90Degrees();
  const Calls atTheEnd = window->calls;
  EXPECT_EQ(atTheEnd, (Calls{"UpdateWindow(5)", "ClearInfoPanelAnalysisInfo", "ClearStatusBar"}));
  EXPECT_EQ(atTheEnd, stepShows(5));
}

TEST_F(Files, MoveInReplayBranchesIntoPracticeUntilTakenBack) {
  HumanGame({"f5", "d6", "c3", "d3", "c4", "f4", "c5", "b3", "c2", "e6", "c6", "b4"});
  program->InitReplaySession();
  program->GotoMove(12);
  program->GotoMove(11);
  ASSERT_EQ(program->GetGame().GetNumberOfMoves(), 11);
  ASSERT_TRUE(ClickFirstLegalMove());
  EXPECT_EQ(program->GetMode(), PRACTICE_MODE);
  EXPECT_EQ(program->GetMainLineLength(), 11);
  window->TakeBack();
  EXPECT_EQ(program->GetMode(), REPLAY_MODE);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 11);
}

TEST_F(Files, ReplacingTheGameEndsPracticeFromReplay) {
  HumanGame({"f5", "d6", "c3", "d3"});
  program->InitReplaySession();
  program->GotoMove(3);
  ASSERT_TRUE(ClickFirstLegalMove());
  ASSERT_EQ(program->GetMode(), PRACTICE_MODE);
  // A shorter game entered in practice is no branch of the old replay.
  ASSERT_TRUE(program->EnterTextGame("f5"));
  window->TakeBack();
  EXPECT_EQ(program->GetMode(), PRACTICE_MODE);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  EXPECT_EQ(program->GetMainLineLength(), 0);
}

TEST_F(Files, InitialPositionOfPracticeFromReplayReturnsToTheReplay) {
  HumanGame({"f5", "d6", "c3"});
  program->InitReplaySession();
  program->GotoMove(1);
  ASSERT_TRUE(ClickFirstLegalMove());
  program->GotoInitialPositionRequested();
  EXPECT_EQ(program->GetMode(), REPLAY_MODE);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
}

TEST_F(Files, SymmetriesTransformTheMainLine) {
  HumanGame({"f5", "d6", "c3", "d3"});
  window->TakeBack();
  window->TakeBack();
  window->TakeBack();
  ASSERT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  program->TransposeInDownDiagonal();
  EXPECT_EQ(program->GetGame().GetMove(1).GetMoveString(), "e6");
  ASSERT_TRUE(program->CanStepForward());
  EXPECT_EQ(program->GetForwardMove().GetMoveString(), "f4");
  window->calls.clear();
  program->PlayerMovePerformed(program->GetForwardMove());
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 2);
}

// In practice a symmetry starts no evaluation: the moves evaluated before it stand on their
// transformed squares, and a move clicked there keeps its evaluation.
TEST_F(Files, ASymmetryInPracticeKeepsTheEvaluatedMoves) {
  program->InitPracticeSession();
  PlayUserMoves({"f5"});
  const OthelloMoveList evaluated = window->shownEvaluations;
  ASSERT_GT(evaluated.Size(), 1);
  window->ClearCalls();
  program->Rotate90Degrees();
  EXPECT_EQ(window->calls, (Calls{"UpdateWindow(1)"}));
  EXPECT_EQ(program->GetGame().GetMove(1).GetMoveString(), "e3");

  OthelloMove expected = evaluated[evaluated.Size() - 1];
  expected.Rotate90Degrees();
  ASSERT_NE(expected.GetEvalInfo().type, MoveEvaluationType::NONE);
  window->ClickSquare(expected.GetSquare().row, expected.GetSquare().column);
  ASSERT_EQ(program->GetGame().GetNumberOfMoves(), 2);
  const OthelloMove &played = program->GetGame().GetMove(2);
  EXPECT_EQ(played.GetMoveString(), expected.GetMoveString());
  EXPECT_EQ(played.GetEvalInfo().type, expected.GetEvalInfo().type);
  EXPECT_EQ(played.GetEvalInfo().score, expected.GetEvalInfo().score);
  char variation[64], expectedVariation[64];
  played.GetPrincipalVariationString(variation, sizeof variation);
  expected.GetPrincipalVariationString(expectedVariation, sizeof expectedVariation);
  EXPECT_STREQ(variation, expectedVariation);
}

TEST_F(Files, SetupAcceptedOrCancelled) {
  HumanGame({"f5"});
  program->InitSetupSession();
  EXPECT_EQ(window->calls.back(), "InitSetup(1)");
  program->CompleteSetupSession(OthelloGame(), false);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 1);
  EXPECT_EQ(program->GetMode(), GAME_MODE);
  program->InitSetupSession();
  program->CompleteSetupSession(OthelloGame(), true);
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  EXPECT_EQ(window->title, "Gvorna");
}

TEST_F(Files, SetupOfAnOpeningIsAGameOfItsMovesFromTheStart) {
  HumanGame({"f5"});
  program->InitSetupSession();
  // OK with an opening chosen, as the main window makes the game of what the set-up panel hands
  // it: the standard start position, black first, and the opening's moves and name.
  OthelloGame opening;
  ASSERT_TRUE(ReplayOpening("Heath", opening));
  OthelloGame setUp(OthelloBoard(), opening.GetBoard(), BLACK_COLOR, opening.GetAtMove(), opening.GetAllMoves());
  setUp.SetOpeningName("Heath");
  program->CompleteSetupSession(setUp, true);

  const OthelloGame &game = program->GetGame();
  EXPECT_EQ(program->GetMode(), GAME_MODE);
  EXPECT_EQ(window->title, "Gvorna");
  EXPECT_TRUE(game.GetStartBoard().IsInitialBoard());
  EXPECT_EQ(game.GetStartColor(), BLACK_COLOR);
  const Calls heath = {"c4", "c3", "d3", "c5", "b4"};
  Calls played;
  for (int n = 1; n <= game.GetNumberOfMoves(); ++n)
    played.push_back(game.GetMove(n).GetMoveString());
  EXPECT_EQ(played, heath);
  EXPECT_EQ(game.GetAtMove(), WHITE_COLOR);
  EXPECT_EQ(game.GetOpeningName(), "Heath");
  EXPECT_TRUE(game.HoldsLegalGame());

  for (std::size_t taken = 0; taken < heath.size(); ++taken)
    window->TakeBack();
  EXPECT_EQ(program->GetGame().GetNumberOfMoves(), 0);
  EXPECT_TRUE(program->GetGame().GetBoard().IsInitialBoard());
  EXPECT_EQ(program->GetGame().GetAtMove(), BLACK_COLOR);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(Files, LearningAFinishedGameRewritesTheBook) {
  const auto before = std::filesystem::file_size("book.bin");
  program->InitGameSession();
  program->SetGame(FinishedGame());
  program->LearnCurrentGame();
  EXPECT_GT(std::filesystem::file_size("book.bin"), before);
  EXPECT_EQ(FileLines("learn.log").size(), 1u);
  program->NegamaxBook();
  EXPECT_GT(std::filesystem::file_size("book.bin"), before);
}

TEST_F(Files, UnfinishedGamesAreNotLearnt) {
  HumanGame({"f5"});
  program->LearnCurrentGame();
  EXPECT_FALSE(std::filesystem::exists("learn.log"));
}

}  // namespace
