// The steps of a training run and how they resume: 1. the self-play games; 2. the positions of
// the Thor and self-play games; 3. the exact labels near the end; 4. stage by stage from the end,
// the search labels and the fit.
#include "pipeline.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "engine/coeff_features.h"
#include "engine/coeff_format.h"
#include "game_record.h"
#include "labelling.h"
#include "training_store.h"
#include "worker_processes.h"

namespace {

constexpr int games_per_chunk = 250;
constexpr int positions_per_chunk = 4000;
constexpr int last_ply = 59;

const auto run_start = std::chrono::steady_clock::now();

void log(const char *format, ...) __attribute__((format(printf, 1, 2)));
void log(const char *format, ...) {
  const long seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - run_start).count();
  std::printf("[%2ld:%02ld:%02ld] ", seconds / 3600, seconds / 60 % 60, seconds % 60);
  std::va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
  std::printf("\n");
  std::fflush(stdout);
}

// One piece of work of a parallel step: the file it produces and how to produce it in a worker.
struct Job {
  std::string output;
  std::function<bool(std::string &error)> make;
};

// Runs the jobs whose output is missing in worker processes whose engines read the coefficients
// of engine_directory.
bool run_jobs(const TrainingOptions &options, const std::string &engine_directory, const std::vector<Job> &jobs,
              const char *what, std::string &error) {
  std::vector<const Job *> pending;
  for (const Job &job : jobs)
    if (!file_exists(job.output))
      pending.push_back(&job);
  if (pending.empty())
    return true;
  const int workers = std::min<int>(options.workers, static_cast<int>(pending.size()));
  log("%s: %zu of %zu parts to do on %d workers", what, pending.size(), jobs.size(), workers);
  const bool done = run_worker_processes(workers, [&](int worker) {
    set_up_labelling_engine(engine_directory, options.hash_bits);
    for (std::size_t i = worker; i < pending.size(); i += workers) {
      std::string failure;
      if (!pending[i]->make(failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return false;
      }
      if (worker == 0)
        log("%s: part %zu of %zu done", what, i + 1, pending.size());
    }
    return true;
  });
  if (!done)
    error = std::string(what) + ": a worker failed";
  return done;
}

bool write_text_file(const std::string &path, const std::string &text, std::string &error) {
  const std::string temporary = path + ".part";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    if (!file.flush()) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  std::error_code failure;
  std::filesystem::rename(temporary, path, failure);
  if (failure)
    error = "cannot rename " + temporary + ": " + failure.message();
  return !failure;
}

// The settings that decide the intermediate results, kept in the work directory: a run with other
// settings would mix its results with those there, and is refused.
bool check_settings(const TrainingOptions &options, const TrainingStore &store, std::string &error) {
  char text[512];
  std::snprintf(text, sizeof text,
                "self-play games %d\nheld-out every %d\npositions per ply %d\nexact empties %d\nlabel depth %d\n",
                options.self_play_games, options.heldout_every, options.positions_per_ply, options.exact_empties,
                options.label_depth);
  std::string settings = text;
  if (options.stage_window > 0) {
    std::snprintf(text, sizeof text, "stage window %d\n", options.stage_window);
    settings += text;
  }
  settings += "regularisation";
  for (double weight : options.regularisations) {
    std::snprintf(text, sizeof text, " %g", weight);
    settings += text;
  }
  settings += "\n";
  if (!file_exists(store.settings()))
    return write_text_file(store.settings(), settings, error);
  std::ifstream file(store.settings());
  const std::string kept{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (kept != settings)
    error = store.directory() + " holds the work of other settings (" + store.settings() +
            "): give the same options, or another work directory";
  return kept == settings;
}

// The engine that plays the self-play games and orders the moves of the exact solves.
bool install_self_play_engine(const TrainingOptions &options, const TrainingStore &store, std::string &error) {
  const std::string engine_directory = store.self_play_engine_directory();
  std::error_code failure;
  std::filesystem::create_directories(engine_directory, failure);
  std::filesystem::copy_file(options.self_play_coefficients, engine_directory + "/" + COEFF_FILE_NAME,
                             std::filesystem::copy_options::overwrite_existing, failure);
  if (failure)
    error = "cannot copy " + options.self_play_coefficients + ": " + failure.message();
  return !failure;
}

// Step 1: the self-play games.
bool play_games(const TrainingOptions &options, const TrainingStore &store, std::string &error) {
  std::vector<Job> jobs;
  for (int first = 0; first < options.self_play_games; first += games_per_chunk) {
    const int end = std::min(first + games_per_chunk, options.self_play_games);
    jobs.push_back({store.self_play_chunk(first / games_per_chunk), [&options, &store, first, end](std::string &e) {
                      std::string text;
                      for (int game = first; game < end; game++) {
                        const SignedMoves moves =
                            play_self_play_game(static_cast<std::uint64_t>(game), options.self_play);
                        int difference = 0;
                        final_difference(moves, difference);
                        text += game_list_line(moves, difference) + "\n";
                      }
                      return write_text_file(store.self_play_chunk(first / games_per_chunk), text, e);
                    }});
  }
  return run_jobs(options, store.self_play_engine_directory(), jobs, "self-play", error);
}

using PositionsByPly = std::vector<std::vector<TrainingPosition>>;

void add_game(const SignedMoves &game, PositionsByPly &positions) {
  for (const TrainingPosition &position : positions_of_game(game))
    positions[discs_played(position)].push_back(canonical_form(position));
}

bool read_self_play_games(const TrainingOptions &options, const TrainingStore &store, PositionsByPly &train,
                          std::string &error) {
  const int chunks = (options.self_play_games + games_per_chunk - 1) / games_per_chunk;
  for (int chunk = 0; chunk < chunks; chunk++) {
    std::ifstream file(store.self_play_chunk(chunk));
    std::string line;
    SignedMoves game;
    int difference;
    for (int number = 1; std::getline(file, line); number++) {
      if (!parse_game_list_line(line, game, difference)) {
        error = store.self_play_chunk(chunk) + ":" + std::to_string(number) + ": not a game";
        return false;
      }
      add_game(game, train);
    }
  }
  return true;
}

// Step 2: the distinct positions of every ply, each in its canonical orientation; the games of
// the held-out Thor games go to a set of their own.
bool collect_positions(const TrainingOptions &options, const TrainingStore &store, std::string &error) {
  if (file_exists(store.positions_done()))
    return true;
  std::vector<SignedMoves> thor_games;
  if (!read_thor_games(options.thor_directory, thor_games, error))
    return false;
  PositionsByPly train(last_ply + 1), heldout(last_ply + 1);
  for (std::size_t i = 0; i < thor_games.size(); i++)
    add_game(thor_games[i], i % options.heldout_every == 0 ? heldout : train);
  if (!read_self_play_games(options, store, train, error))
    return false;
  std::string summary;
  for (int ply = 0; ply <= last_ply; ply++) {
    for (auto *set : {&train, &heldout}) {
      std::vector<TrainingPosition> &list = (*set)[ply];
      std::sort(list.begin(), list.end(), [](const TrainingPosition &a, const TrainingPosition &b) {
        return a.own != b.own ? a.own < b.own : a.opp < b.opp;
      });
      list.erase(std::unique(list.begin(), list.end()), list.end());
      const PositionSet which = set == &train ? PositionSet::train : PositionSet::heldout;
      if (!write_positions(store.positions(which, ply), list, error))
        return false;
    }
    summary += std::to_string(ply) + " " + std::to_string(train[ply].size()) + " " +
               std::to_string(heldout[ply].size()) + "\n";
  }
  log("positions of %zu Thor games (every %d-th held out) and %d self-play games", thor_games.size(),
      options.heldout_every, options.self_play_games);
  return write_text_file(store.positions_done(), summary, error);
}

// Keeps an evenly spaced sample of at most count positions; the list is sorted by the discs of
// the side to move, which spreads the sample over all kinds of positions.
void keep_even_sample(std::vector<TrainingPosition> &positions, std::size_t count) {
  if (positions.size() <= count)
    return;
  std::vector<TrainingPosition> sample;
  sample.reserve(count);
  for (std::size_t i = 0; i < count; i++)
    sample.push_back(positions[i * positions.size() / count]);
  positions = std::move(sample);
}

// Positions of every set and ply, read on first use and kept for the forked workers; of the
// training positions, the sample that is labelled.
class PositionCache {
 public:
  PositionCache(const TrainingStore &store, int positions_per_ply)
      : store_(store), positions_per_ply_(static_cast<std::size_t>(positions_per_ply)) {}

  // The positions, or null with a message when their file cannot be read.
  const std::vector<TrainingPosition> *get(PositionSet set, int ply, std::string &error) {
    const auto key = std::make_pair(set, ply);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
      std::vector<TrainingPosition> positions;
      if (!read_positions(store_.positions(set, ply), positions, error))
        return nullptr;
      if (set == PositionSet::train)
        keep_even_sample(positions, positions_per_ply_);
      found = cache_.emplace(key, std::move(positions)).first;
    }
    return &found->second;
  }

 private:
  const TrainingStore &store_;
  std::size_t positions_per_ply_;
  std::map<std::pair<PositionSet, int>, std::vector<TrainingPosition>> cache_;
};

int chunk_count(std::size_t positions) {
  return static_cast<int>((positions + positions_per_chunk - 1) / positions_per_chunk);
}

// The jobs that label the positions of a set and ply: solved near the end, searched before.
bool add_label_jobs(const TrainingOptions &options, const TrainingStore &store, PositionCache &cache, PositionSet set,
                    int ply, std::vector<Job> &jobs, std::string &error) {
  const std::vector<TrainingPosition> *list = cache.get(set, ply, error);
  if (list == nullptr)
    return false;
  const std::vector<TrainingPosition> &positions = *list;
  const bool solve = 60 - ply <= options.exact_empties;
  for (int chunk = 0; chunk < chunk_count(positions.size()); chunk++) {
    const std::string output = store.label_chunk(set, ply, chunk);
    jobs.push_back({output, [&options, &positions, chunk, solve, output](std::string &e) {
                      const std::size_t first = static_cast<std::size_t>(chunk) * positions_per_chunk;
                      const std::size_t end = std::min(positions.size(), first + positions_per_chunk);
                      std::vector<std::int16_t> labels;
                      for (std::size_t i = first; i < end; i++)
                        labels.push_back(label_of_score(solve ? 128 * exact_score(positions[i])
                                                              : search_score(positions[i], options.label_depth)));
                      return write_labels(output, labels, e);
                    }});
  }
  return true;
}

bool read_ply_labels(const TrainingStore &store, PositionSet set, int ply, std::size_t count,
                     std::vector<std::int16_t> &labels, std::string &error) {
  labels.clear();
  for (int chunk = 0; chunk < chunk_count(count); chunk++) {
    std::vector<std::int16_t> part;
    if (!read_labels(store.label_chunk(set, ply, chunk), part, error))
      return false;
    labels.insert(labels.end(), part.begin(), part.end());
  }
  if (labels.size() != count) {
    error = "the labels of ply " + std::to_string(ply) + " do not match its positions";
    return false;
  }
  return true;
}

// The plies whose positions a stage is fitted to: those it serves and window more on each side.
std::pair<int, int> stage_plies(int stage, int window) {
  return {std::max(0, stage - TRAINED_STAGE_STEP + 1 - window), std::min(last_ply, stage + window)};
}

// The samples of a stage: the positions of its plies with their labels.
bool stage_samples(const TrainingStore &store, PositionCache &cache, PositionSet set, int stage, int window,
                   std::vector<FitSample> &samples, std::string &error) {
  samples.clear();
  const auto [first, last] = stage_plies(stage, window);
  for (int ply = first; ply <= last; ply++) {
    const std::vector<TrainingPosition> *positions = cache.get(set, ply, error);
    std::vector<std::int16_t> labels;
    if (positions == nullptr || !read_ply_labels(store, set, ply, positions->size(), labels, error))
      return false;
    for (std::size_t i = 0; i < positions->size(); i++)
      samples.push_back(
          {pattern_parameters((*positions)[i]), static_cast<std::int8_t>(ply % 2), static_cast<float>(labels[i])});
  }
  return true;
}

std::vector<int> trained_stages() {
  std::vector<int> stages;
  for (int stage = FIRST_TRAINED_STAGE; stage <= LAST_TRAINED_STAGE; stage += TRAINED_STAGE_STEP)
    stages.push_back(stage);
  return stages;
}

// Writes a coefficient file with every stage: the fitted ones, and in place of those not fitted
// yet the earliest fitted one (all zero before the first fit). The searches that label a ply
// only evaluate later plies, whose stages are fitted.
bool write_coefficients(const TrainingStore &store, const std::string &path, std::string &error) {
  std::vector<CoeffStageValues> stages;
  CoeffStageValues standin;
  standin.entries.assign(STAGE_ENTRY_COUNT, 0);
  const std::vector<int> numbers = trained_stages();
  for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
    CoeffStageValues values;
    if (file_exists(store.stage(*number))) {
      if (!read_stage_file(store.stage(*number), values, error))
        return false;
      standin = values;
    } else {
      values = standin;
      values.stage = *number;
    }
    stages.insert(stages.begin(), values);
  }
  return write_coeff_file(path, stages, error);
}

