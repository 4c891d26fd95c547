// The main window's display interface: how the controller shows games and asks the user.
#include "window/frame/OthelloWindow.h"

#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "display/AutomationReport.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/panels/OthelloInfoPanel.h"
#include "display/panels/OthelloSetupPanel.h"
#include "display/panels/OthelloStatusBar.h"
#include "display/panels/PanelIds.h"
#include "display/panels/ScreenFittedText.h"
#include "display/panels/SideToMovePanel.h"
#include "model/ComputerStats.h"
#include "model/ErrorReport.h"
#include "model/OthelloProgram.h"
#include "model/SessionHistory.h"
#include "texts/TextSlot.h"
#include "window/frame/BoardInputRules.h"
#include "window/frame/GameOverText.h"
#include "window/frame/NoticeBox.h"

namespace {

// How long a notice of a forced move or pass stays on the screen, and how often it repaints.
constexpr long NOTICE_MILLISECONDS = 2000;
constexpr unsigned long REPAINT_MILLISECONDS = 20;
// The history's moves after the position shown: grey while a game is replayed or analysed, red
// beyond the main line while playing.
const wxColour REPLAY_BRANCH_COLOUR(160, 160, 160);
const wxColour PLAY_BRANCH_COLOUR(224, 0, 0);
// Longest principal variation text shown.
constexpr int VARIATION_TEXT_SIZE = 128;

}  // namespace

void OthelloWindow::SetGame(const OthelloGame &game) {
  displayedGame = game;
  gamesShown++;
}

void OthelloWindow::SetMode(ModeType sessionMode) { mode = sessionMode; }

void OthelloWindow::SetTitle(const char *text) { wxFrame::SetTitle(readable_text(text)); }

void OthelloWindow::SetReadiness(InterfaceStatus status) {
  boardPanel->Listening(true);
  // The wait cursor while the engine thinks; learning and negamax have their wait box instead.
  SetCursor(status == ENGINE_WORKING ? wxCursor(wxCURSOR_WAIT) : wxNullCursor);
  shownReadiness = status;
  ReportToAutomation("readiness", wxString::Format("%d", status));
}

InterfaceStatus OthelloWindow::GetReadiness() const {
  return ReadinessOf(controller->GetEngineWork(), controller->RunInProgress(),
                     shownReadiness == WAITING_FOR_USER);
}

void OthelloWindow::UpdateWindow(OthelloGame &game, bool quick) {
  SetGame(game);
  redraws.UpdateBegins();
  DrawDisplayedGame(quick);
}

void OthelloWindow::DrawDisplayedGame(bool quick) {
  const RedrawDeferral::Showing showing(redraws);
  const bool outerQuick = quickUpdate;
  quickUpdate = quick;
  const unsigned long long shown = gamesShown;
  const auto overtaken = [&] { return gamesShown != shown; };
  UpdateBoardPanel(displayedGame.GetBoard(), displayedGame.GetAtMove(),
                   displayedGame.GetLastMove());
  if (!overtaken())
    UpdateInfoPanel();
  if (!overtaken()) {
    UpdateStatusBar(displayedGame);
    // A quick update leaves the database matches as they are.
    if (lookUpAllPositions && !quick)
      UpdateThorPanel(displayedGame.GetBoard(), displayedGame.GetAtMove());
  }
  quickUpdate = outerQuick;
}

void OthelloWindow::UpdateBoardPanel(const OthelloBoard &board, ColorType side,
                                     const OthelloMove &lastMove) {
  boardPanel->ClearAllSquareStrings();
  boardPanel->SetPosition(board, side, lastMove, quickUpdate ? 0 : FlipDelay());
  SleepingAction();
}

void OthelloWindow::ShowDisplayedPosition() {
  boardPanel->SetPosition(displayedGame.GetBoard(), displayedGame.GetAtMove(),
                          displayedGame.GetLastMove(), 0);
}

