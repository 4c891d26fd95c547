// Sessions stepped through as a user at the keyboard does.
#include "SessionSteps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "window/commands/CommandId.h"

// Helpers poll a running program's reports until a command runs, the program reports readiness
// again, or a replay resets the board, each within a time limit.
bool Ran(const RunningProgram &program, int id, std::size_t after) {
  return Eventually(20s, [&] {
    const std::vector<std::string> commands = program.Reports("command");
    // The search starts at index after, clamped to the list size, so with after 5 and three
    // reports nothing matches yet.
    return std::find(commands.begin() + std::min(after, commands.size()), commands.end(), std::to_string(id)) !=
           commands.end();
  });
}

bool BackToTheUser(const RunningProgram &program, std::size_t seen, std::chrono::milliseconds within) {
  return Eventually(within, [&] {
    const std::vector<std::string> states = program.Reports("readiness");
    // Needs a report newer than the seen count whose latest value is "0"; an earlier "0" alone
    // fails.
    return states.size() > seen && states.back() == "0";
  });
}

bool StartAReplay(const RunningProgram &program, const OthelloGame &game) {
  // Returns false without choosing the replay command if the game's board never appears.
  if (!program.WaitForBoard(StateOf(game.GetBoard())))
    return false;
  ChooseCommand(program, ID_REPLAY, IdleState(GAME_MODE, game));
  return program.WaitForBoard(StateOf(Prefix(game, 0).GetBoard()));
}
