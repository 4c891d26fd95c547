// The controller's file commands, exports, board symmetries, replay navigation and book
// learning.
#include "OthelloProgram.h"

#include <cstdio>
#include <new>

#include "DisplayInterface.h"
#include "ErrorReport.h"
#include "Vorna.h"
#include "texts/TextSlot.h"

namespace {

constexpr const char *PROGRAM_TITLE = "Gvorna";
// Where the invariant check of the navigation reports from.
constexpr int INITIAL_POSITION_MODE_LINE = 1275;

// Draws and writes an export of pictures as large as the user asks; one too large for the memory
// left is a file not written, reported as such, rather than the end of the program.
template <typename Export>
bool PicturesWritten(Export exportPictures) {
  try {
    return exportPictures();
  } catch (const std::bad_alloc &) {
    return false;
  }
}

}  // namespace

void OthelloProgram::SetFileName(const std::string &name) {
  currentGame.SetFileName(name);
  const std::string title = name.empty() ? PROGRAM_TITLE : std::string(PROGRAM_TITLE) + ": " + name;
  othelloWindow->SetTitle(title.c_str());
}

OthelloGame OthelloProgram::GameToSave() const {
  if (!WalksReplayedGame(mode))
    return currentGame;
  // The position shown is only the beginning of the replayed game: the file keeps the whole of
  // it, with the information as the user last edited it, rather than losing the moves to come.
  OthelloGame whole = replayGame;
  char info[OthelloGame::INFO_SIZE];
  currentGame.GetGameInfo(info, sizeof info);
  whole.SetGameInfo(info);
  return whole;
}

bool OthelloProgram::SaveGame(const char *path) {
  if (!GameToSave().SaveGame(path)) {
    warn_about_file(TXT_CANNOT_OPEN_FOR_WRITING, path);
    return false;
  }
  SetFileName(path);
  return true;
}

bool OthelloProgram::LoadGame(const char *path) {
  if (EngineWorking())
    return false;
  if (!currentGame.LoadGame(path)) {
    warn_about_file(TXT_CANNOT_OPEN_FOR_READING, path);
    return false;
  }
  SetFileName(path);
  ContinueWithNewGame();
  return true;
}

void OthelloProgram::ReleaseGame() { SetFileName(""); }

bool OthelloProgram::EnterTextGame(const char *text) {
  return ImportGame(&OthelloGame::EnterTextGame, text);
}

bool OthelloProgram::ImportTextGame(const char *path) {
  return ImportGame(&OthelloGame::ImportTextGame, path);
}

bool OthelloProgram::ImportSgfGame(const char *path) {
  return ImportGame(&OthelloGame::ImportSgfGame, path);
}

bool OthelloProgram::ImportPgnGame(const char *path) {
  return ImportGame(&OthelloGame::ImportPgnGame, path);
}

bool OthelloProgram::ImportGame(bool (OthelloGame::*import)(const char *), const char *source) {
  if (EngineWorking())
    return false;
  const bool ok = (currentGame.*import)(source);
  if (ok)
    FinalizeImport();
  return ok;
}

void OthelloProgram::ImportThorGame(const char *moveText) {
  if (EngineWorking())
    return;
  currentGame.ImportThorGame(moveText);
  FinalizeImport();
}

void OthelloProgram::FinalizeImport() {
  SetFileName("");
  ContinueWithNewGame();
}

void OthelloProgram::ContinueWithNewGame() {
  BeginSession();
  mainLine = currentGame;
  if (mode != PRACTICE_MODE) {
    mode = GAME_MODE;
    waitingForStart = true;
  }
  if (!EnterInWindow(mode == PRACTICE_MODE ? &DisplayInterface::InitPractice
                                           : &DisplayInterface::InitGame))
    return;
  Proceed();
}

bool OthelloProgram::Exported(bool ok, const char *path) {
  if (!ok)
    warn_about_file(TXT_CANNOT_OPEN_FOR_WRITING, path);
  return ok;
}

bool OthelloProgram::ExportAsciiGame(const char *path) {
  return Exported(currentGame.ExportAsciiGame(path), path);
}

bool OthelloProgram::ExportSgfGame(const char *path) {
  return Exported(currentGame.ExportSgfGame(path), path);
}

bool OthelloProgram::ExportHtmlGame(const char *path, const char *pictureDirectory, bool applet,
                                    int pictureSize) {
  // The page, the applet archive and the pictures each fail on their own: each is named.
  ExportFaults faults;
  const bool drawn = PicturesWritten([&] {
    currentGame.ExportHtmlGame(path, pictureDirectory, applet, pictureSize, &faults);
    return true;
  });
  if (!drawn)
    faults.push_back({TXT_CANNOT_OPEN_FOR_WRITING, path});
  for (const ExportFault &fault : faults)
    warn_about_file(fault.textSlot, fault.path.c_str());
  return faults.empty();
}

bool OthelloProgram::ExportEpsGame(const char *path, int points, bool discBackground, int firstMove,
                                   FrameType frame) {
  return Exported(currentGame.ExportEpsGame(path, points, discBackground, firstMove, frame), path);
}

bool OthelloProgram::ExportPngGame(const char *path, int pixels, int firstMove) {
  return Exported(
      PicturesWritten([&] { return currentGame.ExportPngGame(path, pixels, firstMove); }), path);
}