void OthelloWindow::UpdateInfoPanel() {
  const SessionHistory history = HistoryOfSession(mode, displayedGame, controller->GetReplayGame(),
                                                  controller->GetMainLineLength());
  infoPanel->SetBranchColor(history.replayed ? REPLAY_BRANCH_COLOUR : PLAY_BRANCH_COLOUR);
  infoPanel->UpdateGameInfo(displayedGame, history.history, history.played);
  const std::array<wxString, 2> counts = infoPanel->GetCountTexts();
  ReportToAutomation("counts", counts[0] + "|" + counts[1]);
  if (verboseSideToMove) {
    sideToMovePanel->SetActive(!displayedGame.IsGameOver());
    sideToMovePanel->SetSideToMove(displayedGame.GetAtMove());
  }
}

void OthelloWindow::UpdateStatusBar(OthelloGame &game) {
  const bool over = game.IsGameOver();
  statusBar->SetBlackToMove(!over && game.GetAtMove() == BLACK_COLOR);
  statusBar->SetWhiteToMove(!over && game.GetAtMove() == WHITE_COLOR);
  statusBar->SetOpeningName(game.GetOpeningName().c_str());
  char variation[VARIATION_TEXT_SIZE];
  game.GetPrincipalVariation(variation, sizeof variation);
  statusBar->SetPrincipalVariation(variation);
  const OthelloMove last = game.GetLastMove();
  statusBar->SetScoreString(last.GetShortScoreString(false, false).c_str());
  const int depth = last.GetEvalDepth();
  statusBar->SetSearchDepth(depth >= 1 ? std::to_string(depth).c_str() : "");
}

void OthelloWindow::ClearStatusBar() {
  for (void (OthelloStatusBar::*setter)(const char *) :
       {&OthelloStatusBar::SetOpeningName, &OthelloStatusBar::SetPrincipalVariation,
        &OthelloStatusBar::SetScoreString, &OthelloStatusBar::SetSearchDepth,
        &OthelloStatusBar::SetNodesSearched, &OthelloStatusBar::SetSearchSpeed})
    (statusBar->*setter)("");
  statusBar->SetBlackToMove(false);
  statusBar->SetWhiteToMove(false);
}

// The status bar draws the clock the controller registered with it, which is the one given.
void OthelloWindow::UpdateClocks(OthelloClock &) { statusBar->UpdateClocks(); }

void OthelloWindow::UpdateComputerStats(ComputerStats &stats) {
  char depth[ComputerStats::TEXT_SIZE], nodes[ComputerStats::TEXT_SIZE],
      speed[ComputerStats::TEXT_SIZE];
  stats.GetFormatedStatistics(depth, nodes, speed);
  statusBar->SetSearchDepth(depth);
  statusBar->SetNodesSearched(nodes);
  statusBar->SetSearchSpeed(speed);
}

void OthelloWindow::UpdatePrincipalVariation(const char *text) {
  statusBar->SetPrincipalVariation(text);
}

void OthelloWindow::UpdateCurrentScore(const char *text) { statusBar->SetScoreString(text); }

void OthelloWindow::UpdateOpeningName(const char *text) { statusBar->SetOpeningName(text); }

void OthelloWindow::UpdateComputerEvaluations(OthelloMove &move) {
  char variation[VARIATION_TEXT_SIZE];
  move.GetPrincipalVariationString(variation, sizeof variation);
  statusBar->SetPrincipalVariation(variation);
  statusBar->SetScoreString(move.GetShortScoreString(false, false).c_str());
}

void OthelloWindow::ShowEvaluationList(OthelloMoveList &moves) {
  evaluationList = moves;
  evaluatedPosition = EvaluatedPosition{displayedGame.GetBoard(), displayedGame.GetAtMove()};
  infoPanel->SetEvalList(moves);
  if (AutomationReportsWanted()) {
    std::string squares;
    for (int i = 0; i < moves.Size(); i++)
      squares += (i > 0 ? " " : "") + moves[i].GetMoveString();
    ReportToAutomation("evaluations", wxString::FromUTF8(squares));
  }
}

