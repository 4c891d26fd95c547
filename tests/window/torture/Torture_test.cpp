// Runs the program with the re-entrancy torture inside (TortureDriver.h) under the sanitizers: it
// must close itself cleanly, without a crash, a sanitizer's report, a failed assertion or a leak,
// after every command was issued inside a search, the book's learning, a flip animation and a
// close, and inside a close in every session.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>

#include "RunningProgram.h"

namespace {

TEST(Torture, EveryCommandInsideEverySituationOfEverySession) {
  RunningProgram::Start start;
  start.programName = "gvorna_torture";
  start.startWithin = std::chrono::minutes(2);
  RunningProgram program(start);
  const std::optional<int> status = program.WaitForExit(std::chrono::minutes(12));
  ASSERT_TRUE(status) << "the torture did not end";
  EXPECT_EQ(*status, 0) << program.ErrorOutput();
  for (const char *report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "Assertion failed"})
    EXPECT_EQ(program.ErrorOutput().find(report), std::string::npos) << program.ErrorOutput();

  // Lines "situation session issued all reached". Every session the window reached had every
  // command inside a close; searches and animations had every command in some session. The
  // book's negamax lets no event through, and learning only from searches long enough: learning
  // is reported, not required.
  std::map<std::string, std::size_t> bySituation;
  std::size_t all = 0;
  for (const std::string &line : program.Reports("torture")) {
    std::istringstream fields(line);
    std::string situation, session;
    std::size_t issued = 0;
    int reached = 0;
    fields >> situation >> session >> issued >> all >> reached;
    std::cout << "torture: " << line << std::endl;
    bySituation[situation] = std::max(bySituation[situation], issued);
    if (situation == "close" && reached) {
      EXPECT_EQ(issued, all) << "inside a close in " << session;
    }
  }
  ASSERT_GT(all, 100u);
  for (const char *situation : {"search", "animation", "close"})
    EXPECT_EQ(bySituation[situation], all) << "not every command inside " << situation;
}

}  // namespace
