// The main window's option commands: the engine settings, the Options menu, the language and the
// flip animation. Handlers change an option; actions apply its value.
#include "window/frame/OthelloWindow.h"

#include <wx/colour.h>
#include <wx/settings.h>

#include "display/AutomationReport.h"
#include "display/DisplayStyle.h"
#include "display/board/OthelloBoardPanel.h"
#include "display/panels/OthelloInfoPanel.h"
#include "display/panels/OthelloSetupPanel.h"
#include "display/panels/OthelloStatusBar.h"
#include "display/panels/SideToMovePanel.h"
#include "display/windows/OthelloAnalysisPanel.h"
#include "display/windows/OthelloScoreGraphWindow.h"
#include "display/windows/OthelloThorPanel.h"
#include "model/ErrorReport.h"
#include "model/OthelloProgram.h"
#include "model/ThorData.h"
#include "texts/TextSlot.h"
#include "window/commands/OptionTables.h"
#include "window/frame/SessionCommandRules.h"

// The translated text is passed as the argument of "%s", so any percent sign in a translation is
// printed as it stands rather than read as a format.
void OthelloWindow::ShowWarning(int slot) const {
  warning_message("%s", currentLanguage->Text(slot).utf8_string().c_str());
}

// --- Engine settings ---

void OthelloWindow::OnFunction(wxCommandEvent &event) {
  // The menu id itself is the stored option; FunctionAction turns it into a computer function.
  options.computerFunctionId = event.GetId();
  FunctionAction();
}

// Each Action method re-checks the menu from the stored option and then applies the value, so
// InitializeSettings can call it after reading the file just as a handler does after a click.
void OthelloWindow::FunctionAction() {
  menus.CheckOne(ID_FUNCTION_RANDOM, ID_FUNCTION_INACTIVE, options.computerFunctionId);
  // An id that ComputerFunctionOf maps to nothing leaves the controller's function as it was,
  // although the menu shows the id.
  if (const auto function = ComputerFunctionOf(options.computerFunctionId))
    controller->SetComputerFunction(*function);
}

void OthelloWindow::OnSpy(wxCommandEvent &) {
  // Toggle handlers flip the flag and let the Action both mark the menu and tell the controller.
  options.spyOnReplay = !options.spyOnReplay;
  SpyAction();
}

void OthelloWindow::SpyAction() {
  menus.Check(ID_SPY, options.spyOnReplay);
  controller->SetObserveReplay(options.spyOnReplay);
}

void OthelloWindow::OnSearchDepth(wxCommandEvent &event) {
  options.searchDepthId = event.GetId();
  // The user-defined id is kept whatever the dialog returns, so the level in force is built from
  // the user depths as they stand once it closes.
  if (options.searchDepthId == ID_DEPTH_USER_DEFINED)
    AskUserDefinedLevel();
  SearchDepthAction();
}

void OthelloWindow::SearchDepthAction() {
  menus.CheckOne(ID_DEPTH_FIRST, ID_DEPTH_LAST, options.searchDepthId);
  // DepthChoiceOf maps the id, plus the user depths for the user-defined entry, to the three
  // engine depths and the words the info panel shows; an id without a choice leaves the engine's
  // level as it was.
  if (const auto choice = DepthChoiceOf(options.searchDepthId, UserLevel()))
    controller->SetSearchLevel(choice->level.midgame, choice->level.exact, choice->level.wld);
  // The info panel is refreshed even when no choice was found, and it then keeps its old text as
  // well.
  ShowSearchLevel();
}

SearchLevel OthelloWindow::UserLevel() const {
  // Order midgame, exact, WLD, as SearchLevel's fields and the dialog's pointers take them.
  return {options.userMidgameDepth, options.userExactDepth, options.userWldDepth};
}

void OthelloWindow::ShowSearchLevel() {
  // Kept apart from SearchDepthAction so the words can be shown again without setting the engine's
  // level.
  if (const auto choice = DepthChoiceOf(options.searchDepthId, UserLevel()))
    infoPanel->SetLevelInfo(choice->info.midgame, choice->info.exact, choice->info.wld,
                            choice->info.timed);
}

void OthelloWindow::OnTime(wxCommandEvent &event) {
  const int id = event.GetId();
  // TimeChoiceRefused judges the timing id against the current depth id; when it refuses, timeId
  // is unchanged and re-checking it takes the menu's mark off the clicked item.
  if (TimeChoiceRefused(id, options.searchDepthId)) {
    menus.CheckOne(ID_TIME_NONE, ID_TIME_USER, options.timeId);
    ShowWarning(TXT_TIMING_LEVEL_WARNING);
    return;
  }
  // Only the user time entry opens the dialog, which is given the addresses of the stored black
  // and white limits.
  if (id == ID_TIME_USER && !AskUserTimeLimits()) {
    // Cancelled: the menu goes on showing the limits in force.
    menus.CheckOne(ID_TIME_NONE, ID_TIME_USER, options.timeId);
    return;
  }
  // timeId changes only once both checks have passed.
  options.timeId = id;
  TimeAction();
}

