// The framed column beside the board.
#include "display/panels/OthelloInfoPanel.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "display/AutomationReport.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/panels/Font.h"
#include "display/panels/InfoPanelLayout.h"
#include "display/panels/InfoPanelOwner.h"
#include "display/panels/InfoPanelTexts.h"
#include "display/panels/Listbox.h"
#include "display/panels/PanelIds.h"
#include "display/panels/TextField.h"
#include "model/OthelloGame.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// The panel's size at creation; ResetSizers later sets its minimum size from the measured
// sections, and the owning window sets its final size.
const wxSize PANEL_SIZE(220, 400);
// All four lists share this width in DIP, and Measure converts it with FromDIP to get the width of
// the list column.
constexpr int LIST_WIDTH = 180;
const wxSize HISTORY_SIZE(LIST_WIDTH, 150);
const wxSize EVALUATION_SIZE(LIST_WIDTH, 100);
// One line of the analysis lists.
const wxSize ANALYSIS_SIZE(LIST_WIDTH, 25);
// This caps a list's minimum height. The history (150) and evaluation (100) lists may shrink to
// 40, while the analysis lists keep 25, since min(25, 40) is 25.
constexpr int LIST_MIN_HEIGHT = 40;
// These borders and the gap are in DIP; Measure converts them to pixels once, and ResetSizers then
// uses the converted values.
constexpr int SECTION_BORDER = 10;
constexpr int GRID_BORDER = 3;
constexpr int GRID_GAP = 3;

// Black is used for played history moves, the move column of the evaluation list, and scores
// searched at full depth.
const wxColour PLAYED_COLOUR(0, 0, 0);
// Moves of the game beyond the position shown, until the window says otherwise.
const wxColour DEFAULT_BRANCH_COLOUR(224, 0, 0);
// Moves searched less deep than the best.
const wxColour SHALLOW_COLOUR(128, 128, 128);
// The selection colour of the evaluation list only.
const wxColour EVALUATION_SELECTION_COLOUR(255, 0, 0);

// Each call builds a new Font, so every control gets its own copy.
Font LabelFont() { return Font(11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD); }
Font ListFont() { return Font(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD); }

// A two-column grid of labels and values whose value column is at least as wide as given, so
// that the panel does not grow or cut its values as they change.
wxFlexGridSizer *Grid(std::initializer_list<std::pair<wxWindow *, wxWindow *>> rows, int valueWidth,
                      int cellBorder, int cellGap) {
  // The grid has two columns, no gap between rows and cellGap between columns; rows are added as
  // pairs come in.
  auto *grid = new wxFlexGridSizer(2, 0, cellGap);
  const wxSizerFlags cell = wxSizerFlags().Expand().Border(wxALL, cellBorder);
  for (const auto &[label, value] : rows) {
    grid->Add(label, cell);
    grid->Add(value, cell);
  }
  // The extra row holds an empty cell under the labels and a zero-high spacer under the values.
  // The spacer includes both cell borders, so the value column is never narrower than valueWidth.
  // For example, valueWidth 60 and border 3 give a 66-wide spacer, which matches a 60-wide value
  // with 3 on each side.
  grid->Add(0, 0);
  grid->Add(valueWidth + 2 * cellBorder, 0);
  return grid;
}

// The widest of the texts in the window's font.
int WidestText(const wxWindow *window, std::initializer_list<wxString> texts) {
  // An empty list of texts gives 0.
  int widest = 0;
  for (const wxString &text : texts)
    widest = std::max(widest, window->GetTextExtent(text).x);
  return widest;
}

}  // namespace

OthelloInfoPanel::OthelloInfoPanel(wxWindow *parent, InfoPanelOwner *window_,
                                   OthelloBoardPanel *boardPanel_, wxPoint position)
    : Panel(parent, wxID_ANY, position, PANEL_SIZE, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE,
            "panel"),
      window(window_),
      language(window_->GetLanguage()),
      boardPanel(boardPanel_),
      branchColour(DEFAULT_BRANCH_COLOUR) {
  // This order is required. SetTexts labels the controls that CreateControls made, and its Measure
  // reads their sizes. ResetSizers then uses those measures and bestWidth.
  CreateControls();
  SetTexts();
  ResetSizers();
  Bind(wxEVT_PAINT, &OthelloInfoPanel::OnPaint, this);
}

