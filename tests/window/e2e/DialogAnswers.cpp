// A user at the keyboard choosing commands and answering the program's questions.
#include "DialogAnswers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "MenuPaths.h"
#include "texts/English.h"

namespace {

// The window is found once it is mapped, and the program has chosen the control with the focus
// before it mapped the window: keys sent now, after the window is given the focus, reach it.
WindowId WaitFor(const RunningProgram &program, const std::string &title) {
  const std::optional<WindowId> window = program.FindWindow(title);
  EXPECT_TRUE(window) << "no window \"" << title << "\"";
  return window.value_or(0);
}

// Until an answered window has gone, the next keys would still reach it, and the next question
// may bear its title (the EPS export's choice list and its yes or no question do).
void ExpectClosed(const RunningProgram &program, WindowId window, const std::string &title) {
  EXPECT_TRUE(program.WaitForWindowToClose(window, 20s)) << "the window \"" << title << "\" stayed";
}

}  // namespace

void ChooseCommand(const RunningProgram &program, int commandId, const CommandState &state) {
  ChooseCommand(program, commandId, state, English());
}

void ChooseCommand(const RunningProgram &program, int commandId, const CommandState &state, const Language &language) {
  program.ChooseFromMenus(program.MainWindow(), KeysForCommand(commandId, state, language));
}

void AnswerFile(const RunningProgram &program, const std::string &title, const std::string &path) {
  program.Key(WaitFor(program, title), "ctrl+a");
  TypeFileName(program, title, path);
}

void TypeFileName(const RunningProgram &program, const std::string &title, const std::string &path) {
  const WindowId chooser = WaitFor(program, title);
  // The name typed with one character more, taken back: the chooser completes a name from its
  // folder only while it is typed, and the answer is the name as typed ("kept" for "kept.kvn").
  program.Type(chooser, path + "~");
  program.Key(chooser, "BackSpace");
  // A Return that comes before the chooser has read the folder typed does nothing. Return again,
  // each time after a longer wait, until the chooser has taken the name: it closes, or asks
  // whether to replace the file. Each goes to the chooser alone: one that came as the chooser
  // closed would otherwise answer the box the program shows next.
  const std::vector<WindowId> before = program.ShownDialogs();
  const auto taken = [&] {
    const std::vector<WindowId> dialogs = program.ShownDialogs();
    const auto shownBefore = [&](WindowId dialog) { return std::ranges::find(before, dialog) != before.end(); };
    return std::ranges::find(dialogs, chooser) == dialogs.end() || !std::ranges::all_of(dialogs, shownBefore);
  };
  for (std::chrono::milliseconds wait = 250ms; !taken() && wait <= 32s; wait *= 2) {
    program.KeyToWindowOnly(chooser, "Return");
    Eventually(wait, taken);
  }
}

void AnswerNumber(const RunningProgram &program, const std::string &title, int value) {
  const WindowId entry = WaitFor(program, title);
  program.Key(entry, "ctrl+a");
  program.Type(entry, std::to_string(value));
  program.Key(entry, "Return");
  ExpectClosed(program, entry, title);
}

void AnswerChoice(const RunningProgram &program, const std::string &title, int index) {
  const WindowId list = WaitFor(program, title);
  for (int step = 0; step < index; step++)
    program.Key(list, "Down");
  program.Key(list, "Return");
  ExpectClosed(program, list, title);
}

void AnswerBox(const RunningProgram &program, const std::string &title, const std::string &key) {
  const WindowId box = WaitFor(program, title);
  program.Key(box, key);
  ExpectClosed(program, box, title);
}