void OthelloWindow::TimeAction() {
  menus.CheckOne(ID_TIME_NONE, ID_TIME_USER, options.timeId);
  // The stored user limits are passed along so that TimeLimitsOf can return them for ID_TIME_USER;
  // other ids yield their own limits or none.
  if (const auto limits =
          TimeLimitsOf(options.timeId, {options.blackTimeLimit, options.whiteTimeLimit}))
    controller->SetTime(limits->black, limits->white);
}

void OthelloWindow::OnUseBook(wxCommandEvent &) {
  options.useBook = !options.useBook;
  UseBookAction();
}

void OthelloWindow::UseBookAction() {
  menus.Check(ID_USE_BOOK, options.useBook);
  controller->SetUseOpeningBook(options.useBook);
}

void OthelloWindow::OnHumanOpenings(wxCommandEvent &) {
  options.humanOpenings = !options.humanOpenings;
  HumanOpeningsAction();
}

void OthelloWindow::HumanOpeningsAction() {
  menus.Check(ID_HUMAN_OPENINGS, options.humanOpenings);
  controller->SetUseHumanOpenings(options.humanOpenings);
}

void OthelloWindow::OnThorMatchOpenings(wxCommandEvent &) {
  options.thorMatchOpenings = !options.thorMatchOpenings;
  ThorMatchOpeningsAction();
}

void OthelloWindow::ThorMatchOpeningsAction() {
  menus.Check(ID_THOR_OPENINGS, options.thorMatchOpenings);
  controller->SetUseThorMatchOpenings(options.thorMatchOpenings);
}

void OthelloWindow::OnForceOpening(wxCommandEvent &) {
  // Off at once; on only with an opening chosen, the stored one kept until then.
  options.specifyOpening = !options.specifyOpening && AskForcedOpening();
  ForceOpeningAction();
}

void OthelloWindow::ForceOpeningAction() {
  menus.Check(ID_FORCE_OPENING, options.specifyOpening);
  // When the option is off, the controller gets null instead of the stored opening, and
  // options.forcedOpening keeps its text for the next time it is turned on.
  controller->SetForcedOpening(options.specifyOpening ? options.forcedOpening.c_str() : nullptr);
}

void OthelloWindow::OnBookRandom(wxCommandEvent &event) {
  options.bookRandomnessId = event.GetId();
  BookRandomAction();
}

void OthelloWindow::BookRandomAction() {
  // CheckOne marks the one id between the first and last ids of the book randomness group.
  menus.CheckOne(ID_BOOK_RANDOM_FIRST, ID_BOOK_RANDOM_LAST, options.bookRandomnessId);
  if (const auto randomness = BookRandomnessOf(options.bookRandomnessId))
    controller->SetBookRandomness(*randomness);
}

void OthelloWindow::OnPracticeBookOnly(wxCommandEvent &) {
  options.bookOnlyInPractice = !options.bookOnlyInPractice;
  PracticeBookOnlyAction();
}

void OthelloWindow::PracticeBookOnlyAction() {
  menus.Check(ID_PRACTICE_BOOK_ONLY, options.bookOnlyInPractice);
  controller->SetOnlyBookPractice(options.bookOnlyInPractice);
}

void OthelloWindow::OnMidgame(wxCommandEvent &event) {
  options.midgameRandomnessId = event.GetId();
  MidgameAction();
}

void OthelloWindow::MidgameAction() {
  menus.CheckOne(ID_MIDGAME_FIRST, ID_MIDGAME_LAST, options.midgameRandomnessId);
  // As with the other choices, an id with no amplitude leaves the controller's midgame randomness
  // untouched.
  if (const auto amplitude = MidgameRandomnessOf(options.midgameRandomnessId))
    controller->SetMidgameRandomness(*amplitude);
}

void OthelloWindow::OnHashTable(wxCommandEvent &event) {
  options.positionTableId = event.GetId();
  HashTableAction();
}

void OthelloWindow::HashTableAction() {
  menus.CheckOne(ID_HASH_FIRST, ID_HASH_LAST, options.positionTableId);
  // HashBitsOf turns the menu id into the number of hash key bits the controller is given.
  if (const auto bits = HashBitsOf(options.positionTableId))
    controller->SetHashKeySize(*bits);
}

// There is no handler here: the deviation level and both corrections come straight from options,
// with no menu to check.
void OthelloWindow::SetLearningParametersAction() {
  controller->SetDeviationLevel(options.deviationLevel);
  controller->SetExactCorrection(options.exactCorrection);
  controller->SetWldCorrection(options.wldCorrection);
}

