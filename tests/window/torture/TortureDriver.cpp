// The torture's timers, its steering through sessions and situations, and its dialog hook.
#include "TortureDriver.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/time.h>

#include "display/board/OthelloBoardPanel.h"
#include "display/panels/PanelIds.h"
#include "model/OthelloClock.h"
#include "model/OthelloProgram.h"
#include "model/ProgramGlobals.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"
#include "window/commands/Accelerators.h"
#include "window/commands/CommandId.h"
#include "window/commands/CommandTable.h"
#include "window/frame/OthelloWindow.h"

namespace {

// The timers: a source of the main loop is not dispatched again while its own handler runs, so
// the probe that issues commands inside a situation must be another timer than the steering one
// whose step brought the situation about.
constexpr int PROBE_MILLISECONDS = 7;
constexpr int STEER_MILLISECONDS = 20;
constexpr int COMMANDS_PER_PROBE = 4;
// How long one session and situation may take to be reached and have all its commands.
constexpr long PHASE_MILLISECONDS = 6000;
// How long a search may go on before it is forced to end: the level of a command issued while no
// search ran may be too deep for the search to end in any time.
constexpr long LONGEST_SEARCH_MILLISECONDS = 4000;
// How long a session may take to be entered before its situations are passed over.
constexpr long SESSION_MILLISECONDS = 4000;
// How long practice's scoring of the moves may take to come with a legal click inside it: its
// phase waits for that, on a loaded machine well beyond a phase's time, and passes on after this
// only when something keeps it from coming.
constexpr long SCORING_CLICK_MILLISECONDS = 120000;
// A level deep enough that a search dispatches events: the engine lets the window run once every
// hundred thousand nodes, and practice's scoring of an opening position at the depth it takes for
// a time-dependent level may take fewer.
constexpr int SEARCH_LEVEL = ID_DEPTH_FIRST + 8;
// Half an hour each: the clocks run in every game, and no side runs out of time.
constexpr int TORTURE_TIME = ID_TIME_LONG;
// Clock faults written out; the rest are only counted.
constexpr int MOST_FAULTS_SHOWN = 20;

const char *const SITUATION_NAMES[] = {"search", "learning", "animation", "close"};
const char *const MODE_NAMES[] = {"none",     "game",       "practice",  "replay",
                                  "analysis", "retrograde", "self-play", "set-up"};

// The gestures on the board and the move lists, numbered after every command.
enum GestureId : int {
  LEGAL_CLICK = 10000,
  ILLEGAL_CLICK,
  RIGHT_CLICK,
  HISTORY_DOUBLE_CLICK,
  EVALUATION_DOUBLE_CLICK,
  GESTURE_END,
};
const char *const GESTURE_NAMES[] = {"legal-click", "illegal-click", "right-click", "history-double-click",
                                     "evaluation-double-click"};
constexpr std::size_t GESTURE_COUNT = GESTURE_END - LEGAL_CLICK;
std::size_t GestureIndex(int id) { return static_cast<std::size_t>(id - LEGAL_CLICK); }
// Rows of the evaluation list tried, some beyond its end.
constexpr int EVALUATION_ROWS_TRIED = 12;

// Commands that open a modal box whatever the engine does: issued right after the gestures in
// every situation, so that boxes come up inside the timed games' searches, where they hold the
// clocks.
constexpr int BOXES[] = {ID_ABOUT, ID_FORCE_OPENING};
// The gestures and the boxes, which open every session's situations.
constexpr std::size_t ISSUED_FIRST = GESTURE_COUNT + std::size(BOXES);

// Every gesture, the boxes, then every other command of the menus and the keys, once.
std::vector<int> AllCommands() {
  std::vector<int> all;
  for (int gesture = LEGAL_CLICK; gesture < GESTURE_END; gesture++)
    all.push_back(gesture);
  all.insert(all.end(), std::begin(BOXES), std::end(BOXES));
  std::set<int> ids;
  for (const MenuSpec &menu : AllMenus())
    for (const MenuEntry &entry : menu.entries)
      if (entry.kind == ItemKind::Normal || entry.kind == ItemKind::Check)
        ids.insert(entry.id);
  for (const AcceleratorKey &key : Accelerators())
    ids.insert(key.id);
  for (const int box : BOXES)
    ids.erase(box);
  all.insert(all.end(), ids.begin(), ids.end());
  return all;
}

int clockFaults = 0;
// Boxes opened while the engine searched in a timed game: the checks of the clocks' hold.
int boxesInTimedSearches = 0;

long Now() { return static_cast<long>(wxGetLocalTimeMillis().GetValue()); }

OthelloBoardPanel *BoardPanelOf(wxWindow *window) {
  for (wxWindow *child : window->GetChildren()) {
    if (auto *panel = dynamic_cast<OthelloBoardPanel *>(child))
      return panel;
    if (OthelloBoardPanel *panel = BoardPanelOf(child))
      return panel;
  }
  return nullptr;
}

}  // namespace

