// Measures the multi-prob-cut statistics of the engine's evaluation: positions of real games
// at every stage are searched to every depth from 1 to the deepest, and for each stage and
// shallow probe depth the mean and standard deviation of the shallow score minus the deep scores
// it stands in for give the probe's bias and window. See the README.
// Usage: probcut_calibrate [options] WORK_DIRECTORY
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "training/game_record.h"
#include "training/labelling.h"
#include "training/probcut_table.h"
#include "training/record_file.h"
#include "training/tool_usage.h"
#include "training/worker_processes.h"

namespace {

const char *usage_text =
    "usage: probcut_calibrate [options] WORK_DIRECTORY\n"
    "  --thor DIR          the Thor game files (default: ../shared/thor beside the sources)\n"
    "  --coefficients FILE the evaluation searched with (default: the shipped data/coeffs2.bin)\n"
    "  --positions N       positions per number of discs played (default 100)\n"
    "  --depth N           deepest search, 9 to 20 (default 16)\n"
    "  --workers N         searching processes (default: the number of processors)\n"
    "  --confidence X      half-width of a probe's window in standard deviations (default 1.0)\n"
    "  --smooth N          stages on each side whose positions count for a stage (default 2)\n"
    "  --source FILE       also write the table as the engine's source (engine/mid_corr_table.h)\n"
    "  --current FILE      only write the engine's own table as text to FILE\n"
    "The table is written to WORK_DIRECTORY/probcut.txt, the measurements to\n"
    "WORK_DIRECTORY/statistics.txt; searches done are kept and an interrupted run resumes.\n";

const ToolUsage usage("probcut_calibrate", usage_text);

// Bounds --depth and sizes DepthScores: a record has one slot for each depth from 1 to 20.
constexpr int deepest_allowed = 20;
// Marks depths a position was not searched to; real scores are clamped to ±64 × 128 = ±8192 before
// they are stored, so they never equal it.
constexpr std::int16_t no_score = std::numeric_limits<std::int16_t>::min();
constexpr std::uint32_t scores_file_check = 0x47504331;  // "GPC1"
// A stage's statistics need at least this many pairs, else a neighbouring stage's are taken.
constexpr int least_pairs = 30;

struct Options {
  std::string thor = GVORNA_SOURCE_DIR "/../shared/thor";
  std::string coefficients = GVORNA_DATA_DIR "/coeffs2.bin";
  int positions = 100;
  int depth = 16;
  int workers = available_processors();
  double confidence = 1.0;
  int smooth = 2;
  std::string source, current, work;
};

Options parse_options(int argc, char **argv) {
  Options options;
  // --coefficients, --source and the work directory are made absolute; --thor and --current are
  // kept as typed.
  const auto absolute = [](const char *path) { return std::filesystem::absolute(path).string(); };
  usage.parse(argc, argv,
              {{"--thor", [&](const char *v) { options.thor = v; }},
               {"--coefficients", [&](const char *v) { options.coefficients = absolute(v); }},
               {"--positions", [&](const char *v) { options.positions = usage.integer(v, 1, 100000); }},
               {"--depth", [&](const char *v) { options.depth = usage.integer(v, 9, deepest_allowed); }},
               {"--workers", [&](const char *v) { options.workers = usage.integer(v, 1, 256); }},
               {"--confidence", [&](const char *v) { options.confidence = std::strtod(v, nullptr); }},
               {"--smooth", [&](const char *v) { options.smooth = usage.integer(v, 0, 10); }},
               {"--source", [&](const char *v) { options.source = absolute(v); }},
               {"--current", [&](const char *v) { options.current = v; }}},
              [&](const char *word) {
                if (!options.work.empty())
                  usage.fail("extra argument");
                options.work = absolute(word);
              });
  // With --current only the engine's built-in table is written, so neither the work directory nor
  // the confidence is checked.
  if (!options.current.empty())
    return options;
  if (options.work.empty())
    usage.fail("the work directory is missing");
  // The negated comparison rejects NaN too, as well as text strtod cannot read, which gives 0.
  if (!(options.confidence > 0.0))
    usage.fail("the confidence must be positive");
  return options;
}

// The scores of one position: [d - 1] for depth d, no_score past the deepest search.
using DepthScores = std::array<std::int16_t, deepest_allowed>;

std::string scores_file(const Options &options, int stage) {
  char name[32];
  // Stage 5 gives WORK/scores_05.bin; keeping one file per stage is what lets an interrupted run
  // resume.
  std::snprintf(name, sizeof name, "/scores_%02d.bin", stage);
  return options.work + name;
}

// The positions of a stage: one from each of evenly spaced games, the games shifted from stage
// to stage.
std::vector<TrainingPosition> stage_positions(const std::vector<SignedMoves> &games, int stage, int count) {
  std::vector<TrainingPosition> positions;
  // With 10000 games and 100 positions the stride is 100, and stage 3 starts at game 21 (3 × 7),
  // taking games 21, 121, 221 and so on; with fewer games than positions the stride is 1.
  const std::size_t stride = std::max<std::size_t>(1, games.size() / count);
  for (std::size_t k = 0; k < games.size() && static_cast<int>(positions.size()) < count; k++) {
    const std::size_t game = (k * stride + static_cast<std::size_t>(stage) * 7) % games.size();
    // A game with no position at this stage, such as one that ended earlier, adds none, so fewer
    // than count positions can come back.
    for (const TrainingPosition &position : positions_of_game(games[game]))
      if (discs_played(position) == stage) {
        positions.push_back(position);
        break;
      }
  }
  return positions;
}

// The deepest search of a stage: the searches stop two plies before the end of the game.
int deepest_search(const Options &options, int stage) { return std::min(options.depth, 58 - stage); }

bool search_stages(const Options &options, const std::vector<SignedMoves> &games, const std::string &engine) {
  // Only stages with no scores file are searched; a file already present counts as done.
  std::vector<int> pending;
  for (int stage = 0; stage <= 56; stage++)
    if (!std::filesystem::exists(scores_file(options, stage)))
      pending.push_back(stage);
  if (pending.empty())
    return true;
  std::printf("searching %zu stages on %d workers\n", pending.size(), options.workers);
  std::fflush(stdout);
  // Worker w takes pending stages w, w + workers and so on, and sets up its own engine from the
  // copied coefficients with 20 hash bits; a worker that cannot write its file makes the whole run
  // fail.
  return run_worker_processes(options.workers, [&](int worker) {
    set_up_labelling_engine(engine, 20);
    for (std::size_t i = worker; i < pending.size(); i += options.workers) {
      const int stage = pending[i];
      std::vector<DepthScores> records;
      for (const TrainingPosition &position : stage_positions(games, stage, options.positions)) {
        DepthScores record;
        record.fill(no_score);
        // scores[d] holds the score of depth d + 1; slots past the deepest search stay no_score.
        const std::vector<int> scores = deepening_scores(position, deepest_search(options, stage));
        for (std::size_t d = 0; d < scores.size(); d++)
          record[d] = static_cast<std::int16_t>(std::clamp(scores[d], -64 * 128, 64 * 128));
        records.push_back(record);
      }
      std::string error;
      if (!write_record_file(scores_file(options, stage), scores_file_check, records, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
      }
      std::printf("stage %d: %zu positions searched to depth %d\n", stage, records.size(),
                  deepest_search(options, stage));
      std::fflush(stdout);
    }
    return true;
  });
}

// Keeps a running count, sum and sum of squares; mean and deviation divide by count, so they are
// read only when count is positive. The deviation is the population one, clamped at zero against
// rounding: adding 1 and 3 gives mean 2 and deviation sqrt(10 / 2 − 4) = 1.
struct Moments {
  int count = 0;
  double sum = 0.0, squares = 0.0;
  void add(double x) {
    count++;
    sum += x;
    squares += x * x;
  }
  double mean() const { return sum / count; }
  double deviation() const { return std::sqrt(std::max(0.0, squares / count - mean() * mean())); }
};

// The shallow score minus the deep score (discs) over the pairs in which a probe of depth
// shallow stands in for a deep search, from the positions of the stages near stage.
Moments probe_moments(const std::vector<std::vector<DepthScores>> &scores, int stage, int shallow, int smooth) {
  Moments moments;
  // Covers stages stage − smooth to stage + smooth, cut to the searched stages 0 to 56; for stage
  // 60 with smooth 2 the range 58..56 is empty and the count stays 0.
  for (int near = std::max(0, stage - smooth); near <= std::min<int>(scores.size() - 1, stage + smooth); near++)
    for (const DepthScores &record : scores[near])
      for (auto [deep, probe] : midgame_probes)
        if (probe == shallow && deep <= deepest_allowed && record[deep - 1] != no_score &&
            record[shallow - 1] != no_score)
          moments.add((record[shallow - 1] - record[deep - 1]) / 128.0);
  return moments;
}

bool fit_table(const Options &options, const std::vector<std::vector<DepthScores>> &scores, CorrelationTable &table,
               std::string &report) {
  table = {};
  report = "# stage shallow pairs mean deviation (discs, shallow minus deep score)\n";
  // For each probe depth 1 to 8, every stage 0 to 60 gets its measured line in the report before
  // any fallback, so the report shows the raw counts.
  for (int shallow = 1; shallow <= 8; shallow++) {
    std::array<Moments, 61> moments;
    for (int stage = 0; stage <= 60; stage++) {
      moments[stage] = probe_moments(scores, stage, shallow, options.smooth);
      char line[96];
      std::snprintf(line, sizeof line, "%d %d %d %.3f %.3f\n", stage, shallow, moments[stage].count,
                    moments[stage].count > 0 ? moments[stage].mean() : 0.0,
                    moments[stage].count > 0 ? moments[stage].deviation() : 0.0);
      report += line;
    }
    // A stage with too few pairs takes the statistics of the nearest stage that has enough.
    for (int stage = 0; stage <= 60; stage++) {
      int source = -1;
      // Distance 0 is tried first; then, at each distance, the lower stage comes before the
      // higher. So stage 10 with too few pairs takes stage 9 over stage 11 when both have 30 or
      // more.
      for (int distance = 0; distance <= 60 && source < 0; distance++)
        for (int near : {stage - distance, stage + distance})
          if (source < 0 && near >= 0 && near <= 60 && moments[near].count >= least_pairs)
            source = near;
      // No stage has enough pairs for this probe depth, so the whole fit fails.
      if (source < 0)
        return false;
      const Moments &m = moments[source];
      // The mean becomes the probe's bias and confidence × deviation its window half-width; the
      // other two fields are set to zero.
      table[stage][shallow] = {static_cast<float>(m.mean()), 0.0f,
                               static_cast<float>(options.confidence * m.deviation()), 0.0f};
    }
  }
  return true;
}

int fail(const std::string &message) {
  std::fprintf(stderr, "probcut_calibrate: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  const Options options = parse_options(argc, argv);
  std::string error;
  if (!options.current.empty())
    return write_probcut_text(options.current, mid_corr, error) ? 0 : fail(error);
  const std::string engine = options.work + "/engine";
  std::error_code failure;
  // The coefficients are copied as coeffs2.bin into WORK/engine, the directory every worker sets
  // its engine up from; both calls share one error code, and it is checked after the copy.
  std::filesystem::create_directories(engine, failure);
  std::filesystem::copy_file(options.coefficients, engine + "/coeffs2.bin",
                             std::filesystem::copy_options::overwrite_existing, failure);
  if (failure)
    return fail("cannot copy " + options.coefficients + ": " + failure.message());
  std::vector<SignedMoves> games;
  if (!read_thor_games(options.thor, games, error))
    return fail(error);
  if (!search_stages(options, games, engine))
    return fail("a search worker failed");
  // All 57 files are read back, those from earlier runs as well as this one's.
  std::vector<std::vector<DepthScores>> scores(57);
  for (int stage = 0; stage <= 56; stage++)
    if (!read_record_file(scores_file(options, stage), scores_file_check, scores[stage], error))
      return fail(error);
  CorrelationTable table;
  std::string report;
  if (!fit_table(options, scores, table, report))
    return fail("too few searches for the statistics");
  std::FILE *statistics = std::fopen((options.work + "/statistics.txt").c_str(), "w");
  // The statistics are written before the table, and a failed open, write or close stops the run.
  if (statistics == nullptr || std::fputs(report.c_str(), statistics) < 0 || std::fclose(statistics) != 0)
    return fail("cannot write " + options.work + "/statistics.txt");
  // The text table always goes to WORK/probcut.txt; the engine source is written only with
  // --source.
  if (!write_probcut_text(options.work + "/probcut.txt", table, error) ||
      (!options.source.empty() && !write_probcut_source(options.source, table, error)))
    return fail(error);
  std::printf("wrote %s/probcut.txt%s%s\n", options.work.c_str(), options.source.empty() ? "" : " and ",
              options.source.c_str());
  return 0;
}