// --- Options menu ---

void OthelloWindow::OnOptionsMenu(wxCommandEvent &event) {
  // Each entry joins a menu id, a pointer to its flag in Settings and the Action that applies it;
  // being static constexpr, the table is built once.
  static constexpr OptionToggle TOGGLES[] = {
      {ID_VIEW_MOVES, &Settings::viewMoves, &OthelloWindow::ViewMovesAction},
      {ID_VIEW_SCORES, &Settings::viewScores, &OthelloWindow::ViewScoresAction},
      {ID_MARK_LAST, &Settings::markLastMove, &OthelloWindow::MarkLastAction},
      {ID_SHOW_PRINCIPAL, &Settings::showPrincipalVariation, &OthelloWindow::ShowPrincipalAction},
      {ID_SHOW_STATISTICS, &Settings::showStatistics, &OthelloWindow::ShowStatisticsAction},
      {ID_SHOW_MOVE_COUNT, &Settings::showMoveCount, &OthelloWindow::ShowMoveCountAction},
      {ID_EVALS_ON_BOARD, &Settings::evaluationsOnBoard, &OthelloWindow::DisplayEvalsOnBoardAction},
      {ID_ANALYSIS_WINDOW, &Settings::analysisWindow, &OthelloWindow::DisplayAnalysisWindowAction},
      {ID_GRAPH_WINDOW, &Settings::scoreGraphWindow, &OthelloWindow::DisplayGraphWindowAction},
      {ID_AUTO_FORCE, &Settings::automaticForcedMoves, &OthelloWindow::AutoForceAction},
      {ID_PAUSE, &Settings::pause, &OthelloWindow::PauseAction},
  };
  // Full screen is not a toggle: this command only enters it, and LeaveFullScreen undoes it.
  if (event.GetId() == ID_FULL_SCREEN)
    return EnterFullScreen();
  // An id missing from the table does nothing.
  ToggleOption(event.GetId(), TOGGLES);
}

// The loop does not stop at the first match, so an id listed twice would be flipped back by its
// second entry.
void OthelloWindow::ToggleOption(int id, std::span<const OptionToggle> toggles) {
  for (const OptionToggle &toggle : toggles) {
    if (toggle.id == id) {
      options.*toggle.option = !(options.*toggle.option);
      (this->*toggle.action)();
    }
  }
}

void OthelloWindow::ViewMovesAction() {
  menus.Check(ID_VIEW_MOVES, options.viewMoves);
  boardPanel->ShowValidMoves(options.viewMoves);
}

void OthelloWindow::ViewScoresAction() {
  menus.Check(ID_VIEW_SCORES, options.viewScores);
  statusBar->ShowScore(options.viewScores);
  // The status bar's fields have changed, so the window's least size is kept up to date.
  KeepLeastSize();
}

void OthelloWindow::MarkLastAction() {
  menus.Check(ID_MARK_LAST, options.markLastMove);
  boardPanel->ShowLastMove(options.markLastMove);
}

void OthelloWindow::ShowPrincipalAction() {
  menus.Check(ID_SHOW_PRINCIPAL, options.showPrincipalVariation);
  statusBar->ShowPrincipalVariation(options.showPrincipalVariation);
  KeepLeastSize();
}

void OthelloWindow::ShowStatisticsAction() {
  menus.Check(ID_SHOW_STATISTICS, options.showStatistics);
  statusBar->ShowStatistics(options.showStatistics);
  KeepLeastSize();
}

void OthelloWindow::ShowMoveCountAction() {
  menus.Check(ID_SHOW_MOVE_COUNT, options.showMoveCount);
  infoPanel->ShowMoveCount(options.showMoveCount);
  // While InitializeSettings runs, readingSettings is true, and the panel is not filled in before
  // the rest of the settings are applied.
  if (!readingSettings)
    UpdateInfoPanel();
}

// Not in the toggle table and without a menu check; the panel's visibility comes from
// SideToMoveShown, and LayOut gives the room it frees or takes.
void OthelloWindow::VerboseSideToMoveAction() {
  sideToMovePanel->Show(SideToMoveShown());
  LayOut();
}

void OthelloWindow::DisplayEvalsOnBoardAction() {
  menus.Check(ID_EVALS_ON_BOARD, options.evaluationsOnBoard);
  infoPanel->ShowEvalsOnBoard(options.evaluationsOnBoard);
  // The drawing is handed to redraws as a lambda; the list of evaluations is set only when
  // evaluations are on and EvaluationsOfShownPosition reports one for the shown game.
  redraws.Ask([this] {
    DrawDisplayedGame(false);
    if (options.evaluationsOnBoard &&
        EvaluationsOfShownPosition(mode, evaluatedPosition, displayedGame))
      infoPanel->SetEvalList(evaluationList);
  });
}