bool OthelloWindow::EnterSession(ModeType sessionMode, OthelloGame &game, bool listening,
                                 Sections sections) {
  const RedrawDeferral::Showing showing(redraws);
  const unsigned long long session = ++sessionsEntered;
  mode = sessionMode;
  SetGame(game);
  ShowDisplayedPosition();
  boardPanel->Listening(listening);
  infoPanel->ShowLevelInfo(sections.level);
  infoPanel->ShowAnalysisInfo(sections.analysis);
  infoPanel->ShowEvalList(sections.evaluations);
  UpdateInfoPanel();
  // A command let through while the panel was drawn has entered another session, which has laid
  // the window out for itself and shown its start button where it waits for one.
  if (sessionsEntered != session)
    return false;
  infoPanel->Show();
  sideToMovePanel->Show(SideToMoveShown());
  // The set-up panel's button that ended the set-up has the keys: hidden with it, they would reach
  // no short cut until the board is clicked.
  if (setupPanel->IsShown())
    boardPanel->SetFocus();
  setupPanel->Hide();
  LayOut();
  ShowStartButton(false);
  SetReadiness(READY);
  return true;
}

void OthelloWindow::InitGame(OthelloGame &game) {
  EnterSession(GAME_MODE, game, false, {true, false, false});
}

void OthelloWindow::ForgetEvaluations() {
  evaluationList.Clear();
  evaluatedPosition.reset();
  infoPanel->ClearEvalList();
}

void OthelloWindow::InitPractice(OthelloGame &game) {
  ForgetEvaluations();
  EnterSession(PRACTICE_MODE, game, false, {false, false, true});
}

void OthelloWindow::InitReplay(OthelloGame &game) {
  ForgetEvaluations();
  infoPanel->ClearAnalysisInfo();
  EnterSession(REPLAY_MODE, game, true, {false, true, false});
}

void OthelloWindow::InitAnalysis(OthelloGame &game) {
  if (EnterSession(ANALYSIS_MODE, game, false, {true, false, false}))
    controller->StartGame();
}

// Self-play waits for "Start game!" in the same preparation as an analysis.
void OthelloWindow::InitSelfPlay(OthelloGame &game) {
  EnterSession(SELF_PLAY_MODE, game, false, {true, false, false});
}

void OthelloWindow::InitSetup(OthelloGame &game) {
  ++sessionsEntered;
  mode = SETUP_MODE;
  // Not counted as a game shown: the set-up shows nothing of it in the information panel or the
  // status line, so an update it comes in the middle of goes on to write them, as it would have
  // before the set-up was chosen.
  displayedGame = game;
  ShowStartButton(false);
  infoPanel->Hide();
  sideToMovePanel->Hide();
  setupPanel->Reset();
  setupPanel->SetColor(displayedGame.GetAtMove());
  setupPanel->SetBoard(displayedGame.GetBoard());
  setupPanel->Show();
  LayOut();
  boardPanel->ShowValidMoves(false);
  boardPanel->ShowLastMove(false);
  boardPanel->PeekMoveMade(false);
  boardPanel->ClearAllSquareStrings();
  boardPanel->Listening(true);
  boardPanel->SetFocus();
}

void OthelloWindow::UpdateSetupBoardPanel(const OthelloBoard &board) {
  boardPanel->SetPosition(board, BLACK_COLOR, OthelloMove(), 0);
}

void OthelloWindow::RestoreBoardMarks() {
  boardPanel->ShowValidMoves(options.viewMoves);
  boardPanel->ShowLastMove(options.markLastMove);
}

