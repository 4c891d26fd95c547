// The SGF reader: checks a file property by property and extracts the start position, the side to
// start and the main line of moves.
#include "SgfReader.h"

#include <string>

#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Value kinds of a property, as a bit set.
enum SgfKind : int {
  KIND_NUMBER = 1,
  KIND_REAL = 2,
  KIND_DOUBLE = 4,
  KIND_COLOR = 8,
  KIND_TEXT = 16,
  KIND_SIMPLE_TEXT = 32,
  KIND_NONE = 64,
  KIND_MOVE = 128,
  KIND_WHITE_SETUP = 256,
  KIND_BLACK_SETUP = 512,
  KIND_COLOR_REAL = 1024,
  MODIFIER_RECORD_MOVE = 2048,  // with KIND_MOVE: the move belongs to the main line
  MODIFIER_SETS_SIDE = 4096,    // with KIND_COLOR: the colour is the side to start
};

struct KnownProperty {
  const char *ident;
  int kinds;
};

constexpr KnownProperty known_properties[] = {
    {"GM", KIND_NUMBER},
    {"FF", KIND_NUMBER},
    {"US", KIND_TEXT},
    {"SZ", KIND_NUMBER},
    {"AB", KIND_BLACK_SETUP},
    {"AW", KIND_WHITE_SETUP},
    {"PL", KIND_COLOR | MODIFIER_SETS_SIDE},
    {"DT", KIND_TEXT},
    {"AP", KIND_TEXT},
    {"CP", KIND_TEXT},
    {"GC", KIND_SIMPLE_TEXT},
    {"TM", KIND_REAL},
    {"BL", KIND_REAL},
    {"WL", KIND_REAL},
    {"EX", KIND_MOVE},
    {"B", KIND_MOVE | MODIFIER_RECORD_MOVE},
    {"W", KIND_MOVE | MODIFIER_RECORD_MOVE},
    {"ON", KIND_SIMPLE_TEXT},
    {"IN", KIND_SIMPLE_TEXT},
    {"BM", KIND_DOUBLE},
    {"V", KIND_COLOR_REAL},
    {"TE", KIND_DOUBLE},
    {"PB", KIND_TEXT},
    {"PW", KIND_TEXT},
    {"RE", KIND_COLOR_REAL},
    {"OS", KIND_COLOR_REAL},
    {"OE", KIND_TEXT},
    {"EL", KIND_REAL},
    {"DE", KIND_NUMBER},
    {"N", KIND_TEXT},
};

enum class PointMode { Record, CheckOnly, WhiteSetup, BlackSetup };

bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }

bool is_letter(int c) { return is_upper(c) || (c >= 'a' && c <= 'z'); }

// Moves to the next character, white space included, keeping the counters up to date.
void sgf_read_char(SgfParser &p) {
  p.current = std::fgetc(p.file);
  if (p.current == EOF)
    return;
  ++p.characters_read;
  if (p.current == '\n') {
    ++p.line;
    p.column = 1;
  } else {
    ++p.column;
  }
}

// Moves to the next character that is not white space.
void sgf_next_char(SgfParser &p) {
  do
    sgf_read_char(p);
  while (p.current != EOF && is_blank(p.current));
}

// Moves past the character a backslash escapes, whatever it is (a line end too), to the next
// character that is not white space.
void sgf_skip_escaped(SgfParser &p) {
  sgf_read_char(p);
  if (p.current != EOF)
    sgf_next_char(p);
}

// Keeps the first message of the highest severity reported.
void sgf_report(SgfParser &p, int slot, int severity) {
  if (p.status >= severity)
    return;
  p.status = severity;
  p.message_slot = slot;
  p.message = p.language != nullptr ? p.language->Text(slot) : wxString();
}

bool sgf_number(SgfParser &p) {
  if (p.current == '+' || p.current == '-')
    sgf_next_char(p);
  if (!is_digit(p.current))
    return false;
  while (is_digit(p.current))
    sgf_next_char(p);
  return true;
}

