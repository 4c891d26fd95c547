// The command line as the system gave it. The GUI library drops an argument that is not text in
// the locale's encoding (a file name from another system, say "game-\xff\xfe.kvn"), so the program
// keeps the bytes itself and finds the game file among them.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Kept by the entry point before the GUI library reads the command line.
void KeepCommandLine(int argc, const char *const *argv);
// The arguments the GUI library is given: those that are text (UTF-8), the program's name first,
// and a null after the last. The others it would drop with a warning of its own on the standard
// error stream.
std::vector<char *> TextArguments(int argc, char **argv);
// The arguments kept, the program's name left out.
const std::vector<std::string> &KeptArguments();

// The game file the command line names, as bytes: the first argument given that the GUI library
// also passed on, or dropped because it is not text; the arguments the toolkit took for itself
// (such as "--display :1") are passed over. `converted` are the GUI library's arguments in UTF-8.
std::optional<std::string> GameArgument(const std::vector<std::string> &given,
                                        const std::vector<std::string> &converted);
