// Measures how well coefficient files predict exact endgame scores: positions from the Thor games
// that the training held out, with 20 to 30 empty squares (by default), are solved by the engine
// once (kept in WORK_DIRECTORY/accuracy, resumed when interrupted), then each file's static
// evaluation is compared with the exact scores: the mean absolute error in discs per number of
// empty squares and overall. Positions too far from the end to be solved can be scored by a deep
// search with the first file's coefficients instead.
// Usage: eval_accuracy [options] WORK_DIRECTORY COEFFICIENT_FILE...
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "training/game_record.h"
#include "training/labelling.h"
#include "training/tool_usage.h"
#include "training/training_store.h"
#include "training/worker_processes.h"

namespace {

const char *usage_text =
    "usage: eval_accuracy [options] WORK_DIRECTORY COEFFICIENT_FILE...\n"
    "  --thor DIR          the Thor game files (default: ../shared/thor)\n"
    "  --held-out N        every N-th Thor game was held out of the training (default 50)\n"
    "  --positions N       positions per number of empty squares (default 20)\n"
    "  --empties LOW HIGH  numbers of empty squares (default 20 30)\n"
    "  --workers N         solving processes (default: the number of processors)\n"
    "  --search-above N    positions with more than N empty squares are scored by a search of the\n"
    "                      first file's engine instead of solved (default: all solved)\n"
    "  --search-depth N    the depth of that search, selective above 8 (default 16)\n";

const ToolUsage usage("eval_accuracy", usage_text);

struct Options {
  std::string thor = GVORNA_SOURCE_DIR "/../shared/thor";
  int heldout_every = 50;
  int positions = 20;
  int low = 20, high = 30;
  int workers = available_processors();
  int search_above = 60;
  int search_depth = 16;
  std::string work;
  std::vector<std::string> files;
};

Options parse_options(int argc, char **argv) {
  Options options;
  for (int i = 1; i < argc; i++) {
    const std::string option = argv[i];
    const int values = option == "--empties" ? 2 : 1;
    if (option.starts_with("--") && i + values >= argc)
      usage.fail("an option lacks its value");
    if (option == "--thor") {
      options.thor = argv[++i];
    } else if (option == "--held-out") {
      options.heldout_every = usage.integer(argv[++i], 2, 1000000);
    } else if (option == "--positions") {
      options.positions = usage.integer(argv[++i], 1, 100000);
    } else if (option == "--empties") {
      options.low = usage.integer(argv[++i], 1, 59);
      options.high = usage.integer(argv[++i], options.low, 59);
    } else if (option == "--workers") {
      options.workers = usage.integer(argv[++i], 1, 256);
    } else if (option == "--search-above") {
      options.search_above = usage.integer(argv[++i], 0, 60);
    } else if (option == "--search-depth") {
      options.search_depth = usage.integer(argv[++i], 1, 30);
    } else if (option.starts_with("--")) {
      usage.fail("unknown option");
    } else if (options.work.empty()) {
      options.work = std::filesystem::absolute(option).string();
    } else {
      options.files.push_back(std::filesystem::absolute(option).string());
    }
  }
  if (options.files.empty())
    usage.fail("give the work directory and at least one coefficient file");
  return options;
}

struct Sample {
  TrainingPosition position;
  int empties;
  bool searched;       // scored by a search rather than solved
  std::string result;  // the file of its reference score (1/128 disc)
};

// A short digest of a file's bytes (FNV-1a), which names the searches made with its coefficients.
std::string file_digest(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (char byte; file.get(byte);)
    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// The file that keeps the reference score of a position: named after the position itself, so that
// results stay right whatever positions another run selects; searched scores also after the depth
// and the coefficients of the search.
std::string result_file(const Options &options, const std::string &directory, const TrainingPosition &position,
                        int empties, bool searched) {
  static const std::string digest = file_digest(options.files[0]);
  char name[96];
  std::snprintf(name, sizeof name, "%d_%016llx_%016llx.lab", empties, static_cast<unsigned long long>(position.own),
                static_cast<unsigned long long>(position.opp));
  return searched ? directory + "/depth" + std::to_string(options.search_depth) + "_" + digest + "/" + name
                  : directory + "/exact/" + name;
}

// The held-out games' positions with each number of empty squares, those met in the training
// left out, the first options.positions of each in game order.
bool select_positions(const Options &options, const TrainingStore &store, std::vector<Sample> &samples,
                      std::string &error) {
  std::vector<SignedMoves> games;
  if (!read_thor_games(options.thor, games, error))
    return false;
  for (int empties = options.low; empties <= options.high; empties++) {
    std::vector<TrainingPosition> trained;
    read_positions(store.positions(PositionSet::train, 60 - empties), trained, error);
    const std::set<std::pair<std::uint64_t, std::uint64_t>> seen_in_training = [&] {
      std::set<std::pair<std::uint64_t, std::uint64_t>> keys;
      for (const TrainingPosition &position : trained)
        keys.insert({position.own, position.opp});
      return keys;
    }();
    std::set<std::pair<std::uint64_t, std::uint64_t>> chosen;
    for (std::size_t game = 0; game < games.size() && static_cast<int>(chosen.size()) < options.positions;
         game += options.heldout_every) {
      for (const TrainingPosition &position : positions_of_game(games[game])) {
        const TrainingPosition canonical = canonical_form(position);
        const auto key = std::make_pair(canonical.own, canonical.opp);
        if (discs_played(position) != 60 - empties || seen_in_training.count(key) || !chosen.insert(key).second)
          continue;
        const bool searched = empties > options.search_above;
        samples.push_back({canonical, empties, searched,
                           result_file(options, store.directory() + "/accuracy", canonical, empties, searched)});
      }
    }
  }
  return true;
}

// Solves or searches the positions that have no result yet, the deepest first.
bool score_positions(const Options &options, const std::string &engine_directory, std::vector<Sample> samples) {
  std::erase_if(samples, [](const Sample &sample) { return file_exists(sample.result); });
  std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.empties > b.empties; });
  if (samples.empty())
    return true;
  const int workers = std::min<int>(options.workers, static_cast<int>(samples.size()));
  for (const Sample &sample : samples)
    std::filesystem::create_directories(std::filesystem::path(sample.result).parent_path());
  std::printf("scoring %zu positions on %d workers\n", samples.size(), workers);
  std::fflush(stdout);
  return run_worker_processes(workers, [&](int worker) {
    set_up_labelling_engine(engine_directory, 21);
    for (std::size_t i = worker; i < samples.size(); i += workers) {
      const Sample &sample = samples[i];
      const auto start = std::chrono::steady_clock::now();
      const int score = sample.searched ? deepening_scores(sample.position, options.search_depth).back()
                                        : 128 * exact_score(sample.position);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::string error;
      if (!write_labels(sample.result, {label_of_score(score)}, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
      }
      std::printf("%d empty squares: %+.2f in %.1f s (%s)\n", sample.empties, score / 128.0, seconds,
                  sample.searched ? "searched" : "solved");
      std::fflush(stdout);
    }
    return true;
  });
}

// Each file's static evaluations of the samples, computed by an engine of its own.
bool evaluate(const Options &options, const std::string &directory, const std::vector<Sample> &samples,
              std::vector<std::vector<std::int16_t>> &evaluations, std::string &error) {
  const int files = static_cast<int>(options.files.size());
  const auto output = [&](int file) { return directory + "/evaluations_" + std::to_string(file) + ".lab"; };
  const bool done = run_worker_processes(files, [&](int file) {
    const std::string engine = directory + "/file_" + std::to_string(file);
    std::error_code failure;
    std::filesystem::create_directories(engine, failure);
    std::filesystem::copy_file(options.files[file], engine + "/coeffs2.bin",
                               std::filesystem::copy_options::overwrite_existing, failure);
    if (failure)
      return false;
    set_up_labelling_engine(engine, 16);
    std::vector<std::int16_t> scores;
    for (const Sample &sample : samples)
      scores.push_back(static_cast<std::int16_t>(static_evaluation(sample.position)));
    std::string message;
    return write_labels(output(file), scores, message);
  });
  if (!done) {
    error = "a coefficient file could not be evaluated";
    return false;
  }
  evaluations.resize(files);
  for (int file = 0; file < files; file++)
    if (!read_labels(output(file), evaluations[file], error))
      return false;
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  const Options options = parse_options(argc, argv);
  const TrainingStore store(options.work);
  const std::string directory = store.directory() + "/accuracy";
  std::error_code failure;
  std::filesystem::create_directories(directory + "/engine", failure);
  // The solver orders its moves with the first file's evaluation, on which its scores do not depend;
  // the reference searches do depend on it.
  std::filesystem::copy_file(options.files[0], directory + "/engine/coeffs2.bin",
                             std::filesystem::copy_options::overwrite_existing, failure);
  std::vector<Sample> samples;
  std::string error;
  if (failure || !select_positions(options, store, samples, error) ||
      !score_positions(options, directory + "/engine", samples)) {
    std::fprintf(stderr, "eval_accuracy: %s\n", failure ? failure.message().c_str() : error.c_str());
    return 1;
  }
  std::vector<std::vector<std::int16_t>> evaluations;
  if (!evaluate(options, directory, samples, evaluations, error)) {
    std::fprintf(stderr, "eval_accuracy: %s\n", error.c_str());
    return 1;
  }
  // Mean absolute errors per number of empty squares, then over all positions.
  std::map<int, std::vector<double>> errors;
  std::map<int, int> counts;
  std::map<int, bool> searched;
  for (std::size_t i = 0; i < samples.size(); i++) {
    std::vector<std::int16_t> reference;
    if (!read_labels(samples[i].result, reference, error) || reference.size() != 1) {
      std::fprintf(stderr, "eval_accuracy: %s\n", error.empty() ? "a damaged result file" : error.c_str());
      return 1;
    }
    searched[samples[i].empties] = samples[i].searched;
    for (int key : {samples[i].empties, 0}) {
      errors[key].resize(options.files.size());
      for (std::size_t file = 0; file < options.files.size(); file++)
        errors[key][file] += std::fabs(evaluations[file][i] - reference[0]) / 128.0;
      counts[key]++;
    }
  }
  std::printf(
      "mean absolute error in discs of the static evaluation against the exact score (or, marked\n"
      "with *, a depth-%d search by the first file)\n%-8s %9s",
      options.search_depth, "empties", "positions");
  for (std::size_t file = 0; file < options.files.size(); file++)
    std::printf("  %10s", ("file " + std::to_string(file + 1)).c_str());
  std::printf("\n");
  for (const auto &[key, sums] : errors) {
    if (key == 0)
      continue;
    std::printf("%-8s %9d", (std::to_string(key) + (searched[key] ? "*" : "")).c_str(), counts[key]);
    for (double sum : sums)
      std::printf("  %10.2f", sum / counts[key]);
    std::printf("\n");
  }
  std::printf("%-8s %9d", "all", counts[0]);
  for (double sum : errors[0])
    std::printf("  %10.2f", sum / counts[0]);
  std::printf("\n");
  for (std::size_t file = 0; file < options.files.size(); file++)
    std::printf("file %zu: %s\n", file + 1, options.files[file].c_str());
  return 0;
}
