// The command surface of the real program: its accelerators, its menus in every language, options
// kept from one run to the next, and a damaged settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "support/InterfaceLanguages.h"
#include "texts/TextSlot.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

namespace {

using Keys = std::vector<std::string>;

// The keys, then more.
Keys Then(Keys keys, const Keys &more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Keys that choose the item some steps down the submenu the keys have reached.
Keys Choose(Keys keys, int downs) {
  keys.push_back("Right");
  keys.insert(keys.end(), static_cast<std::size_t>(downs), "Down");
  keys.push_back("Return");
  return keys;
}

// In the Options menu the Language submenu is second from the bottom, the animation last.
Keys ChooseLanguage(const Language &shown, int index) {
  return Choose({OpenMenuKey(shown, TXT_MENU_OPTIONS), "Up", "Up"}, index);
}
Keys ChooseAnimation(const Language &shown, int index) {
  return Choose({OpenMenuKey(shown, TXT_MENU_OPTIONS), "Up"}, index);
}
// The engine settings' submenus, from the first: function, search depth, time, book.
Keys EngineSubmenu(const Language &shown, int place) {
  Keys keys = {OpenMenuKey(shown, TXT_MENU_VORNA_SETTINGS)};
  keys.insert(keys.end(), static_cast<std::size_t>(place), "Down");
  return keys;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

// The settings file's line, counted from 1.
std::string Line(const std::string &text, int number) {
  const std::vector<std::string> lines = Lines(text);
  return number <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(number - 1)] : "";
}

// Waits for the next command report after the ones counted.
std::string NextCommand(const RunningProgram &program, std::size_t seen) {
  std::vector<std::string> reports;
  Eventually(30s, [&] {
    reports = program.Reports("command");
    return reports.size() > seen;
  });
  return reports.size() > seen ? reports[seen] : "none";
}

TEST(Commands, EveryAcceleratorReachesItsCommandAndItsRule) {
  RunningProgram program;
  ASSERT_TRUE(program.WaitForReport("menus", MenuTitles(English())));
  // A new game waits for the user's first move: take back, step forward, go to a move and
  // force are refused by their rules.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"ctrl+n", "22"},          {"ctrl+z", "114 refused"},    {"ctrl+b", "114 refused"}, {"alt+Left", "114 refused"},
      {"ctrl+f", "116 refused"}, {"alt+Right", "116 refused"}, {"ctrl+w", "125"},         {"ctrl+i", "127 refused"},
      {"ctrl+g", "118 refused"},
  };
  for (const auto &[key, report] : keys) {
    const std::size_t seen = program.Reports("command").size();
    program.Key(program.MainWindow(), key);
    EXPECT_EQ(NextCommand(program, seen), report) << key;
  }
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(Commands, NewGameAndTheBookDuringASearchDoNothingHarmful) {
  RunningProgram::Start start;
  start.homeFiles["kvorna.ini"] = DeepSearchSettings();
  RunningProgram program(start);
  // Pointed at once the board is seen where the program reports it: the window's layout moves it
  // while the window first shows.
  ASSERT_TRUE(program.WaitForBoard(START_POSITION));
  program.PointAt("f5");
  const unsigned long idle = program.CursorShown();
  ASSERT_TRUE(ClickStartsASearch(program, "f5", 30s));
  // The wait cursor while the engine thinks.
  EXPECT_TRUE(Eventually(10s, [&] { return program.CursorShown() != idle; }));
  const std::size_t seen = program.Reports("command").size();
  program.Key(program.MainWindow(), "ctrl+n");
  EXPECT_EQ(NextCommand(program, seen), "22 refused");
  // Book use has no rule: it is taken, and the controller holds its consequences until the
  // search has returned.
  program.ChooseFromMenus(program.MainWindow(), Choose(EngineSubmenu(English(), 3), 0));
  EXPECT_EQ(NextCommand(program, seen + 1), "64");
  // Still searching: the close waits for the engine, then the program ends cleanly.
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
  EXPECT_EQ(Line(program.HomeFile("kvorna.ini"), 32), "1");
}

TEST(Commands, EveryLanguageRelabelsTheMenus) {
  RunningProgram program;
  const auto languages = InterfaceLanguages();
  ASSERT_TRUE(program.WaitForReport("menus", MenuTitles(*languages[0])));
  // Each language in turn, Japanese last, then its Options menu opened for a screenshot.
  std::size_t shown = 0;
  for (std::size_t index : {1, 3, 4, 5, 6, 7, 0, 2}) {
    program.ChooseFromMenus(program.MainWindow(), ChooseLanguage(*languages[shown], static_cast<int>(index)));
    shown = index;
    EXPECT_TRUE(program.WaitForReport("menus", MenuTitles(*languages[index]))) << index;
  }
  EXPECT_TRUE(program.OpenMenus(program.MainWindow(), {OpenMenuKey(*languages[2], TXT_MENU_OPTIONS)}));
  program.TakeScreenshot("japanese-options-menu");
  EXPECT_TRUE(program.CloseMenus());
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(Line(program.HomeFile("kvorna.ini"), 30), "105");
}

TEST(Commands, ALanguageSwitchWhilePracticesMovesAreScoredRestartsNoSearch) {
  // Solving exactly: the scoring of the first moves goes on until it is forced to end.
  RunningProgram::Start start;
  start.homeFiles["kvorna.ini"] = DeepSearchSettings();
  RunningProgram program(start);
  const std::size_t before = program.Reports("readiness").size();
  ChooseCommand(program, ID_NEW_PRACTICE, IdleState(GAME_MODE, OthelloGame()));
  ASSERT_TRUE(program.WaitForReport("readiness", "2", 20s, before)) << "the scoring did not start";
  const std::size_t scoring = program.Reports("readiness").size();
  const auto languages = InterfaceLanguages();
  program.ChooseFromMenus(program.MainWindow(), ChooseLanguage(*languages[0], 1));
  ASSERT_TRUE(program.WaitForReport("menus", MenuTitles(*languages[1])));
  // The same scoring runs on until the force ends it, and the window waits for the user: no
  // second scoring began.
  program.Key(program.MainWindow(), "ctrl+i");
  ASSERT_TRUE(program.WaitForReport("readiness", "0", 60s, scoring));
  const std::vector<std::string> states = program.Reports("readiness");
  EXPECT_EQ(Keys(states.begin() + static_cast<std::ptrdiff_t>(scoring), states.end()), (Keys{"1", "0"}));
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("error.log"), "");
}

TEST(Commands, LanguageLevelAndAnimationAreRestoredAtTheNextStart) {
  const Japanese japanese;
  std::string settings;
  {
    RunningProgram program;
    program.ChooseFromMenus(program.MainWindow(), ChooseLanguage(English(), 2));
    ASSERT_TRUE(program.WaitForReport("menus", MenuTitles(japanese)));
    program.ChooseFromMenus(program.MainWindow(), Choose(EngineSubmenu(japanese, 1), 5));
    program.ChooseFromMenus(program.MainWindow(), ChooseAnimation(japanese, 2));
    ASSERT_TRUE(program.WaitForReport("command", "113"));
    EXPECT_EQ(program.Quit(), 0);
    settings = program.HomeFile("kvorna.ini");
  }
  EXPECT_EQ(Line(settings, 10), "48");
  EXPECT_EQ(Line(settings, 30), "105");
  EXPECT_EQ(Line(settings, 31), "113");

  RunningProgram::Start again;
  again.homeFiles["kvorna.ini"] = settings;
  RunningProgram program(again);
  // The menus come up in Japanese; the level and the animation are written back unchanged.
  ASSERT_TRUE(program.WaitForReport("menus", MenuTitles(japanese)));
  EXPECT_EQ(program.Reports("menus").front(), MenuTitles(japanese));
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.HomeFile("kvorna.ini"), settings);
}