TortureDriver::TortureDriver()
    : probe(this),
      steer(this),
      random(static_cast<unsigned>(
          std::atoi(std::getenv("GVORNA_TORTURE_SEED") != nullptr ? std::getenv("GVORNA_TORTURE_SEED") : "1"))),
      commands(AllCommands()),
      scoringGestures(GESTURE_COUNT) {
  // Practice first, while the settings are still the torture's: its scoring of every move is the
  // search that takes clicks.
  const std::pair<ModeType, int> sessions[] = {{PRACTICE_MODE, ID_NEW_PRACTICE}, {GAME_MODE, ID_NEW_GAME},
                                               {REPLAY_MODE, ID_REPLAY},         {ANALYSIS_MODE, ID_ANALYZE},
                                               {RETROGRADE_MODE, ID_RETROGRADE}, {SELF_PLAY_MODE, ID_SELF_PLAY},
                                               {SETUP_MODE, ID_SETUP_BOARD}};
  for (const auto &[mode, command] : sessions)
    for (int situation = 0; situation < SITUATION_COUNT; situation++)
      phases.push_back({mode, command, static_cast<Situation>(situation)});
  issued.assign(SITUATION_COUNT, std::vector<std::vector<bool>>(SETUP_MODE + 1, std::vector<bool>(commands.size())));
  Bind(wxEVT_TIMER, &TortureDriver::OnProbe, this, probe.GetId());
  Bind(wxEVT_TIMER, &TortureDriver::OnSteer, this, steer.GetId());
  Register();
}

void TortureDriver::Drive(OthelloWindow *window_) {
  window = window_;
  window->Bind(wxEVT_IDLE, &TortureDriver::OnIdle, this);
  phaseEnd = Now() + PHASE_MILLISECONDS;
  // The book, on at a first start, answers without a search; the level lets events through from
  // the first search on, practice's scoring as it begins; the games are timed.
  Issue(ID_USE_BOOK);
  Issue(SEARCH_LEVEL, true);
  Issue(TORTURE_TIME, true);
  probe.Start(PROBE_MILLISECONDS);
  steer.Start(STEER_MILLISECONDS);
}

TortureDriver::~TortureDriver() {
  probe.Stop();
  steer.Stop();
  Unregister();
}

TortureDriver::Situation TortureDriver::SituationNow() const {
  const InterfaceStatus readiness = window->GetReadiness();
  if (readiness == ENGINE_WORKING)
    return SEARCH;
  if (readiness == BOOK_WORKING)
    return LEARNING;
  const OthelloBoardPanel *panel = BoardPanelOf(window.get());
  return panel != nullptr && panel->IsAnimating() ? ANIMATION : NO_SITUATION;
}

void TortureDriver::OnProbe(wxTimerEvent &) {
  if (!window || finishing)
    return;
  // A few commands while the situation lasts: animations are brief under the sanitizers.
  const Situation situation = SituationNow();
  if (situation != NO_SITUATION)
    CheckClocks(SITUATION_NAMES[situation]);
  // Until one has landed there, a legal click comes first inside practice's scoring of the moves,
  // whatever was issued there before.
  if (window && PracticeScoring() && scoringGestures[GestureIndex(LEGAL_CLICK)] == 0)
    Gesture(LEGAL_CLICK);
  for (int command = 0;
       command < COMMANDS_PER_PROBE && window && situation != NO_SITUATION && SituationNow() == situation; command++)
    IssueNext(situation);
}

void TortureDriver::OnSteer(wxTimerEvent &) {
  if (!window)
    return;
  if (finishing) {
    // The close was accepted and the window waits to be destroyed: every command once more.
    if (!window->IsShown() && !closedWindowTortured) {
      closedWindowTortured = true;
      for (const int id : commands)
        Issue(id);
    }
    // A close refused while the book worked is asked again.
    if (window->IsShown() && !steering && ++finishingTicks % 50 == 0) {
      steering = true;
      window->Close(false);
      steering = false;
    }
    return;
  }
  reached[SessionNow()] = true;
  CheckClocks("between situations");
  // Inside a situation the probe works; a steering step of ours below on the stack goes on once
  // it returns.
  if (SituationNow() != NO_SITUATION || steering)
    return;
  steering = true;
  Steer();
  steering = false;
}

