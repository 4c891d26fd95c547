// Runs the program with the re-entrancy torture inside (TortureDriver.h) under the sanitizers: it
// must close itself cleanly, without a crash, a sanitizer's report, a failed assertion or a leak,
// after commands and gestures were issued inside searches, the book's learning, flip animations
// and closes, and no clock may have run while no side was to move.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunningProgram.h"

namespace {

TEST(Torture, EveryCommandInsideEverySituationOfEverySession) {
  RunningProgram::Start start;
  start.programName = "gvorna_torture";
  start.startWithin = std::chrono::minutes(2);
  RunningProgram program(start);
  const std::optional<int> status = program.WaitForExit(std::chrono::minutes(12));
  const std::vector<std::string> phases = program.Reports("torture-phase");
  ASSERT_TRUE(status) << "the torture did not end; its last phase: " << (phases.empty() ? "none" : phases.back());
  EXPECT_EQ(*status, 0) << program.ErrorOutput();
  for (const char *report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "Assertion failed"})
    EXPECT_EQ(program.ErrorOutput().find(report), std::string::npos) << program.ErrorOutput();

  // Lines "situation session issued all reached". Each session and situation has a few seconds,
  // so how many commands each gets depends on the machine's load: commands must have come inside
  // searches and inside closes; the rest is reported. The book's negamax lets no event through,
  // and learning only from searches long enough.
  std::map<std::string, std::size_t> bySituation;
  std::size_t all = 0;
  for (const std::string &line : program.Reports("torture")) {
    std::istringstream fields(line);
    std::string situation, session;
    std::size_t issued = 0;
    fields >> situation >> session >> issued >> all;
    std::cout << "torture: " << line << std::endl;
    bySituation[situation] += issued;
  }
  ASSERT_GT(all, 100u);
  for (const char *situation : {"search", "close"})
    EXPECT_GT(bySituation[situation], 0u) << "no command inside a " << situation;

  // Lines "gesture count": the gestures made while practice's moves were scored. A legal click
  // there is the most delicate situation: the click is remembered while the evaluation is still on
  // the stack. The torture waits for one however loaded the machine is.
  std::map<std::string, int> scoring;
  for (const std::string &line : program.Reports("torture-scoring")) {
    std::istringstream fields(line);
    std::string gesture;
    int made = 0;
    fields >> gesture >> made;
    std::cout << "torture: while practice's moves were scored " << line << std::endl;
    scoring[gesture] = made;
  }
  EXPECT_GT(scoring["legal-click"], 0) << "no legal click while practice's moves were scored";
  // Boxes that came up inside the computer's searches in timed games, where they must hold both
  // clocks: how many depends on the machine's load (none at times on a loaded one), so the count is
  // reported; Clocks.ABoxOpenedDuringTheSearchHoldsBothClocks shows the hold on every run.
  const std::vector<std::string> boxes = program.Reports("torture-boxes");
  ASSERT_EQ(boxes.size(), 1u);
  std::cout << "torture: boxes inside timed searches " << boxes[0] << std::endl;
  // No clock ran while no side was to move.
  EXPECT_EQ(program.Reports("torture-clocks"), (std::vector<std::string>{"0"}));
  for (const std::string &fault : program.Reports("torture-fault"))
    ADD_FAILURE() << fault;
}

}  // namespace
