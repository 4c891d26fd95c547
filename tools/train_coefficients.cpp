// Trains the evaluation coefficients from the Thor games and self-play games; see the README.
// Usage: train_coefficients [options] WORK_DIRECTORY
// The run keeps its intermediate results in WORK_DIRECTORY and resumes where it stopped; the
// trained file is WORK_DIRECTORY/coeffs2.bin.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "training/pipeline.h"
#include "training/tool_usage.h"
#include "training/worker_processes.h"

namespace {

const char *usage_text =
    "usage: train_coefficients [options] WORK_DIRECTORY\n"
    "  --thor DIRECTORY          the Thor game files (default: ../shared/thor beside the sources)\n"
    "  --self-play FILE          coefficients of the engine that plays the self-play games\n"
    "                            (default: the shipped data/coeffs2.bin)\n"
    "  --workers N               worker processes (default: the number of processors)\n"
    "  --games N                 self-play games (default 60000)\n"
    "  --positions N             training positions labelled per ply, a sample (default 1000000)\n"
    "  --exact N                 positions with at most N empty squares are solved (default 16)\n"
    "  --depth N                 search depth of the other labels, 2 to 8 (default 4)\n"
    "  --held-out N              every N-th Thor game is kept out of the training (default 50)\n"
    "  --window N                each stage is also fitted to the positions of N plies on each\n"
    "                            side of its own two, 0 to depth - 2 (default 2)\n"
    "  --regularisation X[,Y...] weight of the squared table values; of several, each stage keeps\n"
    "                            the one that predicts its held-out positions best (default 4,12)\n"
    "  --iterations N            conjugate-gradient iterations of a stage fit at most (default 100)\n";

const ToolUsage usage("train_coefficients", usage_text);

// A list of positive numbers separated by commas.
std::vector<double> weights(const char *text) {
  // Parses text such as "4,12" into {4, 12}. Each piece must be a number that strtod reads and
  // that is above zero, so NaN fails, followed by a comma or the end; "4,", "4,,12", "0" and "4x"
  // are all rejected.
  std::vector<double> list;
  const char *next = text;
  for (;;) {
    char *end;
    const double weight = std::strtod(next, &end);
    if (end == next || !(weight > 0.0))
      usage.fail("the regularisation must be a list of positive numbers");
    list.push_back(weight);
    if (*end == '\0')
      return list;
    if (*end != ',')
      usage.fail("the regularisation must be a list of positive numbers");
    next = end + 1;
  }
}

// Starts from the TrainingOptions defaults, then sets the Thor directory, the self-play
// coefficients and the worker count from the build's directories and the processor count, before
// any argument can replace them.
TrainingOptions parse_options(int argc, char **argv) {
  TrainingOptions options;
  options.thor_directory = GVORNA_SOURCE_DIR "/../shared/thor";
  options.self_play_coefficients = GVORNA_DATA_DIR "/coeffs2.bin";
  options.workers = available_processors();
  // Each word starting with "--" must be followed by a value, and this is checked before the name
  // is matched, so a lone unknown option at the end is reported as lacking its value. The first
  // bare word is the work directory; a second one fails.
  for (int i = 1; i < argc; i++) {
    const std::string option = argv[i];
    if (option.starts_with("--") && i + 1 >= argc)
      usage.fail("an option lacks its value");
    if (option == "--thor")
      options.thor_directory = argv[++i];
    else if (option == "--self-play")
      options.self_play_coefficients = argv[++i];
    else if (option == "--workers")
      options.workers = usage.integer(argv[++i], 1, 256);
    else if (option == "--games")
      options.self_play_games = usage.integer(argv[++i], 0, 10000000);
    else if (option == "--positions")
      options.positions_per_ply = usage.integer(argv[++i], 1, 100000000);
    else if (option == "--exact")
      options.exact_empties = usage.integer(argv[++i], 0, 20);
    else if (option == "--depth")
      options.label_depth = usage.integer(argv[++i], 2, 8);
    else if (option == "--held-out")
      options.heldout_every = usage.integer(argv[++i], 2, 1000000);
    else if (option == "--window")
      options.stage_window = usage.integer(argv[++i], 0, 6);
    else if (option == "--regularisation")
      options.regularisations = weights(argv[++i]);
    else if (option == "--iterations")
      options.fit.max_iterations = usage.integer(argv[++i], 1, 100000);
    else if (option.starts_with("--") || !options.work_directory.empty())
      usage.fail("unknown option or extra argument");
    else
      options.work_directory = option;
  }
  // This is checked after the loop, so options may come before or after the work directory.
  if (options.work_directory.empty())
    usage.fail("the work directory is missing");
  // With the default depth 4 the window can be at most 2; at depth 2 it must be 0.
  if (options.stage_window > options.label_depth - 2)
    usage.fail("the window must be at most the search depth less 2");
  // The stage fits use as many threads as there are worker processes.
  options.fit.threads = options.workers;
  return options;
}

}  // namespace

int main(int argc, char **argv) {
  const TrainingOptions options = parse_options(argc, argv);
  // Joins the weights with commas for the summary, so {4, 12} prints as 4,12.
  std::string weights_text;
  for (double weight : options.regularisations) {
    char text[32];
    std::snprintf(text, sizeof text, weights_text.empty() ? "%g" : ",%g", weight);
    weights_text += text;
  }
  std::printf(
      "train_coefficients: Thor games from %s, self-play by %s, %d workers, %d self-play games, %d "
      "positions per ply, exact labels up to %d empty squares, search labels at depth %d, stage window %d, "
      "regularisation %s\n",
      options.thor_directory.c_str(), options.self_play_coefficients.c_str(), options.workers, options.self_play_games,
      options.positions_per_ply, options.exact_empties, options.label_depth, options.stage_window,
      weights_text.c_str());
  std::string error;
  // All training happens here; a failure's message comes back in error and the exit status is 1.
  if (!train_coefficients(options, error)) {
    std::fprintf(stderr, "train_coefficients: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
