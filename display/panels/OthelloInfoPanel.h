// The framed column beside the board: disc and move counts, the move history, the evaluation of
// every legal move, the search level, the played and preferred moves of a replay, and the Start
// button. It writes the evaluations, rounded, on the board's squares.
#pragma once

#include <array>
#include <vector>

#include <wx/colour.h>

#include "display/panels/InfoPanelLayout.h"
#include "display/panels/ListboxPanel.h"
#include "display/panels/Panel.h"
#include "model/SquareType.h"

class InfoPanelOwner;
class Language;
class Listbox;
class OthelloBoardPanel;
class OthelloGame;
class OthelloMoveList;
class TextField;
class wxButton;
class wxWindow;

class OthelloInfoPanel : public Panel, public ListboxPanel {
 public:
  OthelloInfoPanel(wxWindow *parent, InfoPanelOwner *window, OthelloBoardPanel *boardPanel,
                   wxPoint position);

  // Relabels and lays the panel out again; the lists keep the language of their copy command.
  void SetLanguage(const Language *language);
  // The width every section of the panel fits in, in the current language.
  int GetBestWidth() const { return bestWidth; }

  // Which sections are shown; each but the counts and the texts on the board lays the panel out
  // again.
  void ShowMoveCount(bool show);
  void ShowEvalsOnBoard(bool show) { showEvalsOnBoard = show; }
  void ShowStartButton(bool show);
  void ShowEvalList(bool show);
  void ShowLevelInfo(bool show);
  void ShowAnalysisInfo(bool show);

  // The counts of the position shown and the history of a game, its first `played` moves played;
  // then lets pending events run.
  void UpdateGameInfo(const OthelloGame &position, const OthelloGame &history, int played);
  void UpdateDiscMoveFields();
  // The two count fields as shown, black's first.
  std::array<wxString, 2> GetCountTexts() const;
  void SetHistoryList(const OthelloMoveList &moves, int played);
  // The colour of the history's moves after the position shown.
  void SetBranchColor(const wxColour &colour) { branchColour = colour; }
  // The evaluated moves, best first, in the list and on their squares.
  void SetEvalList(const OthelloMoveList &moves);
  void ClearEvalList();
  void SetLevelInfo(int midgameDepth, int exactDepth, int wldDepth, bool timeDependent);
  // The played and the preferred move of a replayed position with their evaluations (UTF-8).
  void UpdateAnalysisInfo(const char *playedMove, const char *playedEval, const char *preferredMove,
                          const char *preferredEval);
  void ClearAnalysisInfo();

  // The texts the board shows on its squares: the first word of an evaluation, rounded.
  void SetSquareString(SquareType square, const wxString &text, bool highlight);
  void ClearSquareStrings();
  void TransferSquareStrings() const;

  // The lists' clicks.
  void Select(Listbox *list) override;
  void DoubleClick(Listbox *list) override;

 private:
  void CreateControls();
  void SetTexts();
  // Takes the widths of the texts and the panel's width from them.
  void Measure();
  // Builds the layout of the sections shown afresh.
  void ResetSizers();
  // Shows or hides a section's widgets and lays the panel out again.
  void ShowSection(bool &shown, bool show, const std::vector<wxWindow *> &items);
  // The widgets of the evaluation, level and analysis sections.
  std::vector<wxWindow *> EvaluationItems() const;
  std::vector<wxWindow *> LevelItems() const;
  std::vector<wxWindow *> AnalysisItems() const;
  // Writes a list's rows in place: existing rows are rewritten, missing ones appended, surplus
  // ones deleted from the end.
  void SetListRow(Listbox *list, int row, const wxString &text, const wxColour &colour);
  void TrimList(Listbox *list, int rows);
  void OnPaint(wxPaintEvent &event);

  InfoPanelMeasures measures;
  int bestWidth = 0;

  InfoPanelOwner *window;
  const Language *language;
  OthelloBoardPanel *boardPanel;

  int blackDiscs = 0;
  int whiteDiscs = 0;
  int blackMoves = 0;
  int whiteMoves = 0;
  wxColour branchColour;
  bool whiteFirst = false;
  // The last level shown, relabelled on a language change.
  std::array<int, 3> levelDepths{};
  bool levelTimeDependent = false;

  Listbox *historyList;
  Listbox *evalList;
  Listbox *playedList;
  Listbox *preferredList;
  TextField *blackLabel;
  TextField *whiteLabel;
  TextField *blackValue;
  TextField *whiteValue;
  TextField *evalCaption;
  TextField *levelCaption;
  TextField *midgameValue;
  TextField *midgameLabel;
  TextField *wldValue;
  TextField *wldLabel;
  TextField *exactValue;
  TextField *exactLabel;
  TextField *preferredCaption;
  TextField *playedCaption;
  wxButton *startButton;

  bool showMoveCount = true;
  bool showEvalsOnBoard = true;
  bool showEvalList = false;
  bool showLevelInfo = true;
  bool showAnalysisInfo = false;
  bool showStartButton = false;

  std::array<wxString, 100> squareStrings;
  std::array<bool, 100> squareHighlights{};
};