// Step 3: the exact labels of the positions near the end. The scores need no coefficients; the
// solver orders its moves with those of the self-play engine.
bool solve_late_positions(const TrainingOptions &options, const TrainingStore &store, PositionCache &cache,
                          std::string &error) {
  std::vector<Job> jobs;
  for (int ply = 60 - options.exact_empties; ply <= last_ply; ply++)
    for (PositionSet set : {PositionSet::train, PositionSet::heldout})
      if (!add_label_jobs(options, store, cache, set, ply, jobs, error))
        return false;
  return run_jobs(options, store.self_play_engine_directory(), jobs, "exact labels", error);
}

// Step 4 for one stage: its search labels, then the fit, drawn towards the prior: the stage after
// it. Its result becomes the prior of the stage before.
bool train_stage(const TrainingOptions &options, const TrainingStore &store, PositionCache &cache, int stage,
                 std::vector<double> &prior, std::string &error) {
  if (!write_coefficients(store, store.engine_coefficients(), error))
    return false;
  std::vector<Job> jobs;
  const auto [first, last] = stage_plies(stage, options.stage_window);
  for (int ply = first; ply <= last; ply++)
    for (PositionSet set : {PositionSet::train, PositionSet::heldout})
      if (!add_label_jobs(options, store, cache, set, ply, jobs, error))
        return false;
  const std::string what = "labels of stage " + std::to_string(stage);
  if (!run_jobs(options, store.engine_directory(), jobs, what.c_str(), error))
    return false;

  // The held-out positions judge the fit by the plies the stage serves alone.
  std::vector<FitSample> train, heldout;
  if (!stage_samples(store, cache, PositionSet::train, stage, options.stage_window, train, error) ||
      !stage_samples(store, cache, PositionSet::heldout, stage, 0, heldout, error))
    return false;
  CoeffStageValues best;
  double best_error = 0.0;
  std::vector<double> last_fit;  // where the fit with the next weight begins
  for (double weight : options.regularisations) {
    FitOptions fit_options = options.fit;
    fit_options.regularisation = weight;
    const auto begin = std::chrono::steady_clock::now();
    const FitResult fit = fit_parameters(train, fit_options, prior, last_fit);
    last_fit = fit.values;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const CoeffStageValues values = stage_values(stage, fit.values);
    const std::vector<double> rounded = parameter_values(values);
    const double heldout_error = mean_absolute_error(heldout, rounded);
    log("stage %2d, regularisation %g: %zu positions, %d iterations in %.0f s; mean error %.2f discs, held-out "
        "%.2f discs (%zu)",
        stage, weight, train.size(), fit.iterations, seconds, mean_absolute_error(train, rounded), heldout_error,
        heldout.size());
    if (weight == options.regularisations.front() || heldout_error < best_error) {
      best = values;
      best_error = heldout_error;
    }
  }
  prior = parameter_values(best);
  return write_stage_file(store.stage(stage), best, error);
}

