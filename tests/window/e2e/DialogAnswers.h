// A user at the keyboard: commands chosen from the menus, and the program's questions answered in
// its file chooser, number entries, lists and message boxes.
#pragma once

#include <string>

#include "RunningProgram.h"
#include "window/commands/UpdateRules.h"

class Language;

// Chooses the command from the menu bar in the language (English unless given), the window being
// in the state given.
void ChooseCommand(const RunningProgram &program, int commandId, const CommandState &state);
void ChooseCommand(const RunningProgram &program, int commandId, const CommandState &state, const Language &language);

// Each answer waits for the window of the title (an extended regular expression) and fails the
// test when it does not come.
// The GTK file chooser takes a typed absolute path over its name field, then Return.
void AnswerFile(const RunningProgram &program, const std::string &title, const std::string &path);
// The path typed as a user types it, over the part of the offered name the chooser selected.
void TypeFileName(const RunningProgram &program, const std::string &title, const std::string &path);
// A number entry: the number typed over the value offered, then Return.
void AnswerNumber(const RunningProgram &program, const std::string &title, int value);
// A list: the entry so many steps below the first, then Return.
void AnswerChoice(const RunningProgram &program, const std::string &title, int index);
// A message box: Return presses its default button (Yes, OK), Escape closes it (No); the answer
// waits until the box has gone.
void AnswerBox(const RunningProgram &program, const std::string &title, const std::string &key);
