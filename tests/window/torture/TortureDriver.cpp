// The torture's timers, its steering through sessions and situations, and its dialog hook.
#include "TortureDriver.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include <wx/msgdlg.h>
#include <wx/time.h>

#include "display/board/OthelloBoardPanel.h"
#include "display/panels/PanelIds.h"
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
// How long a session may take to be entered before its situations are passed over.
constexpr long SESSION_MILLISECONDS = 2000;
// A level deep enough that a search dispatches events: the engine lets the window run once every
// hundred thousand nodes.
constexpr int SEARCH_LEVEL = ID_DEPTH_FIRST + 8;

const char *const SITUATION_NAMES[] = {"search", "learning", "animation", "close"};
const char *const MODE_NAMES[] = {"none", "game", "practice", "replay", "analysis", "retrograde", "self-play", "set-up"};

// Every command of the menus and the keys, once.
std::vector<int> AllCommands() {
  std::set<int> ids;
  for (const MenuSpec &menu : AllMenus())
    for (const MenuEntry &entry : menu.entries)
      if (entry.kind == ItemKind::Normal || entry.kind == ItemKind::Check)
        ids.insert(entry.id);
  for (const AcceleratorKey &key : Accelerators()) ids.insert(key.id);
  return {ids.begin(), ids.end()};
}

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

TortureDriver::TortureDriver(OthelloWindow *window_)
    : window(window_), probe(this), steer(this), random(static_cast<unsigned>(std::atoi(std::getenv("GVORNA_TORTURE_SEED") != nullptr
                                                                          ? std::getenv("GVORNA_TORTURE_SEED")
                                                                          : "1"))),
      commands(AllCommands()) {
  const std::pair<ModeType, int> sessions[] = {
      {GAME_MODE, ID_NEW_GAME},         {PRACTICE_MODE, ID_NEW_PRACTICE}, {REPLAY_MODE, ID_REPLAY},
      {ANALYSIS_MODE, ID_ANALYZE},      {RETROGRADE_MODE, ID_RETROGRADE}, {SELF_PLAY_MODE, ID_SELF_PLAY},
      {SETUP_MODE, ID_SETUP_BOARD}};
  for (const auto &[mode, command] : sessions)
    for (int situation = 0; situation < SITUATION_COUNT; situation++)
      phases.push_back({mode, command, static_cast<Situation>(situation)});
  issued.assign(SITUATION_COUNT, std::vector<std::vector<bool>>(SETUP_MODE + 1, std::vector<bool>(commands.size())));
  phaseEnd = Now() + PHASE_MILLISECONDS;
  Bind(wxEVT_TIMER, &TortureDriver::OnProbe, this, probe.GetId());
  Bind(wxEVT_TIMER, &TortureDriver::OnSteer, this, steer.GetId());
  Register();
  // The book, on at a first start, answers without a search.
  Issue(ID_USE_BOOK);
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
  for (int command = 0; command < COMMANDS_PER_PROBE && window && situation != NO_SITUATION &&
                        SituationNow() == situation;
       command++)
    IssueNext(situation);
}

void TortureDriver::OnSteer(wxTimerEvent &) {
  if (!window)
    return;
  if (finishing) {
    // The close was accepted and the window waits to be destroyed: every command once more.
    if (!window->IsShown() && !closedWindowTortured) {
      closedWindowTortured = true;
      for (const int id : commands) Issue(id);
    }
    // A close refused while the book worked is asked again.
    if (window->IsShown() && !steering && ++finishingTicks % 50 == 0) {
      steering = true;
      window->Close(false);
      steering = false;
    }
    return;
  }
  reached[window->GetMode()] = true;
  // Inside a situation the probe works; a steering step of ours below on the stack goes on once
  // it returns.
  if (SituationNow() != NO_SITUATION || steering)
    return;
  steering = true;
  Steer();
  steering = false;
}

void TortureDriver::Steer() {
  while (phase < phases.size() &&
         (Now() > phaseEnd || Covered(phases[phase].situation, phases[phase].mode))) {
    phase++;
    phaseEnd = Now() + PHASE_MILLISECONDS;
    provocations = 0;
  }
  if (phase == phases.size()) {
    Finish();
    return;
  }
  const Phase &now = phases[phase];
  if (window->GetMode() != now.mode && Now() > phaseEnd - PHASE_MILLISECONDS + SESSION_MILLISECONDS) {
    while (phase < phases.size() && phases[phase].mode == now.mode) phase++;
    phaseEnd = Now() + PHASE_MILLISECONDS;
    provocations = 0;
    return;
  }
  if (window->GetMode() != now.mode) {
    // A session that looks back at a game wants one with moves.
    if (!PlayAMove() || provocations++ % 2 == 0)
      Issue(now.sessionCommand);
    return;
  }
  switch (now.situation) {
    case SEARCH: ProvokeSearch(); break;
    case LEARNING: Issue(provocations++ % 2 == 0 ? ID_NEGAMAX_BOOK : ID_LEARN_GAME); break;
    case ANIMATION: ProvokeAnimation(); break;
    case CLOSE:
      closing = true;
      window->Close(false);
      closing = false;
      break;
    default: break;
  }
}