bool OthelloProgram::ExportEpsBoard(const char *path, int points, bool lastMove, bool flippedDiscs,
                                    FrameType frame) {
  return Exported(currentGame.ExportEpsBoard(path, points, lastMove, flippedDiscs, frame), path);
}

bool OthelloProgram::ExportBmpBoard(const char *path, int pixels) {
  return Exported(
      PicturesWritten([&] { return currentGame.ExportBmpBoard(GetLanguage(), path, pixels); }),
      path);
}

bool OthelloProgram::ExportPngBoard(const char *path, int pixels) {
  return Exported(
      PicturesWritten([&] { return currentGame.ExportPngBoard(GetLanguage(), path, pixels); }),
      path);
}

template <typename Symmetry>
void OthelloProgram::TransformGames(Symmetry symmetry) {
  // The engine's search stands on the position as it was.
  if (EngineWorking())
    return;
  for (OthelloGame *game : {&currentGame, &replayGame, &mainLine})
    symmetry(*game);
  // A move clicked in practice keeps its evaluation on the transformed square; nothing is
  // evaluated again.
  symmetry(evaluatedMoves);
  symmetry(evaluatedBoard);
  // The next move's lines name its squares, and the redraw took their values off the board.
  if (ShowGameUnchanged(false) && mode == REPLAY_MODE)
    ShowReplayAnalysis();
}

void OthelloProgram::TransposeInDownDiagonal() {
  TransformGames([](auto &transformed) { transformed.TransposeInDownDiagonal(); });
}

void OthelloProgram::TransposeInUpDiagonal() {
  TransformGames([](auto &transformed) { transformed.TransposeInUpDiagonal(); });
}

void OthelloProgram::Rotate90Degrees() {
  TransformGames([](auto &transformed) { transformed.Rotate90Degrees(); });
}

void OthelloProgram::PlayReplayMovesUpTo(int moveCount) {
  while (currentGame.GetNumberOfMoves() < moveCount &&
         currentGame.GetNumberOfMoves() < replayGame.GetNumberOfMoves()) {
    // Without a window no move is made, and the loop would never end.
    if (!MakeMove(replayGame.GetMove(currentGame.GetNumberOfMoves() + 1), false))
      return;
  }
}

void OthelloProgram::TakeBackTo(int moveCount) {
  while (currentGame.GetNumberOfMoves() > moveCount)
    currentGame.TakeBackMove();
  changeCount++;
}

void OthelloProgram::RewindGame() {
  currentGame.Rewind();
  changeCount++;
}

void OthelloProgram::StepForwardRequested() {
  if (mode != REPLAY_MODE || EngineWorking())
    return;
  PlayReplayMovesUpTo(currentGame.GetNumberOfMoves() + 1);
  Proceed();
}

void OthelloProgram::GotoFinalPositionRequested() {
  if (mode != REPLAY_MODE || EngineWorking())
    return;
  PlayReplayMovesUpTo(replayGame.GetNumberOfMoves());
  Proceed();
}

void OthelloProgram::GotoInitialPositionRequested() {
  if (EngineWorking())
    return;
  switch (mode) {
    case GAME_MODE: ResetClock(blackTimeLimit, whiteTimeLimit); [[fallthrough]];
    case PRACTICE_MODE:
      RewindGame();
      othelloWindow->ClearStatusBar();
      othelloWindow->ShowPassButton(false);
      break;
    case REPLAY_MODE:
      RewindGame();
      othelloWindow->ClearStatusBar();
      break;
    default: InvariantFailed(INITIAL_POSITION_MODE_LINE);
  }
  Proceed();
}

void OthelloProgram::GotoMove(int moveCount) {
  if (EngineWorking())
    return;
  if (mode == REPLAY_MODE) {
    if (currentGame.GetNumberOfMoves() < moveCount)
      PlayReplayMovesUpTo(moveCount);
    else
      TakeBackTo(moveCount);
    Proceed();
  } else if (mode == PRACTICE_MODE) {
    TakeBackTo(moveCount);
    // Before the play loop, which lets commands through: a new game among them keeps its own.
    forcedMovesEnabled = false;
    Proceed();
  }
}

void OthelloProgram::BreakReplay() {
  if (EngineWorking())
    return;
  if (FinishReplaySession())
    Proceed();
}

bool OthelloProgram::CanStepForward() const {
  return mainLine.GetNumberOfMoves() > currentGame.GetNumberOfMoves();
}

OthelloMove OthelloProgram::GetForwardMove() const {
  return mainLine.GetMove(currentGame.GetNumberOfMoves() + 1);
}

int OthelloProgram::GetMainLineLength() const {
  if (mode == PRACTICE_MODE && practiceFromReplay)
    return branchMoveCount - 1;
  return currentGame.GetNumberOfMoves();
}

void OthelloProgram::LearnCurrentGame() {
  // The book learns only finished games from the standard start; any other would not replay.
  if (currentGame.IsLearnable())
    WorkOnBook([this] { vorna->LearnGame(currentGame); });
}

void OthelloProgram::NegamaxBook() {
  WorkOnBook([this] { vorna->NegamaxBook(); });
}

void OthelloProgram::WorkOnBook(const std::function<void()> &operation) {
  if (EngineWorking())
    return;
  operation();
  if (TakeDeferredReevaluation() && HasWindow())
    Proceed();
}

OthelloBoard OthelloProgram::GetStabilityBoard(const OthelloBoard &board, ColorType side) {
  return vorna->GetStabilityBoard(board, side);
}
