// Commands that reach the program together, the later ones handled while the window still draws
// what the first one shows, leave the window as the same commands given one by one, each once the
// window has done with the one before: the board, the information panel, the status line and the
// boxes shown. The program is held still while the commands are sent, so that it finds them all
// waiting, as on a machine busy elsewhere.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "GameHelpers.h"
#include "MenuPaths.h"
#include "RunningProgram.h"
#include "SessionSteps.h"
#include "texts/English.h"
#include "window/commands/CommandId.h"
#include "window/settings/SettingsText.h"

namespace {

// How many reports of each topic a gesture's wait counts from.
class ReportsBefore {
 public:
  explicit ReportsBefore(const RunningProgram &program) {
    for (const char *topic : {"command", "readiness", "setup", "status"})
      counts[topic] = program.Reports(topic).size();
  }
  std::size_t operator()(const std::string &topic) const { return counts.at(topic); }

 private:
  std::map<std::string, std::size_t> counts;
};

// One thing the user does: how it is sent together with the others, how on its own, and what a
// user who gives the commands one by one waits for, or answers, before the next.
struct Gesture {
  std::function<void(const RunningProgram &)> together;
  std::function<void(const RunningProgram &)> alone;
  std::function<bool(const RunningProgram &, const ReportsBefore &)> done;
};

Gesture Click(const std::string &square, std::function<bool(const RunningProgram &, const ReportsBefore &)> done) {
  const auto click = [square](const RunningProgram &program) { program.ClickSquare(square); };
  return {click, click, std::move(done)};
}

Gesture Keys(const std::vector<std::string> &keys,
             std::function<bool(const RunningProgram &, const ReportsBefore &)> done) {
  const auto press = [keys](const RunningProgram &program) { program.Keys(program.MainWindow(), keys); };
  return {press, press, std::move(done)};
}

// A command chosen from the menus by its keys, the window being in the state given; on its own,
// each menu is waited for as it opens.
Gesture Command(int id, const CommandState &state,
                std::function<bool(const RunningProgram &, const ReportsBefore &)> done) {
  return {[id, state](const RunningProgram &program) {
            program.Keys(program.MainWindow(), KeysForCommand(id, state, English()));
          },
          [id, state](const RunningProgram &program) { ChooseCommand(program, id, state); }, std::move(done)};
}

// The waits of a user who gives the commands one by one.
bool BoardWaitsForTheUser(const RunningProgram &program, const ReportsBefore &before, const OthelloGame &shown) {
  return program.WaitForBoard(StateOf(shown.GetBoard())) && BackToTheUser(program, before("readiness"));
}

bool ScoreLineShown(const RunningProgram &program, const ReportsBefore &before, const std::string &line) {
  return WaitForStatusText(program, FIELD_SCORE, line, before("status"));
}

// The window's contents that the two ways of giving the commands must leave alike, besides its
// picture.
struct WindowShown {
  std::string board;
  std::vector<std::string> statusTexts;
  std::string readiness;
  std::vector<std::string> boxes;
  bool operator==(const WindowShown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const WindowShown &shown) {
  out << "board " << shown.board << ", readiness " << shown.readiness << ", status";
  for (const std::string &text : shown.statusTexts)
    out << " \"" << text << "\"";
  for (const std::string &box : shown.boxes)
    out << ", box \"" << box << "\"";
  return out;
}

WindowShown ShownNow(const RunningProgram &program, bool withReadiness) {
  WindowShown shown;
  shown.board = program.BoardState();
  for (int field = FIELD_OPENING_NAME; field <= FIELD_SEARCH_SPEED; field++)
    shown.statusTexts.push_back(StatusText(program, static_cast<StatusField>(field)).value_or(""));
  const std::vector<std::string> readiness = program.Reports("readiness");
  if (withReadiness && !readiness.empty())
    shown.readiness = readiness.back();
  for (const WindowId box : program.ShownDialogs())
    shown.boxes.push_back(program.Title(box));
  return shown;
}

struct Case {
  std::string name;
  RunningProgram::Start start;
  // Brings the window where the commands are given; false when it does not get there.
  std::function<bool(const RunningProgram &)> prepare;
  std::vector<Gesture> gestures;
  // Whether the window ends with a readiness of its own. A set-up keeps the one it finds, which
  // tells only whether the command before it had handed the turn to the user; every command of the
  // set-up runs with either.
  bool ownReadiness = true;
};

struct Outcome {
  WindowShown shown;
  Screenshot picture;
};

// The window once the commands have been given one by one.
Outcome GivenOneByOne(const Case &c) {
  RunningProgram program(c.start);
  EXPECT_TRUE(c.prepare(program)) << c.name << ": not prepared";
  for (std::size_t i = 0; i < c.gestures.size(); i++) {
    const ReportsBefore before(program);
    c.gestures[i].alone(program);
    EXPECT_TRUE(c.gestures[i].done(program, before)) << c.name << ": command " << i << " not done";
  }
  EXPECT_TRUE(InputHandled(program)) << c.name;
  EXPECT_TRUE(program.TakeSettledScreenshot(c.name + "-one-by-one", program.MainWindow())) << c.name;
  return {ShownNow(program, c.ownReadiness), program.CaptureWindow(program.MainWindow())};
}

// The window once the commands have been given together, when it shows what it showed after them
// given one by one, or no longer changes.
Outcome GivenTogether(const Case &c, const WindowShown &oneByOne) {
  RunningProgram program(c.start);
  EXPECT_TRUE(c.prepare(program)) << c.name << ": not prepared";
  program.WhileHeldStill([&] {
    for (const Gesture &gesture : c.gestures)
      gesture.together(program);
  });
  Eventually(30s, [&] { return ShownNow(program, c.ownReadiness) == oneByOne; });
  // A box left open takes the keys that would tell that the input was handled.
  if (program.ShownDialogs().empty())
    EXPECT_TRUE(InputHandled(program)) << c.name;
  EXPECT_TRUE(program.TakeSettledScreenshot(c.name + "-together", program.MainWindow())) << c.name;
  return {ShownNow(program, c.ownReadiness), program.CaptureWindow(program.MainWindow())};
}

void ExpectTheSameWindow(const Case &c) {
  SCOPED_TRACE(c.name);
  const Outcome oneByOne = GivenOneByOne(c);
  const Outcome together = GivenTogether(c, oneByOne.shown);
  EXPECT_EQ(together.shown, oneByOne.shown);
  EXPECT_TRUE(together.picture.rgb == oneByOne.picture.rgb) << "the windows differ: see the screenshots";
}

bool Ready(const RunningProgram &program, const OthelloGame &game) {
  return program.WaitForBoard(StateOf(game.GetBoard())) && InputHandled(program);
}

// The square of a move, as ClickSquare takes it.
std::string SquareOf(const OthelloMove &move) { return move.GetMoveString(); }

// A game of two humans one move before its end: its last move and a take-back or a new game.
std::vector<Case> LastMoveCases() {
  const OthelloGame whole = FullGame();
  const OthelloGame before = Prefix(whole, whole.GetNumberOfMoves() - 1);
  const auto lastMove = Click(SquareOf(whole.GetLastMove()), [](const RunningProgram &program, const ReportsBefore &) {
    const std::optional<WindowId> box = program.FindWindow("Gvorna: Game Over");
    if (box)
      program.Key(*box, "Return");
    return box && program.WaitForWindowToClose(*box, 20s);
  });
  const auto prepare = [before](const RunningProgram &program) { return Ready(program, before); };
  return {
      {"last-move-and-take-back",
       StartWithHumans(before),
       prepare,
       {lastMove, Keys({"ctrl+z"},
                       [before](const RunningProgram &program, const ReportsBefore &reports) {
                         return BoardWaitsForTheUser(program, reports, before);
                       })}},
      {"last-move-and-new-game",
       StartWithHumans(before),
       prepare,
       {lastMove, Keys({"ctrl+n"},
                       [](const RunningProgram &program, const ReportsBefore &reports) {
                         return BoardWaitsForTheUser(program, reports, OthelloGame());
                       })}},
  };
}

// In a replay, a new game and a new practice: the practice stands.
Case NewGameAndPracticeInAReplay() {
  const OthelloGame game = GameOf("f5d6c3");
  // The search's speed differs from run to run.
  Settings settings = DefaultSettings({"/", 2025, {}});
  settings.showStatistics = false;
  return {"replay-new-game-and-practice",
          StartWithHumans(game, settings),
          [game](const RunningProgram &program) { return StartAReplay(program, game) && InputHandled(program); },
          {Keys({"ctrl+n"},
                [](const RunningProgram &program, const ReportsBefore &before) {
                  return BoardWaitsForTheUser(program, before, OthelloGame());
                }),
           Command(ID_NEW_PRACTICE, IdleState(GAME_MODE, OthelloGame()),
                   [](const RunningProgram &program, const ReportsBefore &before) {
                     return Ran(program, ID_NEW_PRACTICE, before("command")) &&
                            BackToTheUser(program, before("readiness"));
                   })}};
}

// In a game of two humans whose moves have values, a move and the board set up.
Case MoveAndSetUp() {
  const OthelloGame game = WithBookValues(GameOf("f5d6c3"));
  OthelloGame moved = game;
  const OthelloMove move = LegalMoves(game).front();
  moved.MakeMove(move, true);
  return {"move-and-set-up",
          StartWithHumans(game),
          [game](const RunningProgram &program) { return Ready(program, game); },
          {Click(SquareOf(move),
                 [moved](const RunningProgram &program, const ReportsBefore &before) {
                   return BoardWaitsForTheUser(program, before, moved);
                 }),
           Command(ID_SETUP_BOARD, IdleState(GAME_MODE, moved),
                   [](const RunningProgram &program, const ReportsBefore &before) {
                     return Ran(program, ID_SETUP_BOARD, before("command")) &&
                            program.WaitForReport("setup", "", 20s, before("setup")).has_value();
                   })},
          false};
}

// In a replay of a game with values, at its start: a step forward, and evaluations on the board
// switched off, which draws the position again with its last move's line.
Case StepAndEvaluationsOnBoard() {
  const OthelloGame game = WithBookValues(GameOf("f5d6c3d3c4"));
  const OthelloGame stepped = Prefix(game, 1);
  return {"replay-step-and-evaluations-on-board",
          StartWithHumans(game),
          [game](const RunningProgram &program) { return StartAReplay(program, game) && InputHandled(program); },
          {Keys({"ctrl+f"},
                [game, stepped](const RunningProgram &program, const ReportsBefore &before) {
                  return BoardWaitsForTheUser(program, before, stepped) &&
                         ScoreLineShown(program, before, NextMoveLine(game, stepped));
                }),
           Command(ID_EVALS_ON_BOARD, IdleState(REPLAY_MODE, stepped),
                   [stepped](const RunningProgram &program, const ReportsBefore &before) {
                     return Ran(program, ID_EVALS_ON_BOARD, before("command")) &&
                            ScoreLineShown(program, before, stepped.GetLastMove().GetShortScoreString(false, false));
                   })}};
}

// In a replay of a game with values, at its second move: a step forward and back.
Case StepForwardAndBack() {
  const OthelloGame game = WithBookValues(GameOf("f5d6c3d3c4"));
  const auto steppedTo = [game](int moves) {
    return [game, moves](const RunningProgram &program, const ReportsBefore &before) {
      const OthelloGame shown = Prefix(game, moves);
      return BoardWaitsForTheUser(program, before, shown) && ScoreLineShown(program, before, NextMoveLine(game, shown));
    };
  };
  return {"replay-step-forward-and-back",
          StartWithHumans(game),
          [game](const RunningProgram &program) {
            if (!StartAReplay(program, game))
              return false;
            program.Key(program.MainWindow(), "ctrl+g");
            AnswerNumber(program, "Move number", 2);
            return Ready(program, Prefix(game, 2));
          },
          {Keys({"ctrl+f"}, steppedTo(3)), Keys({"ctrl+z"}, steppedTo(2))}};
}

TEST(CommandsTogether, LeaveTheWindowAsTheSameCommandsGivenOneByOne) {
  std::vector<Case> cases = LastMoveCases();
  cases.push_back(NewGameAndPracticeInAReplay());
  cases.push_back(MoveAndSetUp());
  cases.push_back(StepAndEvaluationsOnBoard());
  cases.push_back(StepForwardAndBack());
  for (const Case &c : cases)
    ExpectTheSameWindow(c);
}

}  // namespace
