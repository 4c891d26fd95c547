// Plays the engine with one coefficient file against the engine with another (or the same file
// with other multi-prob-cut statistics), from the commonest openings of the Thor games, each with
// both colours, at a fixed depth or on equal game clocks, and prints the first engine's wins,
// draws, losses, share of the points and mean disc difference.
// Usage: coeff_match [options] FIRST_FILE SECOND_FILE
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "training/match.h"
#include "training/probcut_table.h"
#include "training/tool_usage.h"
#include "training/worker_processes.h"

namespace {

// The text shown by the usage helper; its defaults must match the initial values of Options and
// the bounds passed to usage.integer in parse_options.
const char *usage_text =
    "usage: coeff_match [options] FIRST_FILE SECOND_FILE\n"
    "  --depth N       midgame search depth of both engines (default 6)\n"
    "  --exact N       both solve the game from N empty squares on (default 0: never)\n"
    "  --openings N    openings, each played with both colours (default 150)\n"
    "  --plies N       moves of each opening (default 8)\n"
    "  --thor DIR      the Thor game files the openings come from (default: ../shared/thor)\n"
    "  --workers N     games played at once (default: the number of processors)\n"
    "  --time SECONDS  play on a game clock of SECONDS per side instead of at a fixed depth\n"
    "  --first-probcut FILE, --second-probcut FILE\n"
    "                  that engine's multi-prob-cut statistics (written by probcut_calibrate)\n"
    "                  in place of the built-in ones\n"
    "  --second-program PATH\n"
    "                  the second file is played by the engine of another build: PATH is that\n"
    "                  build's coeff_match\n"
    "  --require P     exit with status 1 unless the first file scores at least P per cent\n";

// The one usage helper shared by parse_options and serve_player, so both report errors under the
// tool's name.
const ToolUsage usage("coeff_match", usage_text);

// One EnginePlayerOptions serves both engines; main later gives each side only its own program and
// multi-prob-cut statistics.
struct Options {
  EnginePlayerOptions player;
  std::string first_probcut, second_probcut, second_program;
  int openings = 150;
  int plies = 8;
  int workers = available_processors();
  // A negative value means no threshold was asked for; main tests require >= 0 before comparing.
  int require = -1;
  // Built by string-literal concatenation, so GVORNA_SOURCE_DIR must expand to a string literal at
  // compile time.
  std::string thor = GVORNA_SOURCE_DIR "/../shared/thor";
  std::string first, second;
};

// Each option's lambda writes into options or options.player through the reference, with the
// bounds given to usage.integer: depth 1 to 20, exact 0 to 30, --time whole seconds 1 to 100000,
// and so on.
Options parse_options(int argc, char **argv) {
  Options options;
  EnginePlayerOptions &player = options.player;
  usage.parse(argc, argv,
              {{"--depth", [&](const char *v) { player.depth = usage.integer(v, 1, 20); }},
               {"--exact", [&](const char *v) { player.exact = usage.integer(v, 0, 30); }},
               {"--openings", [&](const char *v) { options.openings = usage.integer(v, 1, 100000); }},
               {"--plies", [&](const char *v) { options.plies = usage.integer(v, 0, 40); }},
               {"--workers", [&](const char *v) { options.workers = usage.integer(v, 1, 256); }},
               {"--require", [&](const char *v) { options.require = usage.integer(v, 0, 100); }},
               {"--thor", [&](const char *v) { options.thor = v; }},
               {"--time", [&](const char *v) { player.seconds = usage.integer(v, 1, 100000); }},
               {"--first-probcut", [&](const char *v) { options.first_probcut = v; }},
               {"--second-probcut", [&](const char *v) { options.second_probcut = v; }},
               {"--second-program", [&](const char *v) { options.second_program = v; }}},
              [&](const char *word) {
                // Bare words fill the first file, then the second; a third word is refused.
                if (options.first.empty())
                  options.first = word;
                else if (options.second.empty())
                  options.second = word;
                else
                  usage.fail("too many files");
              });
  // Testing only the second file is enough: it is filled only once the first is, so an empty
  // second covers one or no files given.
  if (options.second.empty())
    usage.fail("two coefficient files are needed");
  // Both options together are refused: the second side then runs another build, which uses its own
  // statistics, so a --second-probcut file would have no effect.
  if (!options.second_program.empty() && !options.second_probcut.empty())
    usage.fail("another build's engine keeps its own multi-prob-cut statistics");
  return options;
}

// Reads a player's multi-prob-cut statistics when a file is named.
bool read_probcut(const std::string &path, EnginePlayerOptions &player) {
  // An unnamed file keeps the built-in statistics and counts as success.
  if (path.empty())
    return true;
  CorrelationTable table;
  std::string error;
  if (!read_probcut_text(path, table, error)) {
    std::fprintf(stderr, "coeff_match: %s\n", error.c_str());
    return false;
  }
  // The player's statistics change only after a whole table was read; on failure it keeps the
  // built-in ones and the caller stops.
  player.probcut = table;
  return true;
}

// The player's side of a match against another build: serve_option FILE DEPTH EXACT SECONDS HASH_BITS.
[[noreturn]] void serve_player(int argc, char **argv) {
  // Seven words: the program name, serve_option, then file, depth, exact, seconds and hash bits in
  // argv[2] to argv[6].
  if (argc != 7)
    usage.fail("a served player needs its file, depth, exact, seconds and table size");
  EnginePlayerOptions player;
  player.depth = usage.integer(argv[3], 1, 20);
  player.exact = usage.integer(argv[4], 0, 30);
  // Read with strtod, so fractional seconds are accepted, unlike --time in the match, which takes
  // whole seconds.
  player.seconds = std::strtod(argv[5], nullptr);
  player.hash_bits = usage.integer(argv[6], 15, 26);
  // Declared never to return, so main never goes on to parse these words as match options.
  serve_engine_player(argv[2], player, 0, 1);
}

}  // namespace

