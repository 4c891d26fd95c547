// The program's entry point: the command line is kept as the system gave it, then the GUI library
// runs the application object with the arguments that are text.
#include <csignal>
#include <vector>

#include "window/app/CommandLine.h"
#include "window/app/Kvorna.h"

wxIMPLEMENT_APP_NO_MAIN(Kvorna);

int main(int argc, char **argv) {
  // A write past the file size limit fails like any other and is reported, instead of ending the
  // program with the game in it.
  std::signal(SIGXFSZ, SIG_IGN);
  KeepCommandLine(argc, argv);
  std::vector<char *> text = TextArguments(argc, argv);
  int textCount = static_cast<int>(text.size()) - 1;
  return wxEntry(textCount, text.data());
}
