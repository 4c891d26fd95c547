// Searches the book's missing and shallow alternatives, as book_tool's "evaluate" does, in several
// worker processes: each runs the book's own evaluation over its share of the nodes (every
// workers-th node), the others' marked as done for the run, and the parent gathers the results.
// The book is written after every round of at most BATCH searches, so an interrupted run loses
// one round at most and goes on from there when started again.
// Usage: book_evaluate [-C DIRECTORY] BOOK DEPTH [--workers N] [--batch N]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/book_nodes.h"
#include "book/book_opening_source.h"
#include "book/book_settings.h"
#include "book/book_tools.h"
#include "book/book_walk.h"
#include "engine/getcoeff.h"
#include "training/record_file.h"
#include "training/tool_usage.h"
#include "training/worker_processes.h"

namespace {

constexpr std::uint32_t share_file_check = 0x47424531;  // "GBE1"
constexpr int deepest_level = 63;

const char *usage_text =
    "usage: book_evaluate [-C DIRECTORY] BOOK DEPTH [--workers N] [--batch N]\n"
    "  -C DIRECTORY   where the evaluation coefficients are (default: the working directory)\n";

const ToolUsage usage("book_evaluate", usage_text);

struct Options {
  std::string directory = ".";
  std::string book;
  int depth = 0;
  int workers = available_processors();
  int batch = 20000;
};

Options parse_options(int argc, char **argv) {
  Options options;
  std::vector<std::string> words;
  for (int i = 1; i < argc; i++) {
    const std::string option = argv[i];
    if ((option == "-C" || option.starts_with("--")) && i + 1 >= argc)
      usage.fail("an option lacks its value");
    if (option == "-C")
      options.directory = argv[++i];
    else if (option == "--workers")
      options.workers = usage.integer(argv[++i], 1, 256);
    else if (option == "--batch")
      options.batch = usage.integer(argv[++i], 1, 100000000);
    else if (option.starts_with("-"))
      usage.fail("unknown option");
    else
      words.push_back(option);
  }
  if (words.size() != 2)
    usage.fail("give the book and the depth");
  options.book = std::filesystem::absolute(words[0]).string();
  options.depth = usage.integer(words[1].c_str(), 1, 60);
  return options;
}

// In a worker: the nodes of the other shares look searched deep enough, so that the book's
// evaluation passes them by.
void keep_to_share(int worker, int workers) {
  for (int i = 0; i < book.book_size; i++) {
    BookNode &node = book.node[static_cast<std::size_t>(i)];
    if (i % workers == worker || (node.flags & NODE_SOLVED))
      continue;
    if (node.alt_score == UNSET_SCORE)
      node.alt_score = 0;
    clear_node_level(i);
    set_node_level(i, deepest_level);
  }
}

// The worker's searches: their count, then node number, alternative, its score and the flags of
// every node of the share.
std::vector<std::int32_t> share_results(int worker, int workers) {
  std::vector<std::int32_t> words = {book_run.evaluated};
  for (int i = worker; i < book.book_size; i += workers) {
    const BookNode &node = book.node[static_cast<std::size_t>(i)];
    words.insert(words.end(), {i, node.alt_move, node.alt_score, node.flags});
  }
  return words;
}

// One round: every worker searches at most its part of the batch. Returns the searches made, or
// -1 when a worker failed.
int evaluation_round(const Options &options, const std::string &scratch) {
  const auto share_file = [&](int worker) { return scratch + "/share_" + std::to_string(worker); };
  const bool done = run_worker_processes(options.workers, [&](int worker) {
    // Every worker would print its own progress bar; the parent reports for all.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
      return false;
    keep_to_share(worker, options.workers);
    set_search_depth(options.depth);
    set_max_batch_size(std::max(1, options.batch / options.workers));
    evaluate_tree();
    std::string error;
    return write_record_file(share_file(worker), share_file_check, share_results(worker, options.workers), error);
  });
  if (!done)
    return -1;
  int searched = 0;
  for (int worker = 0; worker < options.workers; worker++) {
    std::vector<std::int32_t> words;
    std::string error;
    if (!read_record_file(share_file(worker), share_file_check, words, error) || (words.size() - 1) % 4 != 0) {
      std::fprintf(stderr, "book_evaluate: %s\n", error.c_str());
      return -1;
    }
    searched += words[0];
    for (std::size_t k = 1; k < words.size(); k += 4) {
      BookNode &node = book.node[static_cast<std::size_t>(words[k])];
      node.alt_move = static_cast<std::int16_t>(words[k + 1]);
      node.alt_score = static_cast<std::int16_t>(words[k + 2]);
      node.flags = static_cast<std::uint16_t>(words[k + 3]);
    }
  }
  return searched;
}

}  // namespace

int main(int argc, char **argv) {
  const Options options = parse_options(argc, argv);
  // The engine reads its coefficients from the directory, its log stays where the tool runs; the
  // workers inherit the engine as it is.
  set_coeff_directory(options.directory);
  install_book_opening_source();
  init_vbk(1);
  std::error_code failure;
  read_binary_database(options.book.c_str());
  const std::string scratch = options.book + ".shares";
  std::filesystem::create_directories(scratch, failure);
  const auto start = std::chrono::steady_clock::now();
  int total = 0;
  for (int round = 1;; round++) {
    const int searched = evaluation_round(options, scratch);
    if (searched < 0)
      return 1;
    if (searched == 0)
      break;
    total += searched;
    if (!write_binary_database(options.book.c_str()))
      return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("round %d: %d alternatives searched to depth %d, %d in all, %.0f s\n", round, searched, options.depth,
                total, seconds);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(scratch, failure);
  std::printf("every alternative is searched to depth %d\n", options.depth);
  return 0;
}