void OthelloInfoPanel::CreateControls() {
  auto field = [this](const wxString &text) {
    return new TextField(this, text, wxDefaultPosition, LabelFont());
  };
  // The history and evaluation lists report their clicks to this panel; the two analysis lists are
  // given nullptr as owner.
  auto list = [this](ListboxPanel *owner, wxSize size) {
    auto *created = new Listbox(this, owner, language, ID_LIST, wxDefaultPosition, FromDIP(size), 0,
                                nullptr, 0);
    created->SetFont(ListFont());
    // The history and evaluation lists share what height there is; each keeps a row or two.
    created->SetMinSize(FromDIP(wxSize(size.x, std::min(size.y, LIST_MIN_HEIGHT))));
    return created;
  };
  // Labels stay empty until SetTexts; the values start with placeholder texts until the first
  // update.
  blackLabel = field("");
  blackValue = field("0");
  whiteLabel = field("");
  whiteValue = field("0");
  historyList = list(this, HISTORY_SIZE);
  historyList->ReportRowsInView("history");
  evalCaption = field("");
  evalList = list(this, EVALUATION_SIZE);
  evalList->SetSelectionColor(EVALUATION_SELECTION_COLOUR);
  levelCaption = field("");
  midgameLabel = field("");
  midgameValue = field("##");
  exactLabel = field("");
  exactValue = field("##");
  wldLabel = field("");
  wldValue = field("##");
  playedCaption = field("");
  playedList = list(nullptr, ANALYSIS_SIZE);
  preferredCaption = field("");
  preferredList = list(nullptr, ANALYSIS_SIZE);
  // The Start button's label comes from SetTexts, and it stays hidden because showStartButton
  // starts false.
  startButton = new wxButton(this, ID_START_BUTTON, wxString());
  startButton->SetFont(Font(16, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
  startButton->Hide();

  // Only the sections shown at first.
  for (wxWindow *item : EvaluationItems())
    item->Hide();
  // This matches showEvalList and showAnalysisInfo starting false, while the level widgets stay
  // visible, as showLevelInfo starts true.
  for (wxWindow *item : AnalysisItems())
    item->Hide();
}

void OthelloInfoPanel::SetTexts() {
  auto text = [this](int slot) { return language->Text(slot); };
  blackLabel->SetText(text(TXT_BLACK) + ":");
  whiteLabel->SetText(text(TXT_WHITE) + ":");
  evalCaption->SetText(text(TXT_VORNA_EVALUATIONS));
  levelCaption->SetText(text(TXT_LOOKAHEAD));
  midgameLabel->SetText(text(TXT_MIDGAME_LABEL));
  exactLabel->SetText(text(TXT_EXACT_LABEL));
  wldLabel->SetText(text(TXT_WIN_LOSS_LABEL));
  playedCaption->SetText(text(TXT_PLAYED_MOVE));
  preferredCaption->SetText(text(TXT_PREFERRED_MOVE));
  startButton->SetLabel(text(TXT_START_GAME));
  // Resetting the initial size makes the best size follow the new label, and Measure reads that
  // best size.
  startButton->SetInitialSize();
  // Measure comes last because it reads the field sizes that the new texts have just set.
  Measure();
}

void OthelloInfoPanel::Measure() {
  // Sample level texts are measured with all three depths at 60, both untimed and timed. The value
  // column then keeps one width however the level changes.
  const std::array<wxString, 3> level = LevelTexts(*language, 60, 60, 60, false);
  const std::array<wxString, 3> timed = LevelTexts(*language, 60, 60, 60, true);
  // This uses each field's current size, so it depends on SetText having already resized the
  // field.
  auto widest = [](std::initializer_list<const TextField *> fields) {
    int width = 0;
    for (const TextField *field : fields)
      width = std::max(width, field->GetSize().x);
    return width;
  };
  measures.sectionBorder = FromDIP(SECTION_BORDER);
  measures.cellBorder = FromDIP(GRID_BORDER);
  measures.cellGap = FromDIP(GRID_GAP);
  measures.countLabel = widest({blackLabel, whiteLabel});
  // The count column is sized from a sample DiscMoveText with the move count shown, measured in
  // the value field's font.
  measures.countValue = WidestText(blackValue, {DiscMoveText(*language, 64, 33, true)});
  measures.levelLabel = widest({midgameLabel, exactLabel, wldLabel});
  // Only the midgame entry of each sample is measured, in the midgame value's font.
  measures.levelValue = WidestText(midgameValue, {level[0], timed[0]});
  measures.caption = widest({evalCaption, levelCaption, playedCaption, preferredCaption});
  measures.list = FromDIP(LIST_WIDTH);
  measures.startButton = startButton->GetBestSize().x;
  bestWidth = InfoPanelWidth(measures);
}

void OthelloInfoPanel::ResetSizers() {
  // The widgets leave the old layout before they join the new one.
  SetSizer(nullptr);
  const int border = measures.sectionBorder;
  const wxSizerFlags caption = wxSizerFlags().Border(wxALL, border);
  // Sections add Expand to the caption's border, so grids and lists fill the column's width.
  const wxSizerFlags section = wxSizerFlags(caption).Expand();

  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(Grid({{blackLabel, blackValue}, {whiteLabel, whiteValue}}, measures.countValue,
                   measures.cellBorder, measures.cellGap),
              section);
  // With both lists shown, spare height splits 3 to 2 between history and evaluation. For example,
  // 100 extra pixels give 60 and 40.
  column->Add(historyList, wxSizerFlags(section).Proportion(3));
  if (showEvalList) {
    column->Add(evalCaption, caption);
    column->Add(evalList, wxSizerFlags(section).Proportion(2));
  }
  if (showLevelInfo) {
    column->Add(levelCaption, caption);
    column->Add(Grid({{midgameLabel, midgameValue}, {exactLabel, exactValue}, {wldLabel, wldValue}},
                     measures.levelValue, measures.cellBorder, measures.cellGap),
                section);
  }
  if (showAnalysisInfo) {
    column->Add(playedCaption, caption);
    column->Add(playedList, section);
    column->Add(preferredCaption, caption);
    column->Add(preferredList, section);
  }
  // The button keeps its best size; it is not stretched to the column's width.
  if (showStartButton)
    column->Add(startButton, wxSizerFlags().Border(wxALL, border));
  SetSizer(column);
  // The window gives the panel its width and height; it is never narrower than its sections.
  SetMinSize(wxSize(bestWidth, column->GetMinSize().y));
  Layout();
  // Refresh repaints the frame that OnPaint draws around the new layout.
  Refresh();
}

void OthelloInfoPanel::SetLanguage(const Language *language_) {
  language = language_;
  // SetTexts re-measures in the new language. The count and level values are then rewritten from
  // the stored numbers, since their texts depend on the language, and only then is the layout
  // rebuilt with the new widths.
  SetTexts();
  UpdateDiscMoveFields();
  SetLevelInfo(levelDepths[0], levelDepths[1], levelDepths[2], levelTimeDependent);
  ResetSizers();
}

void OthelloInfoPanel::ShowMoveCount(bool show) {
  showMoveCount = show;
  UpdateDiscMoveFields();
}

void OthelloInfoPanel::ShowStartButton(bool show) {
  // Unlike the other sections, the layout is rebuilt here only when the flag actually changes.
  if (show != showStartButton)
    ShowSection(showStartButton, show, {startButton});
}

void OthelloInfoPanel::ShowEvalList(bool show) {
  ShowSection(showEvalList, show, EvaluationItems());
}

void OthelloInfoPanel::ShowLevelInfo(bool show) { ShowSection(showLevelInfo, show, LevelItems()); }

void OthelloInfoPanel::ShowAnalysisInfo(bool show) {
  ShowSection(showAnalysisInfo, show, AnalysisItems());
}

void OthelloInfoPanel::ShowSection(bool &shown, bool show, const std::vector<wxWindow *> &items) {
  // shown refers to one of the show flags, so ResetSizers already sees the new value.
  shown = show;
  for (wxWindow *item : items)
    item->Show(show);
  ResetSizers();
}

void OthelloInfoPanel::UpdateGameInfo(const OthelloGame &position, const OthelloGame &history,
                                      int played) {
  // The counts come from the position shown, while the history list comes from the other game,
  // which may run further.
  const OthelloBoard &board = position.GetBoard();
  blackDiscs = board.GetNumberOfBlackDiscs();
  whiteDiscs = board.GetNumberOfWhiteDiscs();
  blackMoves = board.GetNumberOfBlackMoves();
  whiteMoves = board.GetNumberOfWhiteMoves();
  UpdateDiscMoveFields();
  SetHistoryList(history.GetAllMoves(), played);
  if (position.IsGameOver())
    ClearEvalList();
  // Last: the events run here may show another game.
  window->SleepingAction();
}

void OthelloInfoPanel::UpdateDiscMoveFields() {
  // Moves are shown only when enabled and at least one side has a move count. With both at 0, only
  // the disc counts appear.
  const bool showMoves = showMoveCount && (blackMoves > 0 || whiteMoves > 0);
  blackValue->SetText(DiscMoveText(*language, blackDiscs, blackMoves, showMoves));
  whiteValue->SetText(DiscMoveText(*language, whiteDiscs, whiteMoves, showMoves));
  // The value texts may change width, so the grid is laid out again.
  Layout();
}

std::array<wxString, 2> OthelloInfoPanel::GetCountTexts() const {
  return {blackValue->GetText(), whiteValue->GetText()};
}

void OthelloInfoPanel::SetHistoryList(const OthelloMoveList &moves, int played) {
  const HistoryRows history = MakeHistoryRows(moves, played);
  whiteFirst = history.whiteFirst;
  const int rows = static_cast<int>(history.rows.size());
  for (int row = 0; row < rows; ++row) {
    const std::vector<HistoryWord> &words = history.rows[row];
    for (size_t block = 0; block < words.size(); ++block) {
      // Played moves are black; moves beyond the played ones take branchColour.
      const wxColour &colour = words[block].played ? PLAYED_COLOUR : branchColour;
      // The first word rewrites or appends the row, and the row's later words are added after it.
      if (block == 0)
        SetListRow(historyList, row, words[block].text, colour);
      else
        historyList->AddToRow(row, words[block].text, colour);
    }
  }
  // Rows beyond the new count go. For example, 12 rows written over a 15-row list delete the last
  // 3.
  TrimList(historyList, rows);
  // This scrolls so the current move's row is visible.
  historyList->MakeVisible(history.currentRow);
}

void OthelloInfoPanel::SetEvalList(const OthelloMoveList &moves) {
  // Clearing first removes the texts of squares whose moves are no longer listed.
  ClearSquareStrings();
  const std::vector<EvaluationRow> rows = MakeEvaluationRows(moves);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    SetListRow(evalList, i, rows[i].move, PLAYED_COLOUR);
    evalList->AddToRow(i, rows[i].score, rows[i].shallow ? SHALLOW_COLOUR : PLAYED_COLOUR);
    // A square is highlighted when its score text equals the first row's, so moves tied with the
    // best are highlighted. This relies on rows and moves sharing indexes.
    SetSquareString(moves[i].GetSquare(), rows[i].score, rows[i].score == rows[0].score);
  }
  // With board texts off, the texts are stored but not sent to the board.
  if (showEvalsOnBoard)
    TransferSquareStrings();
  TrimList(evalList, static_cast<int>(rows.size()));
}

void OthelloInfoPanel::ClearEvalList() {
  evalList->Clear();
  // Calling this with the unchanged flag only reapplies the section's visibility and rebuilds the
  // layout.
  ShowEvalList(showEvalList);
}

void OthelloInfoPanel::SetLevelInfo(int midgameDepth, int exactDepth, int wldDepth,
                                    bool timeDependent) {
  // These are stored so that SetLanguage can rebuild the level texts in another language.
  levelDepths = {midgameDepth, exactDepth, wldDepth};
  levelTimeDependent = timeDependent;
  const std::array<wxString, 3> texts =
      LevelTexts(*language, midgameDepth, exactDepth, wldDepth, timeDependent);
  midgameValue->SetText(texts[0]);
  exactValue->SetText(texts[1]);
  wldValue->SetText(texts[2]);
  Layout();
}

void OthelloInfoPanel::UpdateAnalysisInfo(const char *playedMove, const char *playedEval,
                                          const char *preferredMove, const char *preferredEval) {
  const wxString played = wxString::FromUTF8(playedMove);
  const wxString playedScore = wxString::FromUTF8(playedEval);
  const wxString preferred = wxString::FromUTF8(preferredMove);
  const wxString preferredScore = wxString::FromUTF8(preferredEval);
  ClearSquareStrings();
  preferredList->Clear();
  // An empty move leaves its list empty; an empty score still lists the move but writes no square
  // text.
  if (!preferred.empty()) {
    preferredList->Append(AnalysisLine(preferred, preferredScore));
    if (!preferredScore.empty())
      SetSquareString(SquareOfMoveText(preferred), preferredScore, true);
  }
  playedList->Clear();
  if (!played.empty()) {
    playedList->Append(AnalysisLine(played, playedScore));
    // The played move's text wins where both moves are the same square.
    if (!playedScore.empty())
      SetSquareString(SquareOfMoveText(played), playedScore,
                      FirstWord(preferredScore) == FirstWord(playedScore));
  }
  if (showEvalsOnBoard)
    TransferSquareStrings();
}

void OthelloInfoPanel::ClearAnalysisInfo() {
  preferredList->Clear();
  playedList->Clear();
}

void OthelloInfoPanel::SetSquareString(SquareType square, const wxString &text, bool highlight) {
  // Squares off the board are skipped, so they leave the arrays untouched.
  if (!square.IsOnBoard())
    return;
  squareStrings[square.GetIndex()] = ShortSquareText(text);
  squareHighlights[square.GetIndex()] = highlight;
}

void OthelloInfoPanel::ClearSquareStrings() {
  // Only the texts are cleared; highlights are rewritten with each new text.
  for (wxString &text : squareStrings)
    text.clear();
}

void OthelloInfoPanel::TransferSquareStrings() const {
  // All 64 squares are sent, including empty texts, so squares cleared here also lose their text
  // on the board.
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= 8; ++column) {
      const SquareType square(row, column);
      boardPanel->SetSquareString(square, squareStrings[square.GetIndex()],
                                  squareHighlights[square.GetIndex()]);
    }
}

