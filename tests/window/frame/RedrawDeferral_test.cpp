// When an option's redraw of the shown game is made: at once, or once the position being shown
// has been shown, unless a command that came after the option has shown a position meanwhile.
#include "window/frame/RedrawDeferral.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Runs a script of what the window does, in words separated by blanks: "show{" and "handle{"
// begin a showing of a position or the window's handling of one event, "}" ends the innermost;
// "ask:A" is an option asking for redraw A, "update" the controller beginning to show a position,
// "due" the window letting events run or being back in its main loop, written "," in the trace.
// The trace holds the names of the redraws made, in order.
std::string Trace(const std::string &script) {
  RedrawDeferral deferral;
  std::string trace;
  std::vector<std::variant<std::unique_ptr<RedrawDeferral::Showing>, std::unique_ptr<RedrawDeferral::Handling>>> open;
  std::istringstream words(script);
  for (std::string word; words >> word;) {
    if (word == "show{")
      open.emplace_back(std::make_unique<RedrawDeferral::Showing>(deferral));
    else if (word == "handle{")
      open.emplace_back(std::make_unique<RedrawDeferral::Handling>(deferral));
    else if (word == "}")
      open.pop_back();
    else if (word.rfind("ask:", 0) == 0)
      deferral.Ask([&trace, name = word.substr(4)] { trace += name; });
    else if (word == "update")
      deferral.UpdateBegins();
    else if (word == "due") {
      trace += ",";
      deferral.MakeDue();
    } else
      ADD_FAILURE() << "unknown word " << word;
  }
  return trace;
}

TEST(RedrawDeferral, ARedrawWaitsForThePositionShownAndGivesWayToALaterCommand) {
  const struct {
    const char *name;
    const char *script;
    const char *trace;
  } cases[] = {
      {"asked while nothing is shown, made at once", "ask:A", "A"},
      {"asked as a position is shown, made once the window waits outside the showing",
       "show{ handle{ ask:A due } due } due", ",,,A"},
      {"the showing's own command shows more: still made after it", "show{ handle{ ask:A } } update show{ due } due",
       ",,A"},
      {"a command handled after the option shows a position: dropped", "show{ handle{ ask:A } handle{ update } } due",
       ","},
      {"a command handled after it in an outer handling: dropped",
       "show{ handle{ show{ handle{ ask:A } } update } handle{ update } } due", ","},
      {"the command whose showing it came in goes on showing: kept",
       "show{ handle{ show{ handle{ ask:A } } update } } due", ",A"},
      {"the last one asked stands", "show{ handle{ ask:A ask:B } } due", ",B"},
      {"one asked outside a showing replaces one that waits", "show{ handle{ ask:A } } ask:B due", "B,"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Trace(c.script), c.trace) << c.name;
}

}  // namespace