void TortureDriver::OnIdle(wxIdleEvent &event) {
  event.Skip();
  ForceLongSearch();
}

void TortureDriver::ForceLongSearch() {
  if (SituationNow() != SEARCH) {
    searchSince = 0;
    return;
  }
  if (searchSince == 0)
    searchSince = Now();
  // A level that a command chose may search for hours; the search is cut short as a user would.
  if (Now() - searchSince > LONGEST_SEARCH_MILLISECONDS) {
    searchSince = 0;
    Issue(ID_FORCE_MOVE);
  }
}

void TortureDriver::Steer() {
  const std::size_t before = phase;
  while (phase < phases.size() && !Awaits(phases[phase]) &&
         (Now() > phaseEnd || Covered(phases[phase].situation, phases[phase].mode))) {
    phase++;
    phaseEnd = Now() + PHASE_MILLISECONDS;
    provocations = 0;
  }
  if (phase != before && phase < phases.size())
    ReportPhase();
  if (phase == phases.size()) {
    Finish();
    return;
  }
  const Phase &now = phases[phase];
  if (SessionNow() != now.mode && !Awaits(now) && Now() > phaseEnd - PHASE_MILLISECONDS + SESSION_MILLISECONDS) {
    while (phase < phases.size() && phases[phase].mode == now.mode)
      phase++;
    phaseEnd = Now() + PHASE_MILLISECONDS;
    provocations = 0;
    if (phase < phases.size())
      ReportPhase();
    return;
  }
  if (SessionNow() != now.mode)
    return SteerInto(now);
  switch (now.situation) {
    case SEARCH: ProvokeSearch(); break;
    case LEARNING:
      // Only a finished game is learnt (the book's negamax lets no event through): without one,
      // on to the next phase.
      if (globalProgramPointer != nullptr && globalProgramPointer->GetGame().IsLearnable())
        Issue(ID_LEARN_GAME);
      else
        phaseEnd = 0;
      break;
    case ANIMATION: ProvokeAnimation(); break;
    case CLOSE:
      closing = true;
      window->Close(false);
      closing = false;
      break;
    default: break;
  }
}

void TortureDriver::SteerInto(const Phase &target) {
  const ModeType mode = SessionNow();
  // A board being set up takes no session command until it is given up; the other sessions are
  // left for a game, from which every session is reached.
  if (mode == SETUP_MODE)
    return window->CancelSetup();
  if (mode != GAME_MODE && mode != PRACTICE_MODE)
    return Issue(ID_NEW_GAME);
  // A session that looks back at a game wants one with moves.
  if (ClickSquare(true) && provocations++ % 2 != 0)
    return;
  // The question an analysis asks first is answered yes.
  confirmNextBox = true;
  Issue(target.sessionCommand);
  confirmNextBox = false;
}

void TortureDriver::ProvokeSearch() {
  // The book answers without a search: off, in games and in practice alike; and the computer plays.
  const wxMenuBar *menus = window->GetMenuBar();
  for (const int id : {ID_USE_BOOK, ID_PRACTICE_BOOK_ONLY})
    if (menus->IsChecked(id))
      Issue(id);
  if (!menus->IsChecked(ID_FUNCTION_BLACK) && !menus->IsChecked(ID_FUNCTION_WHITE))
    Issue(ID_FUNCTION_WHITE, true);
  switch (provocations++ % 6) {
    case 0: Issue(SEARCH_LEVEL, true); break;
    case 1: {
      wxCommandEvent start(wxEVT_BUTTON, ID_START_BUTTON);
      window->ProcessWindowEvent(start);
      break;
    }
    case 2: Issue(ID_SWITCH_COLORS); break;
    case 3: Issue(SessionNow() == REPLAY_MODE ? ID_EVALUATE_REPLAY : ID_STEP_FORWARD); break;
    default: ClickSquare(true); break;
  }
}

void TortureDriver::ProvokeAnimation() {
  switch (provocations++ % 4) {
    case 0: Issue(ID_ANIMATION_SLOW, true); break;
    case 1: Issue(ID_TAKE_BACK); break;
    default: ClickSquare(true); break;
  }
}

bool TortureDriver::ClickSquare(bool legal) {
  if (globalProgramPointer == nullptr)
    return false;
  const OthelloGame &game = globalProgramPointer->GetGame();
  std::vector<SquareType> squares;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      if (game.GetBoard().ValidMove(OthelloMove(SquareType(row, column), game.GetAtMove())) == legal)
        squares.push_back(SquareType(row, column));
  if (squares.empty())
    return false;
  window->LeftButtonPressedOnSquare(squares[std::uniform_int_distribution<std::size_t>(0, squares.size() - 1)(random)]);
  return true;
}

