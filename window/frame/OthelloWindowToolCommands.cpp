// The main window's Tools menu beyond replay navigation: the game information, the board's
// symmetries, switching colours, the stable discs and forcing the computer to move.
#include "window/frame/OthelloWindow.h"

#include <wx/evtloop.h>

#include "display/board/OthelloBoardPanel.h"
#include "model/OthelloProgram.h"
#include "window/dialogs/GameInfoDialog.h"
#include "window/frame/SessionCommandRules.h"

namespace {

// How long the stable discs are shown.
constexpr long STABLE_DISCS_MILLISECONDS = 2000;

}  // namespace

void OthelloWindow::BindToolCommands() {
  commands.Add(ID_EDIT_INFO, &OthelloWindow::OnEditInfo);
  commands.Add(ID_REFLECT_DOWNWARD, &OthelloWindow::OnReflectDownward);
  commands.Add(ID_REFLECT_UPWARD, &OthelloWindow::OnReflectUpward);
  commands.Add(ID_ROTATE, &OthelloWindow::OnRotate);
  commands.Add(ID_SWITCH_COLORS, &OthelloWindow::OnSwitch);
  commands.Add(ID_HIGHLIGHT_STABLE, &OthelloWindow::OnHighlightStable);
  commands.Add(ID_FORCE_MOVE, &OthelloWindow::OnForce);
}

void OthelloWindow::OnEditInfo(wxCommandEvent &) {
  GameInfoDialog dialog(this, *currentLanguage, &controller->GetGame());
  dialog.ShowModal();
}

void OthelloWindow::OnReflectDownward(wxCommandEvent &) {
  TransformBoard({&OthelloProgram::TransposeInDownDiagonal,
                  &OthelloMoveList::TransposeInDownDiagonal,
                  &OthelloBoard::TransposeInDownDiagonal});
}

void OthelloWindow::OnReflectUpward(wxCommandEvent &) {
  TransformBoard({&OthelloProgram::TransposeInUpDiagonal, &OthelloMoveList::TransposeInUpDiagonal,
                  &OthelloBoard::TransposeInUpDiagonal});
}

void OthelloWindow::OnRotate(wxCommandEvent &) {
  TransformBoard({&OthelloProgram::Rotate90Degrees, &OthelloMoveList::Rotate90Degrees,
                  &OthelloBoard::Rotate90Degrees});
}

void OthelloWindow::TransformBoard(const BoardSymmetry &symmetry) {
  // Evaluations go along only where they were shown, or a game would show those of an earlier
  // practice.
  if (!EvaluationsOfShownPosition(mode, evaluatedPosition, displayedGame)) {
    (controller->*symmetry.games)();
    return;
  }
  // The evaluated moves follow the board to the transformed squares. They are kept so before the
  // board is drawn, which lets commands through: another symmetry among them finds the
  // evaluations of the position it turns.
  const OthelloMoveList untransformedList = evaluationList;
  const EvaluatedPosition untransformed = *evaluatedPosition;
  (evaluationList.*symmetry.moves)();
  (evaluatedPosition->board.*symmetry.board)();
  const unsigned long long shownBefore = gamesShown;
  (controller->*symmetry.games)();
  // While the engine works the controller transforms nothing and draws nothing.
  if (gamesShown == shownBefore) {
    evaluationList = untransformedList;
    evaluatedPosition = untransformed;
    return;
  }
  // A command let through while the board was drawn may have shown another position.
  if (!EvaluationsOfShownPosition(mode, evaluatedPosition, displayedGame))
    return;
  OthelloMoveList transformed = evaluationList;
  ShowEvaluationList(transformed);
}

void OthelloWindow::OnSwitch(wxCommandEvent &) {
  if (const auto switched = SwitchedComputerFunction(options.computerFunctionId)) {
    options.computerFunctionId = *switched;
    FunctionAction();
  }
}

void OthelloWindow::OnHighlightStable(wxCommandEvent &) {
  boardPanel->SetStabilityBoard(
      controller->GetStabilityBoard(displayedGame.GetBoard(), displayedGame.GetAtMove()));
  boardPanel->ShowStability(true);
  // The marks stay for a moment in which the board repaints but nothing the user does is handled.
  HoldInput(STABLE_DISCS_MILLISECONDS, [] {
    if (wxEventLoopBase *loop = wxEventLoopBase::GetActive())
      loop->YieldFor(wxEVT_CATEGORY_UI);
  });
  boardPanel->ShowStability(false);
}

void OthelloWindow::OnForce(wxCommandEvent &) { controller->ForceComputerMove(); }
