// The main window's board input: clicks become moves, the right button previews a move, and the
// keys move a cursor over the legal moves, play a square or choose a disc while setting up.
#include "window/frame/OthelloWindow.h"

#include <wx/combobox.h>
#include <wx/textentry.h>

#include "display/AutomationReport.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/panels/OthelloSetupPanel.h"
#include "model/OthelloProgram.h"
#include "window/frame/BoardInputRules.h"

namespace {

bool TakesTypedText(const wxWindow *window) {
  // A read-only combo box is a list, though it is built on a text entry.
  if (const auto *combo = dynamic_cast<const wxComboBox *>(window))
    return !combo->HasFlag(wxCB_READONLY);
  const auto *field = dynamic_cast<const wxTextEntry *>(window);
  return field && field->IsEditable();
}

// Where the focus lies among the frame's windows; a key from another top-level window can come
// up to the frame when that window leaves it. GTK gives the focus to parts of some controls that
// the library does not know, such as the arrow button of the opening list once its list has been
// open: no window has the focus then, and the key comes up through the window that holds that part.
KeyFocus FocusOf(const wxWindow *frame, const wxWindow *board, const wxKeyEvent &key) {
  const wxWindow *focus = wxWindow::FindFocus();
  if (!focus)
    focus = dynamic_cast<const wxWindow *>(key.GetEventObject());
  if (focus == board)
    return KeyFocus::BOARD;
  if (!focus || wxGetTopLevelParent(const_cast<wxWindow *>(focus)) != frame)
    return KeyFocus::ELSEWHERE;
  return TakesTypedText(focus) ? KeyFocus::TEXT_FIELD : KeyFocus::CONTROL;
}

}  // namespace

void OthelloWindow::LeftButtonPressedOnSquare(SquareType square) {
  // A click on the board gives it the keys as well.
  boardPanel->SetFocus();
  ProcessSquareSelection(square);
}

void OthelloWindow::ProcessSquareSelection(SquareType square) {
  switch (DecideSquareAction(mode, boardPanel->GetPeekMoveMade())) {
    case SquareAction::IGNORE: return;
    case SquareAction::END_PREVIEW: RightButtonReleasedOnSquare(square); return;
    case SquareAction::SET_PIECE: setupPanel->SetPiece(square); return;
    case SquareAction::CHOOSE:
      // What the square means, the controller decides on its own game and engine.
      controller->SquareSelected(square);
      return;
  }
}

void OthelloWindow::RightButtonPressedOnSquare(SquareType square) {
  if (!MayPreview(mode, GetReadiness()))
    return;
  if (boardPanel->GetPeekMoveMade()) {
    RightButtonReleasedOnSquare(square);
    return;
  }
  const OthelloMove move(square, displayedGame.GetAtMove());
  if (!displayedGame.ValidMove(move))
    return;
  previewBoard = displayedGame.GetBoard();
  previewBoard.MakeMove(move);
  boardPanel->PeekMoveMade(true);
  boardPanel->SetPeekSquare(square);
  boardPanel->SetPosition(previewBoard, OpponentOf(move.GetColor()), move, 0);
}

void OthelloWindow::RightButtonReleasedOnSquare(SquareType) {
  const bool previewing = mode == GAME_MODE || mode == PRACTICE_MODE || mode == REPLAY_MODE;
  if (!previewing || !boardPanel->GetPeekMoveMade())
    return;
  boardPanel->PeekMoveMade(false);
  boardPanel->SetPosition(displayedGame.GetBoard(), displayedGame.GetAtMove(),
                          displayedGame.GetLastMove(), 0);
}

void OthelloWindow::OnCharHook(wxKeyEvent &event) {
  // The board's keys run their commands from here rather than from the accelerator table: GTK's
  // accelerators of plain keys would take them from a focused control whatever it is.
  const int command = BoardCommandFor(event.GetKeyCode(), event.GetModifiers(), mode,
                                      FocusOf(this, boardPanel, event));
  if (command == NOT_A_BOARD_KEY) {
    event.Skip();
    return;
  }
  // The repeats of a held arrow key that come too soon are dropped instead of piling up.
  if (IsCursorCommand(command) && !cursorKeys.Press(event.GetKeyCode()))
    return;
  wxCommandEvent keyCommand(wxEVT_MENU, command);
  keyCommand.SetEventObject(this);
  ProcessWindowEvent(keyCommand);
}

void OthelloWindow::OnBoardKeyUp(wxKeyEvent &event) {
  cursorKeys.Release(event.GetKeyCode());
  event.Skip();
}

void OthelloWindow::OnBoardFocusLost(wxFocusEvent &event) {
  cursorKeys.ReleaseAll();
  event.Skip();
}

void OthelloWindow::OnNothing(wxCommandEvent &) {}

void OthelloWindow::OnArrowPressed(wxCommandEvent &event) {
  if (boardPanel->IsFocusOnSquare())
    ShiftSquare(boardPanel->GetFocusSquare(), CursorStepsForward(event.GetId()));
}

void OthelloWindow::ShiftSquare(SquareType square, bool forward) {
  const ColorType side = displayedGame.GetAtMove();
  const SquareType next = NextCursorSquare(square, forward, [this, side](SquareType candidate) {
    return displayedGame.ValidMove(OthelloMove(candidate, side));
  });
  if (next == square)
    return;
  boardPanel->MoveCursorPos(next);
  ReportToAutomation("cursor", wxString::Format("%d", next.GetIndex()));
}

void OthelloWindow::OnSpacePressed(wxCommandEvent &) {
  if (mode == SETUP_MODE)
    setupPanel->SetEmpty();
  else if (boardPanel->IsFocusOnSquare())
    ProcessSquareSelection(boardPanel->GetFocusSquare());
}

void OthelloWindow::OnBPressed(wxCommandEvent &) {
  if (mode == SETUP_MODE)
    setupPanel->SetBlack();
}

void OthelloWindow::OnWPressed(wxCommandEvent &) {
  if (mode == SETUP_MODE)
    setupPanel->SetWhite();
}
