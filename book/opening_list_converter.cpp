// The generator of the table of named openings: reads the opening list, plays every opening to
// compute its key pair, derives the nesting levels and writes "opname.h" and "opname.c". Both
// files are built in memory first, so a faulty list leaves the old files untouched.
#include "opening_names.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "book_io.h"
#include "book_keys.h"
#include "book_walk.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"
#include "storage/FileReplacement.h"

namespace {

constexpr int LINE_LIMIT = 1023;
constexpr const char *HEADER_NAME = "opname.h";
constexpr const char *SOURCE_NAME = "opname.c";

void print_on_standard_output(const std::string &message) { std::fputs(message.c_str(), stdout); }

OpeningListFailure report_failure = print_on_standard_output;

[[noreturn]] void fail(const std::string &message) {
  report_failure(message);
  std::exit(EXIT_FAILURE);
}

std::string formatted(const char *format, auto... values) {
  char buffer[1200];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The next line without its line break; false at the end of the file. Longer lines are faults.
bool read_line(std::FILE *stream, std::string &line, int line_number) {
  char buffer[LINE_LIMIT + 2];
  if (std::fgets(buffer, sizeof buffer, stream) == nullptr)
    return false;
  line = buffer;
  const bool complete = !line.empty() && line.back() == '\n';
  if (!complete && !std::feof(stream))
    fail(formatted("Line %d of the opening file is longer than %d characters\n", line_number, LINE_LIMIT));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
    line.pop_back();
  return true;
}

// The comment that opens each file, naming it and the time of the run (ctime's text, which ends
// in a line break).
std::string file_comment(const char *file_name, const std::string &created) {
  return "/*\n" + formatted("   %s\n\n", file_name) + "   Automatically created by VBK on " + created + "*/" + "\n\n\n";
}

std::string header_text(int count, const std::string &created) {
  return file_comment(HEADER_NAME, created) + "#ifndef OPNAME_H\n" + "#define OPNAME_H\n\n\n" +
         formatted("#define OPENING_COUNT       %d\n\n\n", count) + "typedef struct {\n" + "  const char *name;\n" +
         "  const char *sequence;\n" + "  int hash_val1;\n" + "  int hash_val2;\n" + "  int level;\n" +
         "} OpeningDescriptor;\n\n\n" + "extern OpeningDescriptor opening_list[OPENING_COUNT];\n" +
         "\n\n#endif  /* OPNAME_H */\n";
}

struct Opening {
  std::string sequence;
  std::string name;
};

// Splits a line into its move sequence and name, checking that both are sound.
Opening parse_opening(const std::string &line, int index) {
  Opening opening;
  std::size_t end = 0;
  while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
    end++;
  opening.sequence = line.substr(0, end);
  std::size_t start = end;
  while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
    start++;
  std::size_t stop = start;
  while (stop < line.size() && std::isprint(static_cast<unsigned char>(line[stop])))
    stop++;
  opening.name = line.substr(start, stop - start);
  const std::size_t moves = opening.sequence.size() / 2;
  if (opening.sequence.empty() || opening.sequence.size() % 2 != 0 || moves > 60)
    fail(formatted("Opening #%d has no sequence of 1 to 60 whole moves\n", index));
  if (opening.name.empty() || opening.name.find_first_of("\"\\") != std::string::npos)
    fail(formatted("Opening #%d has no name, or a name with a quote or backslash\n", index));
  return opening;
}

// The squares and sides of a sequence: upper-case letters are black's moves.
struct SequenceMove {
  int square;
  int side;
};

std::vector<SequenceMove> sequence_moves(const std::string &sequence, int index) {
  std::vector<SequenceMove> moves;
  for (std::size_t i = 0; i < sequence.size(); i += 2) {
    const char letter = sequence[i];
    const int column = std::toupper(static_cast<unsigned char>(letter)) - 'A' + 1;
    const int row = sequence[i + 1] - '0';
    if (column < 1 || column > 8 || row < 1 || row > 8)
      fail(formatted("Move %d in opening #%d is not a square\n", static_cast<int>(i / 2 + 1), index));
    moves.push_back(
        {square_of(row, column), std::isupper(static_cast<unsigned char>(letter)) ? BLACK_SQUARE : WHITE_SQUARE});
  }
  return moves;
}

// Plays the opening from the start position, returns its key pair and takes the moves back.
void opening_keys(const std::vector<SequenceMove> &moves, int index, int *hash_val1, int *hash_val2) {
  for (std::size_t i = 0; i < moves.size(); i++) {
    const SequenceMove &move = moves[i];
    if (board[move.square] != EMPTY_SQUARE || !generate_specific(move.square, move.side))
      fail(formatted("Move %d in opening #%d is illegal\n", static_cast<int>(i + 1), index));
    make_move_no_hash(move.side, move.square);
  }
  int orientation;
  get_hash(hash_val1, hash_val2, &orientation);
  for (std::size_t i = moves.size(); i-- > 0;)
    unmake_move_no_hash(moves[i].side, moves[i].square);
}

// Level of each sequence: the number of earlier entries, each a prefix of the next, leading to it.
int nesting_level(std::vector<std::string> &stack, const std::string &sequence) {
  while (!stack.empty() && sequence.compare(0, stack.back().size(), stack.back()) != 0)
    stack.pop_back();
  const int level = static_cast<int>(stack.size());
  stack.push_back(sequence);
  return level;
}

std::string table_text(std::FILE *stream, int count, const std::string &created) {
  std::string text = file_comment(SOURCE_NAME, created) + formatted("#include \"%s\"\n\n\n", HEADER_NAME) +
                     "OpeningDescriptor opening_list[OPENING_COUNT] = {\n";
  reset_visit_marks();
  std::vector<std::string> stack;
  for (int index = 0; index < count; index++) {
    std::string line;
    if (!read_line(stream, line, index + 2))
      fail(formatted("The opening file ends after %d of %d openings\n", index, count));
    const Opening opening = parse_opening(line, index);
    const int level = nesting_level(stack, opening.sequence);
    int hash_val1;
    int hash_val2;
    opening_keys(sequence_moves(opening.sequence, index), index, &hash_val1, &hash_val2);
    text += formatted("   { \"%s\",\n     \"%s\",\n     %d, %d, %d }", opening.name.c_str(), opening.sequence.c_str(),
                      hash_val1, hash_val2, level);
    if (index < count - 1)
      text += " ,\n";
  }
  return text + "\n};\n";
}

}  // namespace

void set_opening_list_failure(OpeningListFailure failure) {
  report_failure = failure != nullptr ? failure : print_on_standard_output;
}

void convert_opening_list(const char *file_name) {
  const OwnedFile file(std::fopen(file_name, "r"));
  std::FILE *stream = file.get();
  if (stream == nullptr)
    fail(formatted("Cannot open opening file '%s'\n", file_name));
  std::string first;
  int count = -1;
  if (!read_line(stream, first, 1) || std::sscanf(first.c_str(), "%d", &count) != 1 || count < 1)
    fail("The opening file does not start with the number of openings\n");
  const std::time_t now = std::time(nullptr);
  const std::string created = std::ctime(&now);
  const std::string header = header_text(count, created);
  const std::string source = table_text(stream, count, created);
  if (!ReplaceFile(HEADER_NAME, header))
    fail(formatted("Cannot create header file '%s'\n", HEADER_NAME));
  if (!ReplaceFile(SOURCE_NAME, source))
    fail(formatted("Cannot create source file '%s'\n", SOURCE_NAME));
}