bool sgf_real(SgfParser &p) {
  if (!sgf_number(p))
    return false;
  if (p.current == '.') {
    sgf_next_char(p);
    while (is_digit(p.current))
      sgf_next_char(p);
  }
  return true;
}

bool sgf_double(SgfParser &p) {
  if (p.current != '1' && p.current != '2')
    return false;
  sgf_next_char(p);
  return true;
}

bool sgf_color(SgfParser &p, bool sets_side) {
  if (p.current != 'B' && p.current != 'W')
    return false;
  if (sets_side)
    p.side_to_move = p.current == 'B' ? SIDE_BLACK : SIDE_WHITE;
  sgf_next_char(p);
  return true;
}

// Text up to the next unescaped ']'; a backslash takes the character after it literally, so a
// value may hold ']' and '\' written as "\]" and "\\". An empty text does not match.
bool sgf_text(SgfParser &p) {
  if (p.current == ']' || p.current == EOF)
    return false;
  while (p.current != ']' && p.current != EOF) {
    if (p.current == '\\')
      sgf_skip_escaped(p);
    else
      sgf_next_char(p);
  }
  return true;
}

bool sgf_simple_text(SgfParser &p) { return sgf_text(p); }

bool sgf_none(SgfParser &) { return false; }

// A point takes exactly two characters, a letter and a digit, whether or not they name a square.
bool sgf_point(SgfParser &p, PointMode mode) {
  if (!is_letter(p.current))
    return false;
  const char letter = static_cast<char>(p.current);
  sgf_next_char(p);
  const int cell =
      p.current == EOF ? -1 : cell_of_square_text(letter, static_cast<char>(p.current));
  if (cell < 0) {
    sgf_report(p, TXT_SGF_INVALID_MOVE, SGF_WARNING);
  } else if (mode == PointMode::WhiteSetup) {
    p.board[cell] = CELL_WHITE;
  } else if (mode == PointMode::BlackSetup) {
    p.board[cell] = CELL_BLACK;
  } else if (mode == PointMode::Record && p.main_line && p.move_count < SGF_MAX_MOVES) {
    p.moves += letter;
    p.moves += static_cast<char>(p.current);
    ++p.move_count;
  }
  sgf_next_char(p);
  return true;
}

bool sgf_move(SgfParser &p, bool record) {
  return sgf_point(p, record ? PointMode::Record : PointMode::CheckOnly);
}

bool sgf_color_real(SgfParser &p) {
  sgf_color(p, false);
  return sgf_real(p);
}

// Tries each kind the property allows, in a fixed order, until one matches.
void sgf_value(SgfParser &p, int kinds) {
  const bool matched =
      ((kinds & KIND_NUMBER) && sgf_number(p)) || ((kinds & KIND_REAL) && sgf_real(p)) ||
      ((kinds & KIND_DOUBLE) && sgf_double(p)) ||
      ((kinds & KIND_COLOR) && sgf_color(p, (kinds & MODIFIER_SETS_SIDE) != 0)) ||
      ((kinds & KIND_TEXT) && sgf_text(p)) || ((kinds & KIND_SIMPLE_TEXT) && sgf_simple_text(p)) ||
      ((kinds & KIND_NONE) && sgf_none(p)) ||
      ((kinds & KIND_MOVE) && sgf_move(p, (kinds & MODIFIER_RECORD_MOVE) != 0)) ||
      ((kinds & KIND_WHITE_SETUP) && sgf_point(p, PointMode::WhiteSetup)) ||
      ((kinds & KIND_BLACK_SETUP) && sgf_point(p, PointMode::BlackSetup)) ||
      ((kinds & KIND_COLOR_REAL) && sgf_color_real(p));
  if (!matched)
    sgf_report(p, TXT_SGF_CANNOT_PARSE_PROPERTY, SGF_ERROR);
}

