// The soak: the real program, built with the sanitizers, used for a fixed time by random but legal
// input, as a careless user would: moves and clicks anywhere, keys, every menu and submenu
// (sessions, self-play, languages, options, loading and exporting games into a folder of the
// test), the pointer at the screen's edge (which leaves full screen), boxes and dialogs answered at
// random, closes refused and accepted. Whenever the program
// ends, and at the end of the time, it must end cleanly, without a crash, a sanitizer's report or a
// leak; an ended program is started again.
//
// GVORNA_SOAK_SECONDS sets the time (60 by default), GVORNA_SOAK_SEED the random sequence (1 by
// default, for a run that repeats).
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GameHelpers.h"
#include "RunningProgram.h"

namespace {

using Clock = std::chrono::steady_clock;

long EnvironmentNumber(const char *name, long fallback) {
  const char *value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// The keys of the accelerator table, and a few more that a user presses.
constexpr std::array KEYS = {"ctrl+n", "ctrl+z", "ctrl+b", "alt+Left", "ctrl+f", "alt+Right", "ctrl+w", "ctrl+i",
                             "ctrl+g", "space",  "b",      "shift+b",  "w",      "shift+w",   "Left",   "Right",
                             "Up",     "Down",   "Escape", "Return",   "F11",    "Tab"};

// Names typed into dialogs: games and exports of every kind, some that exist after a while.
constexpr std::array FILE_NAMES = {"game.kvn",  "game.sgf",  "game.txt",  "game.pgn", "game.html",
                                   "board.png", "board.bmp", "board.eps", "game.eps", "nothing"};

enum class Action { Move, AnySquare, Preview, Key, Menu, Close, Wait, Edge, COUNT };

// Drives one run of the program.
class Monkey {
 public:
  Monkey(RunningProgram &program_, std::mt19937 &random_, const std::filesystem::path &files_)
      : program(program_), random(random_), files(files_) {}

  // One action of the user, then answers to every box or dialog it brought.
  void Act() {
    const Action action = PickAction();
    actions[action]++;
    switch (action) {
      case Action::Move: MoveOnBoard(); break;
      case Action::AnySquare: program.ClickSquare(RandomSquare()); break;
      case Action::Preview: program.ClickSquare(RandomSquare(), 3); break;
      case Action::Key: program.Key(program.MainWindow(), KEYS[Pick(KEYS.size())]); break;
      case Action::Menu: WalkMenus(); break;
      case Action::Close: program.CloseWindow(program.MainWindow()); break;
      // A user who watches for a while, leaving the program to itself: an action, not a wait for it.
      case Action::Wait: std::this_thread::sleep_for(std::chrono::milliseconds(500 + Pick(2500))); break;
      // The way out of full screen.
      case Action::Edge: PointAtAnEdge(); break;
      case Action::COUNT: break;
    }
    AnswerDialogs();
  }

  const std::map<Action, int> &Actions() const { return actions; }
  int Dialogs() const { return dialogs; }

 private:
  std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

  Action PickAction() {
    // Weights in the order of Action.
    static constexpr std::array<int, static_cast<int>(Action::COUNT)> weights = {30, 5, 4, 16, 35, 3, 7, 2};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return static_cast<Action>(pick(random));
  }

  void PointAtAnEdge() {
    const auto [width, height] = program.ScreenSize();
    if (Pick(2) == 0)
      program.PointAt(0, static_cast<int>(Pick(static_cast<std::size_t>(height))));
    else
      program.PointAt(static_cast<int>(Pick(static_cast<std::size_t>(width))), 0);
  }

  std::string RandomSquare() { return {static_cast<char>('a' + Pick(8)), static_cast<char>('1' + Pick(8))}; }

  // A legal move of either side as the screen shows the board, or any square when there is none.
  void MoveOnBoard() {
    const std::string state = program.BoardState();
    std::vector<std::string> squares = LegalSquares(state, BLACK_COLOR);
    const std::vector<std::string> white = LegalSquares(state, WHITE_COLOR);
    squares.insert(squares.end(), white.begin(), white.end());
    program.ClickSquare(squares.empty() ? RandomSquare() : squares[Pick(squares.size())]);
  }

  // Opens a menu of the menu bar by its mnemonic in the language shown, goes down it, perhaps into
  // a submenu and down that, and chooses what it reached.
  void WalkMenus() {
    const std::vector<std::string> reports = program.Reports("menus");
    std::vector<std::string> titles;
    if (!reports.empty()) {
      std::string rest = reports.back();
      for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest = rest.substr(bar + 1))
        titles.push_back(rest.substr(0, bar));
      titles.push_back(rest);
    }
    std::vector<char> mnemonics;
    for (const std::string &title : titles) {
      const std::size_t mark = title.find('&');
      if (mark != std::string::npos && mark + 1 < title.size() &&
          std::isalpha(static_cast<unsigned char>(title[mark + 1])))
        mnemonics.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(title[mark + 1]))));
    }
    if (mnemonics.empty())
      return;
    std::vector<std::string> keys = {std::string("alt+") + mnemonics[Pick(mnemonics.size())]};
    keys.insert(keys.end(), Pick(12), "Down");
    if (Pick(2) == 0) {
      keys.push_back("Right");
      keys.insert(keys.end(), Pick(10), "Down");
    }
    keys.push_back(Pick(8) == 0 ? "Escape" : "Return");
    program.ChooseFromMenus(program.MainWindow(), keys);
  }

  // Every box and dialog that appears is answered: a file name of the test's folder typed and
  // confirmed, confirmed as it stands, or cancelled.
  void AnswerDialogs() {
    for (int answered = 0; answered < 20; answered++) {
      const std::optional<WindowId> dialog = program.FindDialog(std::chrono::milliseconds(150));
      if (!dialog)
        return;
      dialogs++;
      switch (Pick(4)) {
        case 0:
          program.Key(*dialog, "ctrl+a");
          program.Type((files / FILE_NAMES[Pick(FILE_NAMES.size())]).string());
          program.Key(*dialog, "Return");
          break;
        case 1: program.Key(*dialog, "Tab"); [[fallthrough]];
        case 2: program.Key(*dialog, "Return"); break;
        default: program.Key(*dialog, "Escape"); break;
      }
      // As a user looks whether the answer closed it: a dialog that stays (a folder opened, a field
      // changed) is answered again once the time is up.
      program.WaitForWindowToClose(*dialog, std::chrono::seconds(1));
    }
  }

  RunningProgram &program;
  std::mt19937 &random;
  std::filesystem::path files;
  std::map<Action, int> actions;
  int dialogs = 0;
};