std::vector<double> disc_count_prior() {
  CoeffStageValues full_board;
  full_board.entries.resize(STAGE_ENTRY_COUNT);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    for (int index = 0; index < pattern_table_size[table]; index++)
      full_board.entries[pattern_table_offset[table] + index] = disc_count_entry(table, index);
  return parameter_values(full_board);
}

}  // namespace

bool train_coefficients(const TrainingOptions &options, std::string &error) {
  const TrainingStore store(options.work_directory);
  if (!store.create(error))
    return false;
  log("training in %s", store.directory().c_str());
  if (!check_settings(options, store, error) || !install_self_play_engine(options, store, error))
    return false;
  if (!file_exists(store.positions_done())) {
    // The Thor games are read after the self-play games: a wrong folder is found before the play.
    std::vector<std::filesystem::path> thor_files;
    if (!find_thor_game_files(options.thor_directory, thor_files, error) || !play_games(options, store, error))
      return false;
  }
  if (!collect_positions(options, store, error))
    return false;
  PositionCache cache(store, options.positions_per_ply);
  if (!solve_late_positions(options, store, cache, error))
    return false;
  // The last stage is drawn towards the tables of the full board, which count the discs.
  const std::vector<int> stages = trained_stages();
  std::vector<double> prior = disc_count_prior();
  for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage) {
    if (file_exists(store.stage(*stage))) {
      CoeffStageValues values;
      if (!read_stage_file(store.stage(*stage), values, error))
        return false;
      prior = parameter_values(values);
      continue;
    }
    if (!train_stage(options, store, cache, *stage, prior, error))
      return false;
  }
  if (!write_coefficients(store, store.result(), error))
    return false;
  log("wrote %s", store.result().c_str());
  return true;
}
