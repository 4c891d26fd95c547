// Command-line front of the book maintenance tools, for building and keeping a book outside the
// program: book_tool [-C DIRECTORY] BOOK COMMAND [ARGUMENTS]. The engine set-up reads the
// evaluation coefficients from DIRECTORY (default: the working directory). Commands that change
// the book write it back; every failure exits with a non-zero status.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "book/book_compressed.h"
#include "book/book_evaluation.h"
#include "book/book_file.h"
#include "book/book_format.h"
#include "book/book_io.h"
#include "book/book_negamax.h"
#include "book/book_opening_source.h"
#include "book/book_settings.h"
#include "book/book_tools.h"
#include "engine/getcoeff.h"

namespace {

constexpr int USAGE_ERROR = 2;

const char *usage_text =
    "usage: book_tool [-C DIRECTORY] BOOK COMMAND [ARGUMENTS]\n"
    "  new                              write an empty book\n"
    "  import GAMES LINES MAX_DIFF MIN_EMPTIES\n"
    "                                   add the games of a game list\n"
    "  evaluate DEPTH [BATCH]           search missing or shallow alternatives\n"
    "  validate DEPTH                   negamax, search missing alternatives, negamax again\n"
    "  minimax                          recompute every value\n"
    "  clear LOW HIGH WHAT              clear depths (1), WLD (2), exact (4) marks\n"
    "  correct MAX_EMPTY full|wld [SCRIPT]\n"
    "                                   solve late positions, or write them to SCRIPT\n"
    "  merge SCRIPT RESULT              merge an outside solver's results\n"
    "  export FILE                      write every book line\n"
    "  restricted LOW HIGH FILE         append book-only negamax values\n"
    "  midgame-stats DEPTH PROBABILITY MAX_DIFF FILE\n"
    "  endgame-stats DEPTH PROBABILITY MAX_DIFF FILE\n"
    "  statistics [full]                print the book's statistics\n"
    "  line black|white                 print the preferred line\n"
    "  to-text FILE                     write the records as text as the file holds them, and\n"
    "                                   count the nodes the program refuses\n"
    "  from-text FILE                   read the text form\n"
    "  compress FILE | unpack FILE      convert to and from the compressed form\n"
    "A book from a game list: new, import, evaluate DEPTH, minimax.\n";

[[noreturn]] void usage() {
  std::fputs(usage_text, stderr);
  std::exit(USAGE_ERROR);
}

int integer(const std::string &text) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size())
    usage();
  return value;
}

double real(const std::string &text) {
  char *end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0')
    usage();
  return value;
}

// Writes the book file's records as text as the file holds them, so that a damaged book shows its
// damage whatever it is, and says on standard error what the program refuses in it: the file as a
// whole, for its header or for the structure of a node (each such node named), and the nodes whose
// values it reads as unknown.
void dump_as_text(const std::string &book_name, const std::string &text_name) {
  BookDamage damage;
  if (!dump_text_database(book_name.c_str(), text_name.c_str(), damage))
    std::exit(1);
  const char *book = book_name.c_str();
  if (!damage.header_fault.empty())
    std::fprintf(stderr, "%s: %s: the program refuses the file\n", book, damage.header_fault.c_str());
  for (const std::string &fault : damage.node_faults)
    std::fprintf(stderr, "%s: %s\n", book, fault.c_str());
  if (!damage.node_faults.empty())
    std::fprintf(stderr, "%s: %zu nodes are damaged in their structure: the program refuses the file\n", book,
                 damage.node_faults.size());
  if (damage.forgotten_nodes > 0)
    std::fprintf(stderr, "%s: %d nodes hold values the program refuses: it reads them as unknown\n", book,
                 damage.forgotten_nodes);
  else if (damage.header_fault.empty() && damage.node_faults.empty())
    std::fprintf(stderr, "%s: no node holds values the program refuses\n", book);
}

