// Merging the results of an outside solver into the book: the result file is the script that
// correct_tree wrote with every board line replaced by a result line. A fault in either file ends
// the run through fatal_error, which in the tools prints the message on the standard error stream
// and exits with status 1.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "book_io.h"
#include "book_keys.h"
#include "book_tools.h"
#include "book_walk.h"
#include "engine/callbacks.h"
#include "engine/constants.h"
#include "engine/globals.h"
#include "engine/moves.h"

namespace {

constexpr int MERGE_LINE_LIMIT = 1024;
constexpr int BOARD_SQUARES = 64;  // the most discs a finished game's two counts make together

// The next line without trailing characters that are not graphic; false at the end.
bool next_line(std::FILE *stream, std::string &line, int line_number) {
  char buffer[MERGE_LINE_LIMIT + 2];
  if (std::fgets(buffer, sizeof buffer, stream) == nullptr)
    return false;
  if (std::strchr(buffer, '\n') == nullptr && !std::feof(stream))
    fatal_error("Line %d is longer than %d characters\n", line_number, MERGE_LINE_LIMIT);
  line = buffer;
  while (!line.empty() && !std::isgraph(static_cast<unsigned char>(line.back())))
    line.pop_back();
  return true;
}

int cell_of(char c) {
  switch (c) {
    case '*':
    case 'X':
    case 'x': return BLACK_SQUARE;
    case '-':
    case '.': return EMPTY_SQUARE;
    case '0':
    case 'O':
    case 'o': return WHITE_SQUARE;
    default: return -1;
  }
}

// Puts the script's board line on the engine board; returns the side to move.
int place_board_line(const std::string &line, int line_number) {
  if (line.size() < 66)
    fatal_error("\nBoard on line %d is shorter than 66 characters\n\n", line_number);
  for (int cell = 0; cell < 100; cell++)
    board[cell] = is_playable_square(cell) ? EMPTY_SQUARE : OUTSIDE_SQUARE;
  int discs = 0;
  for (int i = 0; i < 64; i++) {
    const int cell = cell_of(line[i]);
    if (cell < 0)
      fatal_error("\nBad character '%c' in board on line %d\n\n", line[i], line_number);
    board[square_of(i / 8 + 1, i % 8 + 1)] = cell;
    discs += cell != EMPTY_SQUARE;
  }
  // The move number is the disc count less the four discs every game starts with.
  if (discs < 4)
    fatal_error("\nBoard on line %d holds %d discs, fewer than any game\n\n", line_number, discs);
  const int side = cell_of(line[65]);
  if (side != BLACK_SQUARE && side != WHITE_SQUARE)
    fatal_error("\nBad side to move '%c' in board on line %d\n\n", line[65], line_number);
  disks_played = discs - 4;
  set_ply_disc_counts();
  return side;
}

struct MergeResult {
  int score;
  bool exact;
  std::string move;
};

// A disc count of a game read where the text starts, as a decimal number, and the text moved past
// it; none for anything that is no number from 0 to 64, a number beyond the range of an int among
// them, which would otherwise wrap into that range as it is read.
std::optional<int> read_disc_count(const char *&text) {
  char *end = nullptr;
  errno = 0;
  const long count = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || count < 0 || count > BOARD_SQUARES)
    return std::nullopt;
  text = end;
  return static_cast<int>(count);
}

// The result of a result line: a win, loss or draw, or both disc counts of a finished game with
// the best move after them. None for a line that gives neither, a damaged or cut-off line.
std::optional<MergeResult> parse_result(const std::string &line) {
  MergeResult result{0, false, ""};
  char word[MERGE_LINE_LIMIT + 1] = "";
  if (line.rfind("Black win", 0) == 0 || line.rfind("White win", 0) == 0 || line.rfind("Draw", 0) == 0) {
    result.score = line[0] == 'B' ? 30002 : (line[0] == 'W' ? -30002 : 0);
    const std::size_t skip = line[0] == 'D' ? 4 : 9;
    if (std::sscanf(line.c_str() + skip, "%1024s", word) == 1)
      result.move = word;
    return result;
  }
  // The two counts with a word between them, then the move.
  const char *rest = line.c_str();
  const std::optional<int> black = read_disc_count(rest);
  int separator_end = 0;
  if (!black || std::sscanf(rest, " %*s%n", &separator_end) < 0 || separator_end == 0)
    return std::nullopt;
  rest += separator_end;
  const std::optional<int> white = read_disc_count(rest);
  if (!white || *black + *white > BOARD_SQUARES)
    return std::nullopt;
  std::sscanf(rest, "%1024s", word);
  result.exact = true;
  result.move = word;
  result.score = solved_score(*black - *white);
  return result;
}

struct MergeCounts {
  int merged = 0, exact = 0, wld = 0, new_children = 0;
};

bool sign_conflict(int new_score, int old_score) {
  return (new_score > 0 && old_score <= 0) || (new_score == 0 && old_score != 0) || (new_score < 0 && old_score > 0);
}