void OthelloWindow::CompleteSetup(const OthelloBoard &startBoard, const OthelloBoard &board,
                                  ColorType startColor, ColorType sideToMove,
                                  const OthelloMoveList &moves, const char *openingName) {
  displayedGame = OthelloGame(startBoard, board, startColor, sideToMove, moves);
  displayedGame.SetOpeningName(openingName);
  RestoreBoardMarks();
  controller->CompleteSetupSession(displayedGame, true);
}

void OthelloWindow::CancelSetup() {
  RestoreBoardMarks();
  controller->CompleteSetupSession(displayedGame, false);
}

void OthelloWindow::GetPlayerMove(OthelloGame &game, int row, int column) {
  SetGame(game);
  // The user's move is asked for, not Start (a take-back may have given the turn back to the user
  // while the game waited for it).
  if (startButtonShown)
    ShowStartButton(false);
  if (displayedGame.IsGameOver()) {
    SetReadiness(WAITING_FOR_USER);
    return;
  }
  if (row > 0 && column > 0) {
    const OthelloMove remembered(SquareType(row, column), displayedGame.GetAtMove());
    if (displayedGame.ValidMove(remembered)) {
      controller->PlayerMovePerformed(remembered);
      return;
    }
  }
  const std::optional<OthelloMove> forced = AutomaticForcedMove(
      displayedGame, mode, options.automaticForcedMoves, controller->GetForcedMovesEnabled());
  if (!forced) {
    SetReadiness(WAITING_FOR_USER);
    return;
  }
  const unsigned long long shownBefore = gamesShown;
  if (options.pause)
    ShowNotice(
        wxString::Format("%s %s.", forced->GetMoveString(), currentLanguage->Text(TXT_IS_FORCED)));
  PlayAnnouncedMove(*forced, shownBefore);
}

void OthelloWindow::AskForPass() {
  const OthelloMove pass(SquareType(), displayedGame.GetAtMove());
  const unsigned long long shownBefore = gamesShown;
  if (mode == GAME_MODE) {
    const wxString &text = currentLanguage->Text(TXT_YOU_HAVE_TO_PASS);
    if (!options.automaticForcedMoves || !controller->GetForcedMovesEnabled())
      ShowMessageBox(text, "Gvorna: ", wxOK | wxICON_INFORMATION, this);
    else if (options.pause)
      ShowNotice(text);
  }
  PlayAnnouncedMove(pass, shownBefore);
}

void OthelloWindow::PlayAnnouncedMove(const OthelloMove &move, unsigned long long shownBefore) {
  // While the user read about the move, a close or a queued command may have reached the
  // controller: the move is made only for the position it was announced for.
  OthelloGame &current = controller->GetGame();
  if (closing || gamesShown != shownBefore || current.GetAtMove() != move.GetColor() ||
      !current.ValidMove(move))
    return;
  controller->PlayerMovePerformed(move);
}

void OthelloWindow::ShowNotice(const wxString &text) {
  const wxString title = "Gvorna: " + currentLanguage->Text(TXT_INFORMATION);
  ReportToAutomation("message", title + ": " + text);
  NoticeBox notice(this, title, text);
  // Nothing the user does can come between the notice and its move.
  HoldInput(NOTICE_MILLISECONDS, [&notice] { notice.Paint(); });
}

void OthelloWindow::HoldInput(long milliseconds, const std::function<void()> &repaint) {
  holdingInput = true;
  wxStopWatch shown;
  while (shown.Time() < milliseconds) {
    repaint();
    wxMilliSleep(REPAINT_MILLISECONDS);
  }
  holdingInput = false;
}

void OthelloWindow::AskForStart() {
  SetReadiness(WAITING_FOR_USER);
  boardPanel->Listening(false);
  ShowStartButton(true);
}

void OthelloWindow::ShowStartButton(bool show) {
  startButtonShown = show;
  infoPanel->ShowStartButton(show);
  ReportPlaces();
}