void OthelloWindow::DisplayAnalysisWindowAction() {
  menus.Check(ID_ANALYSIS_WINDOW, options.analysisWindow);
  // The window may refuse; it reports its close, which forgets it.
  if (!options.analysisWindow && analysisWindow != nullptr)
    analysisWindow->Close(false);
}

void OthelloWindow::DisplayGraphWindowAction() {
  menus.Check(ID_GRAPH_WINDOW, options.scoreGraphWindow);
  // Closes the score graph in the same way as the analysis window above.
  if (!options.scoreGraphWindow && scoreGraphWindow != nullptr)
    scoreGraphWindow->Close(false);
}

void OthelloWindow::AutoForceAction() { menus.Check(ID_AUTO_FORCE, options.automaticForcedMoves); }

void OthelloWindow::PauseAction() {
  menus.Check(ID_PAUSE, options.pause);
  // The controller's pause takes an int, 1 for paused and 0 otherwise.
  controller->SetPause(options.pause ? 1 : 0);
}

void OthelloWindow::EnterFullScreen() {
  fullScreen = true;
  // fullScreen is set first; the PointerWatch lives in a unique_ptr, and LeaveFullScreen resets
  // it, which ends the watch on the pointer.
  fullScreenWatch =
      std::make_unique<PointerWatch>(*this, [this](wxPoint at) { OnPointerInFullScreen(at); });
  // Maximized before going full screen; LeaveFullScreen undoes the two in the reverse order.
  Maximize(true);
  ShowFullScreen(true, wxFULLSCREEN_ALL);
  SetBackgroundColour(DisplayStyle::FullScreenBackground());
  Refresh();
  ReportToAutomation("fullscreen", "1");
}

void OthelloWindow::LeaveFullScreen() {
  fullScreen = false;
  fullScreenWatch.reset();
  ShowFullScreen(false);
  Maximize(false);
  // The library's own colour again, as before full screen.
  SetBackgroundColour(wxNullColour);
  Refresh();
  // Told at once: the window manager gives the frame its size again only later.
  ReportToAutomation("fullscreen", "0");
}

// --- Language and animation ---

void OthelloWindow::OnLanguageMenu(wxCommandEvent &event) {
  options.languageId = event.GetId();
  LanguageAction();
}

void OthelloWindow::LanguageAction() {
  menus.CheckOne(ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST, options.languageId);
  // The index is the language value cast to int, so this list must stay in the order of that
  // enumeration; the third value, for example, selects japanese.
  const Language *languages[LANGUAGE_COUNT] = {&english, &francais, &japanese,   &italian,
                                               &swedish, &finnish,  &portuguese, &espanol};
  // An id with no language keeps the current one, but the warning appears and the menus are still
  // rebuilt below.
  if (const auto language = LanguageOf(options.languageId))
    currentLanguage = languages[static_cast<int>(*language)];
  else
    ShowWarning(TXT_INTERNAL_ERROR);
  // Menus, menu bar and tool bar are all rebuilt so their labels take the new language.
  PopulateMenus();
  PopulateMenuBar();
  PopulateToolBar();
  // Told once the window is idle again: GTK takes new mnemonics into the keys its window looks up
  // only when it is idle, and a menu key that comes before is lost.
  CallAfter([this] { ReportMenuTitles(); });
  infoPanel->SetLanguage(currentLanguage);
  setupPanel->SetLanguage(currentLanguage);
  statusBar->SetLanguage(currentLanguage);
  // The column takes the width of the new labels, and the board the room it leaves.
  LayOut();
  // The game database gets the language as well as the panels do.
  thorData->SetLanguage(currentLanguage);
  // The matches window takes the language for its next look-up; the analysis and score graph
  // windows keep the language they were made in.
  if (thorWindow != nullptr)
    thorWindow->SetLanguage(currentLanguage);
  // The level is shown in words of the language; the engine's level is unchanged, so nothing it
  // works on starts again.
  ShowSearchLevel();
}

void OthelloWindow::OnAnimationMenu(wxCommandEvent &event) {
  options.animationId = event.GetId();
  AnimationAction();
}

void OthelloWindow::AnimationAction() {
  // Only the menu is marked; the delay is read when needed, through FlipDelay.
  menus.CheckOne(ID_ANIMATION_NONE, ID_ANIMATION_SLOW, options.animationId);
}

int OthelloWindow::FlipDelay() const {
  // An id without a time fails the assertion in builds that check it and gives 0 milliseconds, so
  // the flips are not animated.
  const std::optional<int> milliseconds = AnimationMillisecondsOf(options.animationId);
  wxASSERT_MSG(milliseconds, "an animation id of the menu");
  return milliseconds.value_or(0);
}