void OthelloInfoPanel::Select(Listbox *list) {
  // Only the evaluation list reports single clicks; clicks on the history list are ignored here.
  if (list == evalList)
    window->EvalListMoveMarked(list->GetSelection());
}

void OthelloInfoPanel::DoubleClick(Listbox *list) {
  if (list == evalList)
    window->EvalListMoveSelected(list->GetSelection());
  else if (list == historyList)
    window->HistoryListMoveSelected(
        HistoryMoveNumber(list->GetSelection(), list->GetSelectionBlock(), whiteFirst));
}

// Creation and ShowSection both use these lists, so hiding at start and toggling cover the same
// widgets.
std::vector<wxWindow *> OthelloInfoPanel::EvaluationItems() const {
  return {evalCaption, evalList};
}

std::vector<wxWindow *> OthelloInfoPanel::LevelItems() const {
  return {levelCaption, midgameLabel, midgameValue, exactLabel, exactValue, wldLabel, wldValue};
}

std::vector<wxWindow *> OthelloInfoPanel::AnalysisItems() const {
  return {playedCaption, playedList, preferredCaption, preferredList};
}

void OthelloInfoPanel::SetListRow(Listbox *list, int row, const wxString &text,
                                  const wxColour &colour) {
  // Callers write rows in order from 0, so an appended row always lands at the given index.
  if (row < list->Number())
    list->SetRow(row, text, colour);
  else
    list->Append(text, colour);
}

void OthelloInfoPanel::TrimList(Listbox *list, int rows) {
  // Rows are deleted from the end until only the requested number remain.
  while (list->Number() > rows)
    list->Delete(list->Number() - 1);
}

void OthelloInfoPanel::OnPaint(wxPaintEvent &) {
  wxPaintDC dc(this);
  // The frame is drawn before the panel reports that it has painted.
  DrawFrame(dc);
  ReportPainted(this);
}