// Ends a run that is still going: the close box, answered yes, as often as the program asks.
void Quit(RunningProgram &program) {
  for (int attempt = 0; attempt < 10 && !program.WaitForExit(std::chrono::milliseconds(0)); attempt++) {
    if (const std::optional<WindowId> dialog = program.FindDialog(std::chrono::milliseconds(0)))
      program.Key(*dialog, "Escape");
    program.CloseWindow(program.MainWindow());
    if (const std::optional<WindowId> question = program.FindDialog(std::chrono::seconds(2)))
      program.Key(*question, "Return");
    program.WaitForExit(std::chrono::seconds(20));
  }
}

// The help opens in the desktop's browser through xdg-open: here a stand-in that opens nothing.
void QuietBrowser(const ScratchDirectory &scratch) {
  const std::filesystem::path stub = scratch.root() / "xdg-open";
  std::ofstream(stub) << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
  const char *path = std::getenv("PATH");
  setenv("PATH", (scratch.root().string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
}

TEST(Soak, RandomUseForAFixedTimeNeitherCrashesNorLeaks) {
  const ScratchDirectory tools;
  QuietBrowser(tools);
  const long seconds = EnvironmentNumber("GVORNA_SOAK_SECONDS", 60);
  const long seed = EnvironmentNumber("GVORNA_SOAK_SEED", 1);
  std::cout << "soak: " << seconds << " seconds, seed " << seed << std::endl;
  std::mt19937 random(static_cast<unsigned>(seed));
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  std::map<Action, int> actions;
  int runs = 0, dialogs = 0, gamesOver = 0;
  std::map<std::string, int> commands;
  while (Clock::now() < end) {
    RunningProgram program;
    runs++;
    const std::filesystem::path files = program.Scratch() / "files";
    std::filesystem::create_directories(files);
    Monkey monkey(program, random, files);
    while (Clock::now() < end && !program.WaitForExit(std::chrono::milliseconds(0)))
      monkey.Act();
    if (!program.WaitForExit(std::chrono::milliseconds(0)))
      program.TakeScreenshot("run-" + std::to_string(runs));
    Quit(program);
    const std::optional<int> status = program.WaitForExit(std::chrono::seconds(30));
    EXPECT_EQ(status, std::optional<int>(0)) << "run " << runs << ":\n" << program.ErrorOutput();
    for (const char *report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
      EXPECT_EQ(program.ErrorOutput().find(report), std::string::npos) << program.ErrorOutput();
    for (const auto &[action, count] : monkey.Actions())
      actions[action] += count;
    dialogs += monkey.Dialogs();
    for (const std::string &message : program.Reports("message"))
      gamesOver += message.find("Game over") != std::string::npos;
    for (std::string command : program.Reports("command"))
      commands[command]++;
    if (HasFailure())
      break;
  }
  int ran = 0;
  for (const auto &[command, count] : commands)
    ran += command.find("refused") == std::string::npos ? 1 : 0;
  std::cout << "soak: " << runs << " runs; actions: moves " << actions[Action::Move] << ", squares "
            << actions[Action::AnySquare] << ", previews " << actions[Action::Preview] << ", keys "
            << actions[Action::Key] << ", menus " << actions[Action::Menu] << ", closes " << actions[Action::Close]
            << ", waits " << actions[Action::Wait] << ", edges " << actions[Action::Edge] << "; boxes and dialogs "
            << dialogs << "; games over (English) " << gamesOver << "; distinct commands run " << ran << std::endl;
}

}  // namespace
