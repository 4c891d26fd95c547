// The main window's Game menu and replay navigation: sessions begin, and the game is stepped
// through, by the controller; the window adds the confirmations, the move number and the guards.
#include "window/frame/OthelloWindow.h"

#include "model/OthelloProgram.h"
#include "texts/TextSlot.h"
#include "window/frame/SessionCommandRules.h"

// Each command of the Game menu and of replay navigation is bound to one handler; most hand
// straight on to the controller.
void OthelloWindow::BindSessionCommands() {
  commands.Add(ID_NEW_GAME, &OthelloWindow::OnNewGame);
  commands.Add(ID_NEW_PRACTICE, &OthelloWindow::OnNewPractice);
  commands.Add(ID_REPLAY, &OthelloWindow::OnReplay);
  commands.Add(ID_ANALYZE, &OthelloWindow::OnAnalyze);
  commands.Add(ID_RETROGRADE, &OthelloWindow::OnRetrograde);
  commands.Add(ID_SELF_PLAY, &OthelloWindow::OnSelfplay);
  commands.Add(ID_PROCEED_GAME, &OthelloWindow::OnProceedGame);
  commands.Add(ID_PROCEED_PRACTICE, &OthelloWindow::OnProceedPractice);
  commands.Add(ID_SETUP_BOARD, &OthelloWindow::OnSetupBoard);
  commands.Add(ID_TAKE_BACK, &OthelloWindow::OnStepBackwards);
  commands.Add(ID_GOTO_START, &OthelloWindow::OnGotoStart);
  commands.Add(ID_STEP_FORWARD, &OthelloWindow::OnStepForward);
  commands.Add(ID_GOTO_END, &OthelloWindow::OnGotoEnd);
  commands.Add(ID_GOTO_MOVE, &OthelloWindow::OnGotoMove);
  commands.Add(ID_BREAK_REPLAY, &OthelloWindow::OnBreakReplay);
  commands.Add(ID_EVALUATE_REPLAY, &OthelloWindow::OnReplayEvaluate);
}

void OthelloWindow::OnNewGame(wxCommandEvent &) { controller->InitGameSession(); }

void OthelloWindow::OnNewPractice(wxCommandEvent &) { controller->InitPracticeSession(); }

void OthelloWindow::OnReplay(wxCommandEvent &) { controller->InitReplaySession(); }

// Analysis and retrograde sessions start only after a yes to the confirmation; the other sessions
// start at once.
void OthelloWindow::OnAnalyze(wxCommandEvent &) {
  if (questions->AskYesNo(currentLanguage->Text(TXT_ASK_START_ANALYSIS),
                          currentLanguage->Text(TXT_CONFIRMATION)))
    controller->InitAnalysisSession();
}

void OthelloWindow::OnRetrograde(wxCommandEvent &) {
  if (questions->AskYesNo(currentLanguage->Text(TXT_ASK_START_RETROGRADE),
                          currentLanguage->Text(TXT_CONFIRMATION)))
    controller->InitRetrogradSession();
}

void OthelloWindow::OnSelfplay(wxCommandEvent &) { controller->InitSelfPlaySession(); }

void OthelloWindow::OnProceedGame(wxCommandEvent &) { controller->ProceedAsGameSession(); }

void OthelloWindow::OnProceedPractice(wxCommandEvent &) { controller->ProceedAsPracticeSession(); }

void OthelloWindow::OnSetupBoard(wxCommandEvent &) { controller->InitSetupSession(); }

void OthelloWindow::OnStepBackwards(wxCommandEvent &) {
  // MayPassTakeBack weighs the mode with the window's readiness; when it refuses, the click does
  // nothing.
  if (MayPassTakeBack(mode, GetReadiness()))
    controller->TakeBackRequested();
}

void OthelloWindow::OnGotoStart(wxCommandEvent &) { controller->GotoInitialPositionRequested(); }

void OthelloWindow::OnStepForward(wxCommandEvent &) {
  // Outside a game or practice, stepping forward is left to the controller.
  if (mode != GAME_MODE && mode != PRACTICE_MODE) {
    controller->StepForwardRequested();
    return;
  }
  // In a game or practice, forward follows the line the user took back from, as if played again.
  if (controller->CanStepForward())
    controller->PlayerMovePerformed(controller->GetForwardMove());
}

void OthelloWindow::OnGotoEnd(wxCommandEvent &) { controller->GotoFinalPositionRequested(); }

void OthelloWindow::OnGotoMove(wxCommandEvent &) {
  // No answer from AskNumber means no jump; a number is passed to GotoMove as given, without range
  // checks here.
  if (const auto count = questions->AskNumber(GotoMoveQuestion(*currentLanguage)))
    controller->GotoMove(*count);
}

void OthelloWindow::OnBreakReplay(wxCommandEvent &) { controller->BreakReplay(); }

void OthelloWindow::OnReplayEvaluate(wxCommandEvent &) { controller->EvaluateAllMoves(); }
