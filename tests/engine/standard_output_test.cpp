// Standard output shared by progress written in pieces and reports that take whole lines.
#include "engine/standard_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the pieces and then the report write on standard output.
std::string written(const std::vector<std::string> &pieces, const char *report) {
  // "%s" keeps any percent sign in a piece from being read as a format directive.
  testing::internal::CaptureStdout();
  for (const std::string &piece : pieces)
    print_output("%s", piece.c_str());
  print_output_line("%s", report);
  return testing::internal::GetCapturedStdout();
}

TEST(StandardOutput, AReportStartsALineOfItsOwnAfterAnyProgress) {
  // A report gets a newline in front only when the earlier output left a line open; an empty piece
  // does not reopen a closed line, and a piece ending after "b" does leave one open.
  const struct {
    const char *name;
    std::vector<std::string> pieces;
    const char *report;
    const char *expected;
  } cases[] = {
      {"after a piece of a line",
       {"Reading binary opening database... "},
       "message Gvorna: Fatal error: book.bin",
       "Reading binary opening database... \nmessage Gvorna: Fatal error: book.bin\n"},
      {"after a finished line",
       {"Reading binary opening database... ", "done (took 0 s)\n"},
       "readiness 1",
       "Reading binary opening database... done (took 0 s)\nreadiness 1\n"},
      {"after several pieces", {"Evaluating: ", "|", "|"}, "message x", "Evaluating: ||\nmessage x\n"},
      {"a piece that writes nothing changes nothing", {"done\n", ""}, "board 1 2 3", "done\nboard 1 2 3\n"},
      {"after a report", {}, "painted Gvorna", "painted Gvorna\n"},
      {"a line end inside a piece", {"a\nb"}, "tools 24 24", "a\nb\ntools 24 24\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(written(c.pieces, c.report), c.expected);
  }
}

TEST(StandardOutput, PiecesAreWrittenAsFormatted) {
  testing::internal::CaptureStdout();
  // print_output takes a printf-style format, so "%%" prints a single percent sign and "%5.2f"
  // prints 12.50.
  print_output("%d moves %s ", 12, "left");
  print_output("%5.2f%%\n", 12.5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "12 moves left 12.50%\n");
}

}  // namespace
