// A user at the keyboard choosing commands and answering the program's questions.
#include "DialogAnswers.h"

#include <optional>
#include <thread>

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

}  // namespace

void ChooseCommand(const RunningProgram &program, int commandId, const CommandState &state) {
  ChooseCommand(program, commandId, state, English());
}

void ChooseCommand(const RunningProgram &program, int commandId, const CommandState &state, const Language &language) {
  program.ChooseFromMenus(program.MainWindow(), KeysForCommand(commandId, state, language));
}

void AnswerFile(const RunningProgram &program, const std::string &title, const std::string &path) {
  const WindowId chooser = WaitFor(program, title);
  program.Key(chooser, "ctrl+a");
  program.Type(chooser, path);
  // The chooser looks for names that complete the one typed; a Return that meets its list of
  // names just as it opens is lost.
  std::this_thread::sleep_for(500ms);
  program.Key(chooser, "Return");
}

void AnswerNumber(const RunningProgram &program, const std::string &title, int value) {
  const WindowId entry = WaitFor(program, title);
  program.Key(entry, "ctrl+a");
  program.Type(entry, std::to_string(value));
  program.Key(entry, "Return");
}

void AnswerChoice(const RunningProgram &program, const std::string &title, int index) {
  const WindowId list = WaitFor(program, title);
  for (int step = 0; step < index; step++) program.Key(list, "Down");
  program.Key(list, "Return");
}

void AnswerBox(const RunningProgram &program, const std::string &title, const std::string &key) {
  program.Key(WaitFor(program, title), key);
}