int main(int argc, char **argv) {
  // Checked before parse_options, because the served word list does not follow the match's option
  // syntax and would be refused as too many files.
  if (argc > 1 && std::strcmp(argv[1], serve_option) == 0)
    serve_player(argc, argv);
  const Options options = parse_options(argc, argv);
  // A player that dies must fail its game, not end the match by a signal.
  signal(SIGPIPE, SIG_IGN);
  std::vector<SignedMoves> games;
  std::string error;
  if (!read_thor_games(options.thor, games, error)) {
    std::fprintf(stderr, "coeff_match: %s\n", error.c_str());
    return 1;
  }
  // Both sides start from the same copy of the shared options; only the second gets the other
  // build's path, and each may get its own statistics below.
  MatchPlayer first{options.first, options.player}, second{options.second, options.player};
  second.options.program = options.second_program;
  // Short-circuit order: the second file is not read once the first has failed.
  if (!read_probcut(options.first_probcut, first.options) || !read_probcut(options.second_probcut, second.options))
    return 1;
  // The header below prints the size of this returned list, not the --openings count that was
  // asked for.
  const std::vector<SignedMoves> openings = common_openings(games, options.plies, options.openings);
  // With a clock, the seconds are cut to a whole number and the depth is not shown: 5 gives "5 s
  // per side"; otherwise depth 6 with --exact 20 gives "depth 6, solved from 20 empty squares".
  const std::string level =
      options.player.seconds > 0
          ? std::to_string(static_cast<int>(options.player.seconds)) + " s per side"
          : "depth " + std::to_string(options.player.depth) +
                (options.player.exact > 0 ? ", solved from " + std::to_string(options.player.exact) + " empty squares"
                                          : "");
  // Each statistics file and the second program appear in pairs of a joining word and a path; when
  // the path is empty both print as empty strings, leaving for instance "a.bin against b.bin: 150
  // openings of 8 moves, both colours, depth 6".
  std::printf("%s%s%s against %s%s%s%s%s: %zu openings of %d moves, both colours, %s\n", options.first.c_str(),
              options.first_probcut.empty() ? "" : " with ", options.first_probcut.c_str(), options.second.c_str(),
              options.second_probcut.empty() ? "" : " with ", options.second_probcut.c_str(),
              options.second_program.empty() ? "" : " played by ", options.second_program.c_str(), openings.size(),
              options.plies, level.c_str());
  std::vector<GameOutcome> outcomes;
  if (!run_match(first, second, openings, options.workers, outcomes, error)) {
    std::fprintf(stderr, "coeff_match: %s\n", error.c_str());
    return 1;
  }
  const MatchSummary summary = summarise(outcomes);
  // Points as a percentage of games: 180 points from 300 games gives 60.0; no games gives 0 rather
  // than a division by zero.
  const double share = summary.games > 0 ? 100.0 * summary.points / summary.games : 0.0;
  std::printf(
      "%d games: %d wins, %d draws, %d losses for the first file; %.1f%% of the points; mean disc "
      "difference %+.2f\n",
      summary.games, summary.wins, summary.draws, summary.losses, share, summary.mean_discs);
  // Exit status 1 only when --require was given and the share falls short: with --require 55, a
  // share of 54.9 fails and 55.0 passes.
  return options.require >= 0 && share < options.require ? 1 : 0;
}