struct Command {
  std::size_t arguments;  // the least number of arguments
  bool reads_book;        // the book is read into memory first
  bool writes_book;
  std::function<void(const std::vector<std::string> &)> run;
};

const std::map<std::string, Command> &commands() {
  static const std::map<std::string, Command> table = {
      {"new", {0, false, true, [](const auto &) {}}},
      {"import",
       {4, true, true, [](const auto &a) { build_tree(a[0].c_str(), integer(a[1]), integer(a[2]), integer(a[3])); }}},
      {"evaluate",
       {1, true, true,
        [](const auto &a) {
          set_search_depth(integer(a[0]));
          if (a.size() > 1)
            set_max_batch_size(integer(a[1]));
          evaluate_tree();
        }}},
      {"validate",
       {1, true, true,
        [](const auto &a) {
          minimax_tree();
          set_search_depth(integer(a[0]));
          if (validate_tree() > 0)
            minimax_tree();
        }}},
      {"minimax", {0, true, true, [](const auto &) { minimax_tree(); }}},
      {"clear", {3, true, true, [](const auto &a) { clear_tree(integer(a[0]), integer(a[1]), integer(a[2])); }}},
      {"correct",
       {2, true, true,
        [](const auto &a) {
          if (a[1] != "full" && a[1] != "wld")
            usage();
          if (a.size() > 2)
            set_output_script_name(a[2].c_str());
          correct_tree(integer(a[0]), a[1] == "full");
        }}},
      {"merge", {2, true, true, [](const auto &a) { merge_position_list(a[0].c_str(), a[1].c_str()); }}},
      {"export",
       {1, true, false,
        [](const auto &a) {
          if (!export_tree(a[0].c_str()))
            std::exit(1);
        }}},
      {"restricted",
       {3, true, false, [](const auto &a) { restricted_minimax_tree(integer(a[0]), integer(a[1]), a[2].c_str()); }}},
      {"midgame-stats",
       {4, true, false,
        [](const auto &a) { generate_midgame_statistics(integer(a[0]), real(a[1]), integer(a[2]), a[3].c_str()); }}},
      {"endgame-stats",
       {4, true, false,
        [](const auto &a) { generate_endgame_statistics(integer(a[0]), real(a[1]), integer(a[2]), a[3].c_str()); }}},
      {"statistics", {0, true, false, [](const auto &a) { book_statistics(!a.empty() && a[0] == "full"); }}},
      {"line", {1, true, false, [](const auto &a) { display_doubly_optimal_line(a[0] == "black" ? 0 : 2); }}},
      {"to-text", {1, false, false, [](const auto &a) { dump_as_text(a.back(), a[0]); }}},
      {"from-text", {1, false, true, [](const auto &a) { read_text_database(a[0].c_str()); }}},
      {"compress", {1, true, false, [](const auto &a) { write_compressed_database(a[0].c_str()); }}},
      {"unpack", {1, false, false, [](const auto &a) { unpack_compressed_database(a[0].c_str(), a.back().c_str()); }}},
  };
  return table;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  std::string directory = ".";
  if (words.size() >= 2 && words[0] == "-C") {
    directory = words[1];
    words.erase(words.begin(), words.begin() + 2);
  }
  if (words.size() < 2)
    usage();
  const std::string book_name = words[0];
  const auto found = commands().find(words[1]);
  if (found == commands().end())
    usage();
  const Command &command = found->second;
  std::vector<std::string> arguments(words.begin() + 2, words.end());
  if (arguments.size() < command.arguments)
    usage();
  // These two take the book file as their last argument.
  if (words[1] == "unpack" || words[1] == "to-text")
    arguments.push_back(book_name);
  // The engine reads its coefficients from the directory; its log stays where the tool runs.
  set_coeff_directory(directory);
  install_book_opening_source();
  init_vbk(1);
  if (command.reads_book)
    read_binary_database(book_name.c_str());
  command.run(arguments);
  if (command.writes_book && !write_binary_database(book_name.c_str()))
    return 1;
  return 0;
}