// A value, or two joined by ':'.
void sgf_compose_value(SgfParser &p, int kinds) {
  sgf_value(p, kinds);
  if (p.current == ':') {
    sgf_next_char(p);
    sgf_value(p, kinds);
  }
}

bool sgf_prop_value(SgfParser &p, int kinds) {
  if (p.current != '[')
    return false;
  sgf_next_char(p);
  sgf_compose_value(p, kinds);
  if (p.current != ']') {
    sgf_report(p, TXT_SGF_MISSING_BRACKET, SGF_WARNING);
    return false;
  }
  sgf_next_char(p);
  return true;
}

// The kinds of the one- or two-letter identifier at the current character; none (0) when there is
// no identifier or it names no known property. A third upper-case letter is left unread.
int sgf_prop_ident(SgfParser &p) {
  if (!is_upper(p.current))
    return 0;
  std::string ident(1, static_cast<char>(p.current));
  sgf_next_char(p);
  if (is_upper(p.current)) {
    ident += static_cast<char>(p.current);
    sgf_next_char(p);
  }
  for (const KnownProperty &property : known_properties) {
    if (property.ident == ident)
      return property.kinds;
  }
  return 0;
}

// An unknown or missing identifier ends the node.
bool sgf_property(SgfParser &p) {
  const int kinds = sgf_prop_ident(p);
  if (kinds == 0)
    return false;
  if (!sgf_prop_value(p, kinds)) {
    sgf_report(p, TXT_SGF_MISSING_VALUE, SGF_WARNING);
    return false;
  }
  while (sgf_prop_value(p, kinds)) {
  }
  return true;
}

bool sgf_node(SgfParser &p) {
  if (p.current != ';')
    return false;
  sgf_next_char(p);
  while (sgf_property(p)) {
  }
  return true;
}

void sgf_sequence(SgfParser &p) {
  if (!sgf_node(p)) {
    sgf_report(p, TXT_SGF_EXPECTING_NODE, SGF_WARNING);
    return;
  }
  while (sgf_node(p)) {
  }
}

// Moves are recorded until the first game tree closes, so the main line is the first variation at
// every branch point.
bool sgf_game_tree(SgfParser &p) {
  if (p.current != '(')
    return false;
  if (p.tree_depth >= SGF_MAX_TREE_DEPTH) {
    sgf_report(p, TXT_SGF_CORRUPT, SGF_ERROR);
    return false;
  }
  ++p.tree_depth;
  sgf_next_char(p);
  sgf_sequence(p);
  while (sgf_game_tree(p)) {
  }
  --p.tree_depth;
  if (p.current != ')') {
    sgf_report(p, TXT_SGF_TREE_NOT_CLOSED, SGF_ERROR);
    return false;
  }
  p.main_line = false;
  sgf_next_char(p);
  return true;
}

void reset_parser(SgfParser &p) {
  p.characters_read = 0;
  p.line = 1;
  p.column = 1;
  p.main_line = true;
  p.move_count = 0;
  p.moves.clear();
  p.status = SGF_OK;
  p.message_slot = -1;
  p.message.clear();
  p.tree_depth = 0;
  p.board = EmptyCellBoard();
  p.side_to_move = CELL_EMPTY;
}

void sgf_collection(SgfParser &p) {
  while (p.current != EOF && sgf_game_tree(p)) {
  }
  if (p.side_to_move == CELL_EMPTY)
    sgf_report(p, TXT_SGF_NEED_PL, SGF_ERROR);
  for (const int centre : {44, 45, 54, 55}) {
    if (p.board[centre] == CELL_EMPTY) {
      sgf_report(p, TXT_SGF_CENTER_NOT_OCCUPIED, SGF_ERROR);
      break;
    }
  }
}

}  // namespace

int parse_sgf_file(SgfParser &parser) {
  reset_parser(parser);
  sgf_next_char(parser);
  sgf_collection(parser);
  if (parser.current != EOF)
    sgf_report(parser, TXT_SGF_CORRUPT, SGF_ERROR);
  return parser.status;
}