TEST(Commands, TimeChoicesRefusedOrCancelledLeaveTheLimitsInForce) {
  RunningProgram program;
  const Keys timeMenu = EngineSubmenu(English(), 2);
  program.ChooseFromMenus(program.MainWindow(), Choose(timeMenu, 1));
  ASSERT_TRUE(program.WaitForReport("command", "60"));
  // A cancelled dialog of the user's times keeps the blitz limits and their item checked.
  program.ChooseFromMenus(program.MainWindow(), Choose(timeMenu, 4));
  const std::optional<WindowId> dialog = program.FindWindow("Gvorna: Time limits");
  ASSERT_TRUE(dialog);
  program.Key(*dialog, "Escape");
  ASSERT_TRUE(program.WaitForWindowToClose(*dialog, 20s));
  EXPECT_TRUE(program.OpenMenus(program.MainWindow(), Then(timeMenu, {"Right"})));
  program.TakeScreenshot("time-menu-after-cancel");
  EXPECT_TRUE(program.CloseMenus());
  // No time limit is refused while the level depends on the time.
  program.ChooseFromMenus(program.MainWindow(), Choose(EngineSubmenu(English(), 1), 13));
  ASSERT_TRUE(program.WaitForReport("command", "56"));
  program.ChooseFromMenus(program.MainWindow(), Choose(timeMenu, 0));
  const std::optional<WindowId> warning = program.FindWindow("Gvorna: Warning");
  ASSERT_TRUE(warning);
  EXPECT_TRUE(program.WaitForReport("message", "you must not use the time dependent level."));
  program.Key(*warning, "Return");
  EXPECT_EQ(program.Quit(), 0);
  const std::string written = program.HomeFile("kvorna.ini");
  EXPECT_EQ(Line(written, 14), "60");
  EXPECT_EQ(Line(written, 47), "300");
  EXPECT_EQ(Line(written, 48), "300");
}

TEST(Commands, DamagedSettingsWarnOnceGiveTheDefaultsAndKeepTheFile) {
  const SettingsContext context = {"/", 2025, {}};
  Settings chosen = DefaultSettings(context);
  chosen.searchDepthId = 48;
  chosen.animationId = 113;
  std::vector<std::string> lines = Lines(FormatSettings(chosen));
  lines[30 - 1] = "102";
  std::string damaged;
  for (const std::string &line : lines)
    damaged += line + "\n";

  RunningProgram::Start start;
  start.homeFiles["kvorna.ini"] = damaged;
  // Told while the file is read, before the window is shown.
  start.waitForMainWindow = false;
  RunningProgram program(start);
  const std::optional<WindowId> warning = program.FindWindow("Gvorna: Warning");
  ASSERT_TRUE(warning);
  EXPECT_TRUE(program.WaitForReport("message", "The file kvorna.ini was corrupt."));
  EXPECT_FALSE(program.WaitForMainWindow(0s)) << "the window is shown once the warning is answered";
  program.Key(*warning, "Return");
  ASSERT_TRUE(program.WaitForMainWindow());
  EXPECT_EQ(program.HomeFile("kvorna.ini.bak"), damaged);
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.Reports("message").size(), 1u);
  const std::string written = program.HomeFile("kvorna.ini");
  EXPECT_EQ(Line(written, 30), "103");
  EXPECT_EQ(Line(written, 10), "43") << "the good values before the bad one take their defaults too";
  EXPECT_EQ(Line(written, 31), "111") << "and so do those after it";
}

}  // namespace
