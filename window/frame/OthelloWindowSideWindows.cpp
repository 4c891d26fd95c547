// The main window's side windows: the analysis, score graph and database matches windows, made
// when there is something to show, fed by the display interface and forgotten when the user
// closes them.
#include "window/frame/OthelloWindow.h"

#include "display/AutomationReport.h"
#include "display/panels/Listbox.h"
#include "display/windows/AnalysisLines.h"
#include "display/windows/OthelloAnalysisPanel.h"
#include "display/windows/OthelloScoreGraphWindow.h"
#include "display/windows/OthelloThorPanel.h"
#include "display/windows/WindowIds.h"
#include "model/OthelloProgram.h"
#include "model/ThorData.h"
#include "model/ThorMatches.h"
#include "window/frame/BoardInputRules.h"

void OthelloWindow::UpdateAnalysis(OthelloGame &game, int moveNumber) {
  if (options.analysisWindow) {
    if (analysisWindow == nullptr)
      analysisWindow = new OthelloAnalysisPanel(this, this);
    analysisWindow->Show();
    analysisWindow->UpdateWindow(game, moveNumber);
    ReportToAutomation("analysis", analysisWindow->GetLine(moveNumber));
    if (const int earlier = MoveToRewriteAfter(game, moveNumber))
      ReportToAutomation("analysis", analysisWindow->GetLine(earlier));
  }
  if (options.scoreGraphWindow) {
    if (scoreGraphWindow == nullptr) {
      scoreGraphWindow = new OthelloScoreGraphWindow(this, this);
      scoreGraphWindow->UpdateWindow(game, 1, game.GetNumberOfMoves());
    }
    scoreGraphWindow->Show();
    scoreGraphWindow->UpdateWindow(game, moveNumber, moveNumber);
    ReportGraphButtons();
  }
}

// Where the centres of the score graph's two buttons lie in its window's client area.
void OthelloWindow::ReportGraphButtons() const {
  wxString places;
  for (const int id : {ID_SAVE_GRAPH_PNG, ID_SAVE_GRAPH_EPS}) {
    const wxRect button = scoreGraphWindow->FindWindow(id)->GetRect();
    places += wxString::Format(" %d %d", button.x + button.width / 2, button.y + button.height / 2);
  }
  ReportToAutomation("graph", places.Mid(1));
}

void OthelloWindow::ClearAnalysis() {
  if (analysisWindow != nullptr)
    analysisWindow->ClearWindow();
  if (scoreGraphWindow != nullptr) {
    scoreGraphWindow->ClearWindow();
    scoreGraphWindow->UpdateWindow(displayedGame, 1, displayedGame.GetNumberOfMoves());
  }
}

void OthelloWindow::AnalysisFrameClosed() {
  analysisWindow = nullptr;
  // Closed during an analysis, it stays closed for the rest of it.
  if (mode == ANALYSIS_MODE) {
    options.analysisWindow = false;
    DisplayAnalysisWindowAction();
  }
}

void OthelloWindow::ScoreGraphFrameClosed() {
  scoreGraphWindow = nullptr;
  if (mode == ANALYSIS_MODE) {
    options.scoreGraphWindow = false;
    DisplayGraphWindowAction();
  }
}

void OthelloWindow::UpdateThorPanel(const OthelloBoard &board, ColorType side) {
  if (thorWindow == nullptr)
    thorWindow = new OthelloThorPanel(this, this, boardPanel, thorData);
  thorWindow->Show();
  // The texts on the board belong to a game the user plays.
  const bool playing = mode == GAME_MODE || mode == PRACTICE_MODE;
  thorWindow->ProbePosition(
      board, side, options.displayFrequencies && playing, options.displayWinRates && playing,
      board == displayedGame.GetBoard() ? LineFromStart(displayedGame) : std::nullopt);
  ReportMatches();
}

// The number of matches and where the centre of the list's first row lies in the window's client
// area, with the rows' height.
void OthelloWindow::ReportMatches() const {
  const Listbox *list = thorWindow->GetList();
  const wxSize border = (list->GetSize() - list->GetClientSize()) / 2;
  const wxPoint firstRow = list->GetPosition() + border + wxSize(0, list->GetRowHeight() / 2);
  ReportToAutomation("matches", wxString::Format("%d %d %d %d", thorWindow->GetMatchCount(),
                                                 firstRow.x, firstRow.y, list->GetRowHeight()));
}

void OthelloWindow::ThorFrameClosed() {
  thorWindow = nullptr;
  if (lookUpAllPositions) {
    lookUpAllPositions = false;
    AlwaysLookupAction();
  }
}

void OthelloWindow::ImportThorGame(const char *moves) {
  if (MayImportDatabaseGame(mode, GetReadiness()))
    controller->ImportThorGame(moves);
}