void TortureDriver::RightClick() {
  std::uniform_int_distribution<int> line(1, 8);
  const SquareType square(line(random), line(random));
  window->RightButtonPressedOnSquare(square);
  if (window && std::uniform_int_distribution<int>(0, 1)(random) == 1)
    window->RightButtonReleasedOnSquare(square);
}

void TortureDriver::Gesture(int id) {
  // Whether it lands inside the scoring is known before it is made: a legal click ends the scoring.
  const bool scoring = PracticeScoring();
  bool made = true;
  switch (id) {
    case LEGAL_CLICK: made = ClickSquare(true); break;
    case ILLEGAL_CLICK: made = ClickSquare(false); break;
    case RIGHT_CLICK: RightClick(); break;
    case HISTORY_DOUBLE_CLICK:
      if (globalProgramPointer != nullptr)
        window->HistoryListMoveSelected(
            std::uniform_int_distribution<int>(0, globalProgramPointer->GetGame().GetNumberOfMoves())(random));
      break;
    case EVALUATION_DOUBLE_CLICK:
      window->EvalListMoveSelected(std::uniform_int_distribution<int>(0, EVALUATION_ROWS_TRIED - 1)(random));
      break;
    default: break;
  }
  if (scoring && made)
    scoringGestures[GestureIndex(id)]++;
}

ModeType TortureDriver::SessionNow() const {
  return globalProgramPointer != nullptr ? globalProgramPointer->GetMode() : window->GetMode();
}

bool TortureDriver::PracticeScoring() const {
  return globalProgramPointer != nullptr && globalProgramPointer->GetMode() == PRACTICE_MODE &&
         globalProgramPointer->GetEngineWork() == EngineWork::ALL_MOVES;
}

bool TortureDriver::Awaits(const Phase &target) const {
  return target.mode == PRACTICE_MODE && target.situation == SEARCH &&
         scoringGestures[GestureIndex(LEGAL_CLICK)] == 0 &&
         Now() < phaseEnd - PHASE_MILLISECONDS + SCORING_CLICK_MILLISECONDS;
}

bool TortureDriver::Covered(Situation situation, ModeType mode) const {
  for (const bool done : issued[situation][mode])
    if (!done)
      return false;
  return true;
}

void TortureDriver::IssueNext(Situation situation) {
  std::vector<bool> &done = issued[situation][SessionNow()];
  for (std::size_t first = 0; first < ISSUED_FIRST; first++)
    if (!done[first]) {
      done[first] = true;
      Issue(commands[first]);
      return;
    }
  for (std::size_t tried = 0; tried < commands.size(); tried++) {
    const std::size_t index = (nextCommand + tried) % commands.size();
    if (!done[index]) {
      nextCommand = index + 1;
      done[index] = true;
      Issue(commands[index]);
      return;
    }
  }
  Issue(commands[std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(random)]);
}

void TortureDriver::IssueAll(Situation situation) {
  // Counted for the session the situation arose in, though a command may change the session.
  std::vector<bool> &done = issued[situation][SessionNow()];
  for (std::size_t index = 0; index < commands.size() && window; index++) {
    if (!done[index]) {
      done[index] = true;
      Issue(commands[index]);
    }
  }
}

void TortureDriver::Issue(int id) { Issue(id, std::uniform_int_distribution<int>(0, 1)(random) == 1); }

void TortureDriver::Issue(int id, bool checked) {
  if (!window)
    return;
  if (id >= LEGAL_CLICK)
    return Gesture(id);
  // The book's negamax lets no event through and takes long: once is enough.
  if (id == ID_NEGAMAX_BOOK) {
    if (negamaxRan)
      return;
    negamaxRan = globalProgramPointer != nullptr && globalProgramPointer->MayWorkOnBook();
  }
  // As a menu sends it: a check item tells its new state.
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(window.get());
  event.SetInt(checked ? 1 : 0);
  window->ProcessWindowEvent(event);
  // The level and time stay the torture's, so that the next search neither ends at once nor
  // solves a whole endgame: a level command takes effect from the next search.
  if ((id >= ID_DEPTH_FIRST && id <= ID_DEPTH_LAST && id != SEARCH_LEVEL) ||
      (id >= ID_TIME_NONE && id <= ID_TIME_USER && id != TORTURE_TIME)) {
    Issue(SEARCH_LEVEL, true);
    Issue(TORTURE_TIME, true);
  }
}

int TortureDriver::Enter(wxDialog *dialog) {
  const int answer = Answer(dialog);
  // The library tells the hooks of a box's close only after showing it: those that saw this one
  // open would take it for open still.
  CallExit(dialog);
  return answer;
}