void OthelloWindow::OnStartButton(wxCommandEvent &) {
  // A second click queued behind the first must not start the game again inside it.
  if (!startButtonShown)
    return;
  // A click the controller cannot take now leaves the button for a later one.
  const bool starts = controller->MayStartGame();
  ReportCommand(ID_START_BUTTON, starts);
  if (!starts)
    return;
  SetReadiness(READY);
  ShowStartButton(false);
  // The button goes: the board takes the keys, or the accelerators would reach nothing.
  boardPanel->SetFocus();
  controller->StartGame();
}

// There is no pass button: passes are announced by AskForPass.
void OthelloWindow::ShowPassButton(bool) {}

void OthelloWindow::AnnounceGameOver(OthelloGame &game, PlayerType black, PlayerType white) {
  SetGame(game);
  const wxString text = GameOverText(*currentLanguage, displayedGame.GetBoard(),
                                     displayedGame.GetClock(), black, white);
  const wxString caption = "Gvorna: " + currentLanguage->Text(TXT_GAME_OVER);
  ReportToAutomation("message", caption + ": " + text);
  ShowMessageBox(text, caption, wxOK | wxICON_INFORMATION, this);
}

void OthelloWindow::SleepingAction() {
  if (dispatchHeld)
    return;
  // Outside a showing (in the engine's call-back, in the pause after a move) the window waits as in
  // its main loop: a redraw that waited is made first.
  MakeDueRedraw();
  dispatchDepth++;
  // A pass may queue further events: passes go on until one finds nothing to do. Each event, the
  // pending calls and the idle handlers are each a handling of their own.
  for (bool worked = true; worked;) {
    worked = false;
    if (wxEventLoopBase *loop = wxEventLoopBase::GetActive())
      while (loop->Pending()) {
        const RedrawDeferral::Handling handling(redraws);
        loop->Dispatch();
        worked = true;
      }
    {
      const RedrawDeferral::Handling handling(redraws);
      wxTheApp->ProcessPendingEvents();
    }
    const RedrawDeferral::Handling handling(redraws);
    if (wxTheApp->ProcessIdle())
      worked = true;
  }
  dispatchDepth--;
}

void OthelloWindow::OnIdle(wxIdleEvent &event) {
  event.Skip();
  if (AtMainLoop())
    MakeDueRedraw();
}

void OthelloWindow::MakeDueRedrawBeforeInput() {
  if (!AtMainLoop())
    return;
  // The input comes after the redraw, and so does the input behind it, which the redraw's own
  // drawing would otherwise handle first.
  dispatchHeld = true;
  MakeDueRedraw();
  dispatchHeld = false;
}

void OthelloWindow::MakeDueRedraw() {
  if (!closing && !holdingInput)
    redraws.MakeDue();
}

void OthelloWindow::UpdateInfoPanelAnalysisInfo(const char *playedMove, const char *playedScore,
                                                const char *bestMove, const char *bestScore) {
  infoPanel->UpdateAnalysisInfo(playedMove, playedScore, bestMove, bestScore);
}

void OthelloWindow::ClearInfoPanelAnalysisInfo() { infoPanel->ClearAnalysisInfo(); }

void OthelloWindow::HistoryListMoveSelected(int number) {
  if (MayGoToHistoryMove(mode, GetReadiness()))
    controller->GotoMove(number);
}

void OthelloWindow::EvalListMoveSelected(int index) {
  // Only a complete list of the position shown is chosen from.
  if (!MayUseEvaluatedMove(mode, GetReadiness()) || index < 0 || index >= evaluationList.Size())
    return;
  // The row stands for its square, as a click on the board does.
  const SquareType square = evaluationList[index].GetSquare();
  if (boardPanel->GetPeekMoveMade())
    RightButtonReleasedOnSquare(square);
  else
    controller->SquareSelected(square);
}

void OthelloWindow::EvalListMoveMarked(int index) {
  if (MayUseEvaluatedMove(mode, GetReadiness()) && index >= 0 && index < evaluationList.Size())
    UpdateComputerEvaluations(evaluationList[index]);
}
