// The board picture written to the engine log.
#include "board_picture.h"

#include <string>

#include "constants.h"
#include "globals.h"

namespace {

// The arrays have three entries and are indexed directly by the colour code. current_row is the
// move row being played, as given to set_move_list.
struct PictureData {
  std::string names[3];  // [colour]
  int seconds[3] = {0, 0, 0};
  double evals[3] = {0.0, 0.0, 0.0};
  int current_row = 0;
};

// This single shared state is filled by the set_ functions and read by display_board, so those
// calls come before the picture is drawn.
PictureData picture;

constexpr const char *margin = "      ";
// Width of the text right of the board before the move columns start.
constexpr int side_text_width = 22;

// Only rows and columns 1 to 8 are visited, so border cells are never counted.
int count_discs(const int *position, int colour) {
  int count = 0;
  for (int row = 1; row <= 8; row++) {
    for (int column = 1; column <= 8; column++)
      count += position[square_of(row, column)] == colour;
  }
  return count;
}

int write_player(std::FILE *stream, int colour) {
  // The colour word is padded to 9 characters so that the names line up. The fprintf results are
  // summed so the caller can pad to the move columns.
  const int written = std::fprintf(stream, "%-9s", colour == BLACK_SQUARE ? "Black" : "White");
  return written + std::fprintf(stream, "%s", picture.names[colour].c_str());
}

int write_clock(std::FILE *stream, int colour) {
  const int seconds = picture.seconds[colour];
  // The clock is shown as minutes and seconds: 125 seconds prints as 02:05.
  return std::fprintf(stream, "         %02d:%02d", seconds / 60, seconds % 60);
}

int write_side_summary(std::FILE *stream, const int *position, int colour, int side, bool show_evals) {
  int written;
  const double eval = picture.evals[colour];
  // The side to move gets its marker instead of an evaluation, and an evaluation of exactly 0 is
  // left blank. Values above 0 up to 1 print without a sign (0.5 gives 0.50) and all others with
  // one (3 gives +3.00, -2 gives -2.00), left aligned in 6 characters.
  if (side == colour)
    written = std::fprintf(stream, "%s", colour == BLACK_SQUARE ? " (*)  " : " (O)  ");
  else if (show_evals && eval != 0.0)
    written = std::fprintf(stream, eval > 0.0 && eval <= 1.0 ? "%-6.2f" : "%+-6.2f", eval);
  else
    written = std::fprintf(stream, "      ");
  return written + std::fprintf(stream, "   %d %s", count_discs(position, colour), "discs");
}

// The text right of row row of the board; returns the number of characters written.
int write_side_text(std::FILE *stream, int row, const int *position, int side, bool show_times, bool show_evals) {
  // Rows 1 to 3 describe black and rows 5 to 7 white, while rows 4 and 8 stay empty. The returned
  // count drives the padding in display_board.
  switch (row) {
    case 1: return write_player(stream, BLACK_SQUARE);
    case 2: return show_times ? write_clock(stream, BLACK_SQUARE) : 0;
    case 3: return write_side_summary(stream, position, BLACK_SQUARE, side, show_evals);
    case 5: return write_player(stream, WHITE_SQUARE);
    case 6: return show_times ? write_clock(stream, WHITE_SQUARE) : 0;
    case 7: return write_side_summary(stream, position, WHITE_SQUARE, side, show_evals);
    default: return 0;
  }
}

void write_column_move(std::FILE *stream, int move) {
  // A move of -1 prints as a dash padded to the two characters of a square.
  if (move == -1)
    std::fprintf(stream, "- ");
  else
    std::fprintf(stream, "%c%c", column_letter(move), row_digit(move));
}

// One line of the move columns, beside board row row.
void write_move_columns(std::FILE *stream, int row, int side) {
  // The columns show a window of eight move rows ending at the current one, with first clamped to
  // 0. For example, at current_row 20 with black to move, first is 12 and rows 13 to 20 appear.
  // With white to move, first is 13, rows 14 to 21 appear, and row 21 shows black's move alone.
  int first = picture.current_row - (side == BLACK_SQUARE ? 8 : 7);
  if (first < 0)
    first = 0;
  const int number = first + row;
  const int index = number - 1;
  // Indices outside 0 to 59 print nothing, which keeps reads inside the 60 move rows.
  if (index < 0 || index >= 60)
    return;
  if (index < picture.current_row || (index == picture.current_row && side == WHITE_SQUARE)) {
    std::fprintf(stream, "%2d. ", number);
    write_column_move(stream, black_moves[index]);
    std::fprintf(stream, "  ");
    if (index < picture.current_row || (index == picture.current_row && side == BLACK_SQUARE))
      write_column_move(stream, white_moves[index]);
  }
}

}  // namespace

void display_board(std::FILE *stream, const int *position, int side, int show_moves, int show_times, int show_evals) {
  std::fprintf(stream, "\n");
  std::fprintf(stream, "%s   a b c d e f g h\n", margin);
  std::fprintf(stream, "\n");
  for (int row = 1; row <= 8; row++) {
    // Eight cells are each followed by a space, and the last space (index 15) is overwritten by
    // the terminator.
    char cells[16];
    for (int column = 1; column <= 8; column++) {
      const int cell = position[square_of(row, column)];
      cells[2 * (column - 1)] = cell == BLACK_SQUARE ? '*' : (cell == WHITE_SQUARE ? 'O' : ' ');
      cells[2 * column - 1] = ' ';
    }
    cells[15] = '\0';
    std::fprintf(stream, "%s%d  %s      ", margin, row, cells);
    const int written = write_side_text(stream, row, position, side, show_times != 0, show_evals != 0);
    if (show_moves) {
      // Padding to side_text_width starts the move columns at the same place on every row. Text
      // wider than that gets no padding.
      const int padding = side_text_width - written;
      std::fprintf(stream, "%*s", padding > 0 ? padding : 0, "");
      write_move_columns(stream, row, side);
    }
    std::fprintf(stream, "\n");
  }
  std::fprintf(stream, "\n");
}

void set_names(const char *black_name, const char *white_name) {
  // A null name is stored as an empty string.
  picture.names[BLACK_SQUARE] = black_name != nullptr ? black_name : "";
  picture.names[WHITE_SQUARE] = white_name != nullptr ? white_name : "";
}

void set_times(int black_seconds, int white_seconds) {
  picture.seconds[BLACK_SQUARE] = black_seconds;
  picture.seconds[WHITE_SQUARE] = white_seconds;
}

void set_evals(double black_eval, double white_eval) {
  picture.evals[BLACK_SQUARE] = black_eval;
  picture.evals[WHITE_SQUARE] = white_eval;
}

// Both lists are ignored and only the row is kept; the moves are read later from black_moves and
// white_moves.
void set_move_list(const int * /*black_list*/, const int * /*white_list*/, int row) {
  picture.current_row = row;
}