int TortureDriver::Answer(wxDialog *dialog) {
  if (!window)
    return wxID_CANCEL;
  if (globalProgramPointer != nullptr && globalProgramPointer->GetGame().GetClock().IsActive() &&
      globalProgramPointer->GetEngineWork() == EngineWork::MOVE)
    boxesInTimedSearches++;
  CheckClocks("box", dialog);
  // Boxes of the commands issued inside a close or inside another box go unanswered.
  if (hookDepth > 0)
    return wxID_CANCEL;
  const auto *box = dynamic_cast<wxMessageDialog *>(dialog);
  const bool quitQuestion = box != nullptr && box->GetMessage() == window->GetLanguage()->Text(TXT_REALLY_QUIT);
  if (quitQuestion) {
    if (finishing)
      return wxID_YES;
    if (closing) {
      hookDepth++;
      IssueAll(CLOSE);
      hookDepth--;
    }
    return wxID_NO;
  }
  // The torture's own way into a session, such as an analysis, is taken.
  if (confirmNextBox) {
    confirmNextBox = false;
    return wxID_YES;
  }
  // Mostly cancelled, sometimes confirmed as they stand.
  static constexpr int answers[] = {wxID_CANCEL, wxID_CANCEL, wxID_CANCEL, wxID_OK, wxID_YES, wxID_NO};
  return answers[std::uniform_int_distribution<std::size_t>(0, std::size(answers) - 1)(random)];
}

bool TortureDriver::StartButtonShown() const {
  const wxWindow *button = wxWindow::FindWindowById(ID_START_BUTTON, window.get());
  return button != nullptr && button->IsShown();
}

void TortureDriver::CheckClocks(const char *where, const wxDialog *box) {
  if (globalProgramPointer == nullptr)
    return;
  const OthelloProgram &program = *globalProgramPointer;
  OthelloGame &game = globalProgramPointer->GetGame();
  const OthelloClock &clock = game.GetClock();
  if (!clock.BlackTimeRunning() && !clock.WhiteTimeRunning())
    return;
  const EngineWork work = program.GetEngineWork();
  const auto *message = dynamic_cast<const wxMessageDialog *>(box);
  const char *fault = nullptr;
  if (clock.BlackTimeRunning() && clock.WhiteTimeRunning())
    fault = "both clocks run";
  else if (game.IsGameOver())
    fault = "a clock runs in a finished game";
  else if (clock.BlackTimeRunning() != (game.GetAtMove() == BLACK_COLOR))
    fault = "the clock of the side not to move runs";
  else if (window && StartButtonShown())
    fault = "a clock runs while the game waits for Start";
  else if (box != nullptr && (work == EngineWork::MOVE || work == EngineWork::ALL_MOVES))
    fault = "a clock runs while a box holds the search";
  else if (message != nullptr && window && message->GetMessage() == window->GetLanguage()->Text(TXT_YOU_HAVE_TO_PASS))
    fault = "a clock runs while a side is told to pass";
  if (fault == nullptr)
    return;
  if (clockFaults++ < MOST_FAULTS_SHOWN) {
    std::printf("torture-fault clock %s in %s: %s\n", where, MODE_NAMES[program.GetMode()], fault);
    std::fflush(stdout);
  }
}

void TortureDriver::Finish() {
  if (finishing)
    return;
  ReportCoverage();
  finishing = true;
  window->Close(false);
}

void TortureDriver::ReportPhase() const {
  std::printf("torture-phase %zu %s %s\n", phase, MODE_NAMES[phases[phase].mode],
              SITUATION_NAMES[phases[phase].situation]);
  std::fflush(stdout);
}

void TortureDriver::ReportCoverage() const {
  for (int situation = 0; situation < SITUATION_COUNT; situation++)
    for (int mode = GAME_MODE; mode <= SETUP_MODE; mode++) {
      std::size_t count = 0;
      for (const bool done : issued[situation][mode])
        count += done ? 1 : 0;
      std::printf("torture %s %s %zu %zu %d\n", SITUATION_NAMES[situation], MODE_NAMES[mode], count, commands.size(),
                  reached[mode] ? 1 : 0);
    }
  for (std::size_t gesture = 0; gesture < GESTURE_COUNT; gesture++)
    std::printf("torture-scoring %s %d\n", GESTURE_NAMES[gesture], scoringGestures[gesture]);
  std::printf("torture-clocks %d\n", clockFaults);
  std::printf("torture-boxes %d\n", boxesInTimedSearches);
  std::fflush(stdout);
}