// Whether the new result contradicts the node's earlier solves: a WLD solve in sign, an exact solve
// (against an exact result) in value. Reports each conflict and counts the earlier solves.
bool conflicts(const BookNode &n, const MergeResult &r, int line_number, const char *kind, MergeCounts *counts) {
  bool conflict = false;
  if (n.flags & NODE_WLD_SOLVED) {
    if (counts != nullptr)
      counts->wld++;
    if (sign_conflict(r.score, n.black_value)) {
      std::printf("Line %d: New %sWLD score %d conflicts with old score %d\n", line_number, kind, r.score,
                  n.black_value);
      conflict = true;
    }
  }
  if (n.flags & NODE_EXACT_SOLVED) {
    if (counts != nullptr)
      counts->exact++;
    if (r.exact && r.score != n.black_value) {
      std::printf("Line %d: New %sexact score %d conflicts with old score %d\n", line_number, kind, r.score,
                  n.black_value);
      conflict = true;
    }
  }
  return conflict;
}

void store_result(BookNode &n, int score) { n.black_value = n.white_value = static_cast<std::int16_t>(score); }

int result_flags(const MergeResult &r) { return r.exact ? NODE_WLD_SOLVED | NODE_EXACT_SOLVED : NODE_WLD_SOLVED; }

// Adds or checks the position after the result's best move.
void merge_best_move(const MergeResult &r, int side, int line_number, MergeCounts &counts) {
  const int column = std::tolower(static_cast<unsigned char>(r.move[0])) - 'a' + 1;
  const int row = r.move.size() == 2 ? r.move[1] - '0' : 0;
  const int square = square_of(row, column);
  if (column < 1 || column > 8 || row < 1 || row > 8 || board[square] != EMPTY_SQUARE ||
      !make_move_no_hash(side, square))
    fatal_error("Line %d: The PV move '%s' is invalid\n", line_number, r.move.c_str());
  int next = opponent_of(side);
  generate_all(next);
  if (move_count[disks_played] == 0)
    next = side;
  int orientation;
  const int child = find_current_node(&orientation);
  if (child == -1) {
    int h1, h2;
    get_hash(&h1, &h2, &orientation);
    const int side_bit = next == BLACK_SQUARE ? NODE_BLACK_MOVES : NODE_WHITE_MOVES;
    store_result(book.node[new_book_node(h1, h2, NODE_PRIVATE | side_bit | result_flags(r))], r.score);
    counts.new_children++;
  } else if (conflicts(book.node[child], r, line_number, "child ", nullptr)) {
    BookNode &n = book.node[child];
    store_result(n, r.score);
    n.flags |= static_cast<std::uint16_t>(result_flags(r));
    if (!r.exact)
      n.flags &= static_cast<std::uint16_t>(~NODE_EXACT_SOLVED);
  }
  unmake_move_no_hash(side, square);
}

void merge_position(const std::string &board_line, const std::string &result_line, int line_number,
                    MergeCounts &counts) {
  const int side = place_board_line(board_line, line_number);
  const std::optional<MergeResult> parsed = parse_result(result_line);
  if (!parsed)
    fatal_error("Line %d: '%s' is no result a game can have\n", line_number, result_line.c_str());
  const MergeResult &r = *parsed;
  int orientation;
  const int found = find_current_node(&orientation);
  if (found == -1)
    fatal_error("Position on line %d not found in book\n", line_number);
  BookNode &n = book.node[found];
  const bool conflict = conflicts(n, r, line_number, "", &counts);
  if (conflict || r.exact || !(n.flags & NODE_EXACT_SOLVED))
    store_result(n, r.score);
  if (conflict)
    n.flags &= static_cast<std::uint16_t>(~(NODE_WLD_SOLVED | NODE_EXACT_SOLVED));
  n.flags |= static_cast<std::uint16_t>(result_flags(r));
  counts.merged++;
  if (!r.move.empty())
    merge_best_move(r, side, line_number, counts);
}

}  // namespace

void merge_position_list(const char *script_name, const char *result_name) {
  const OwnedFile script(std::fopen(script_name, "r"));
  if (script == nullptr)
    fatal_error("Can't open %s\n", script_name);
  const OwnedFile results(std::fopen(result_name, "r"));
  if (results == nullptr)
    fatal_error("Can't open %s\n", result_name);
  reset_visit_marks();
  MergeCounts counts;
  int line_number = 0;
  std::string script_line;
  std::string result_line;
  bool script_more = true;
  bool result_more = true;
  for (;;) {
    script_more = next_line(script.get(), script_line, line_number + 1);
    result_more = next_line(results.get(), result_line, line_number + 1);
    if (!script_more || !result_more)
      break;
    line_number++;
    if (line_number % 4 == 3)
      merge_position(script_line, result_line, line_number, counts);
    else if (script_line != result_line)
      fatal_error("Script and result files differ unexpectedly on line %d\n", line_number);
  }
  reset_visit_marks();
  std::printf("%d lines read from the script and result files\n", line_number);
  if (script_more != result_more)
    std::printf("Warning: The two files don't have the same number of lines.");
  std::printf("%d positions merged with the book\n", counts.merged);
  std::printf("%d positions were already solved for exact score\n", counts.exact);
  std::printf("%d positions were already solved WLD\n", counts.wld);
  std::printf("%d positions had optimal moves leading to new positions\n", counts.new_children);
  std::printf("\n");
}