void TortureDriver::ProvokeSearch() {
  switch (provocations++ % 6) {
    case 0: Issue(SEARCH_LEVEL, true); break;
    case 1: {
      wxCommandEvent start(wxEVT_BUTTON, ID_START_BUTTON);
      window->ProcessWindowEvent(start);
      break;
    }
    case 2: Issue(ID_SWITCH_COLORS); break;
    case 3: Issue(window->GetMode() == REPLAY_MODE ? ID_EVALUATE_REPLAY : ID_STEP_FORWARD); break;
    default: PlayAMove(); break;
  }
}

void TortureDriver::ProvokeAnimation() {
  switch (provocations++ % 4) {
    case 0: Issue(ID_ANIMATION_SLOW, true); break;
    case 1: Issue(ID_TAKE_BACK); break;
    default: PlayAMove(); break;
  }
}

bool TortureDriver::PlayAMove() {
  if (globalProgramPointer == nullptr)
    return false;
  const OthelloGame &game = globalProgramPointer->GetGame();
  std::vector<SquareType> legal;
  for (int row = 1; row <= 8; row++)
    for (int column = 1; column <= 8; column++)
      if (game.GetBoard().ValidMove(OthelloMove(SquareType(row, column), game.GetAtMove())))
        legal.push_back(SquareType(row, column));
  if (legal.empty())
    return false;
  window->LeftButtonPressedOnSquare(legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)]);
  return true;
}

bool TortureDriver::Covered(Situation situation, ModeType mode) const {
  for (const bool done : issued[situation][mode])
    if (!done)
      return false;
  return true;
}

void TortureDriver::IssueNext(Situation situation) {
  std::vector<bool> &done = issued[situation][window->GetMode()];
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
  std::vector<bool> &done = issued[situation][window->GetMode()];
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
  // As a menu sends it: a check item tells its new state.
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(window.get());
  event.SetInt(checked ? 1 : 0);
  window->ProcessWindowEvent(event);
  // The level and time stay the torture's, so that the next search neither ends at once nor
  // solves a whole endgame: a level command takes effect from the next search.
  if ((id >= ID_DEPTH_FIRST && id <= ID_DEPTH_LAST && id != SEARCH_LEVEL) || (id > ID_TIME_NONE && id <= ID_TIME_USER)) {
    Issue(SEARCH_LEVEL, true);
    Issue(ID_TIME_NONE, true);
  }
}

int TortureDriver::Enter(wxDialog *dialog) {
  // Boxes of the commands issued inside a close or inside another box go unanswered.
  if (hookDepth > 0 || !window)
    return wxID_CANCEL;
  const auto *box = dynamic_cast<wxMessageDialog *>(dialog);
  const bool quitQuestion =
      box != nullptr && box->GetMessage() == window->GetLanguage()->Text(TXT_REALLY_QUIT);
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
  // Mostly cancelled, sometimes confirmed as they stand.
  static constexpr int answers[] = {wxID_CANCEL, wxID_CANCEL, wxID_CANCEL, wxID_OK, wxID_YES, wxID_NO};
  return answers[std::uniform_int_distribution<std::size_t>(0, std::size(answers) - 1)(random)];
}

void TortureDriver::Finish() {
  if (finishing)
    return;
  ReportCoverage();
  finishing = true;
  window->Close(false);
}

void TortureDriver::ReportCoverage() const {
  for (int situation = 0; situation < SITUATION_COUNT; situation++)
    for (int mode = GAME_MODE; mode <= SETUP_MODE; mode++) {
      std::size_t count = 0;
      for (const bool done : issued[situation][mode]) count += done ? 1 : 0;
      std::printf("torture %s %s %zu %zu %d\n", SITUATION_NAMES[situation], MODE_NAMES[mode], count,
                  commands.size(), reached[mode] ? 1 : 0);
    }
  std::fflush(stdout);
}
