// Status and sweep lines with their timed display, and the principal variation as text.
#include "display.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "constants.h"
#include "pv.h"
#include "timer.h"

namespace {

// A line of text built piece by piece with bounded writes.
struct TextLine {
  // The text always ends with a terminator inside capacity, so at most 255 characters are kept.
  static constexpr int capacity = 256;
  char text[capacity] = "";
  int position = 0;
  bool changed = false;

  // vsnprintf returns the length the whole text would need, so a piece that does not fit leaves
  // position at capacity - 1 and the line full. For example, at position 250 a 10-character piece
  // keeps its first 5 characters and sets position to 255. changed is set even when nothing was
  // appended.
  void append(const char *format, std::va_list arguments) {
    if (position < capacity - 1) {
      const int written = std::vsnprintf(text + position, capacity - position, format, arguments);
      if (written > 0)
        position = written < capacity - position ? position + written : capacity - 1;
    }
    changed = true;
  }

  void clear() {
    text[0] = '\0';
    position = 0;
    changed = true;
  }
};

TextLine status_line;
TextLine sweep_line;
// Keeps the last printed status line for get_last_status, since the next append overwrites
// status_line.text.
char last_status[TextLine::capacity] = "";

// The display intervals grow like the Fibonacci numbers: previous_interval plus interval becomes
// the next interval.
struct DisplayTiming {
  double last_display = 0.0;
  double interval = 1.0;
  double previous_interval = 0.0;
  int smart = 1;  // zero: the status line is shown at every call, not only at the intervals
};

DisplayTiming timing;

}  // namespace

void send_status(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  status_line.append(format, arguments);
  va_end(arguments);
}

void send_status_time(double seconds) {
  // Below 10000 seconds the time has one decimal; above that it is rounded up to whole seconds, so
  // 12345.2 becomes 12346.
  if (seconds < 10000.0)
    send_status("%6.1f %c", seconds, 's');
  else
    send_status("%6d %c", static_cast<int>(std::ceil(seconds)), 's');
  send_status("  ");
}

void send_status_nodes(double count) {
  // The count keeps at most eight columns. For example, 2.5e9 is shown as "2500000k".
  if (count < 1.0e8)
    send_status("%8.0f  ", count);
  else if (count < 1.0e10)
    send_status("%7.0f%c  ", count / 1.0e3, 'k');
  else if (count < 1.0e13)
    send_status("%7.0f%c  ", count / 1.0e6, 'M');
  else
    send_status("%7.0f%c  ", count / 1.0e9, 'G');
}

void send_status_pv(const int *line, int depth) {
  // Places past pv_depth[0] are padded with blanks so the columns after the line stay aligned. A
  // negative move is shown as a pass.
  const int shown = depth < 5 ? depth : 5;
  for (int i = 0; i < shown; i++) {
    if (i < pv_depth[0] && line[i] >= 0)
      send_status("%c%c ", column_letter(line[i]), row_digit(line[i]));
    else if (i < pv_depth[0])
      send_status("-- ");
    else
      send_status("   ");
  }
  send_status(" ");
}

void clear_status() {
  status_line.clear();
}

void display_status(std::FILE *stream, int force) {
  if ((status_line.position != 0 || force) && status_line.text[0] != '\0') {
    std::fprintf(stream, "%s\n", status_line.text);
    std::memcpy(last_status, status_line.text, sizeof last_status);
  }
  // Only position is reset, not the text. The next send_status writes from the start of the line,
  // and a forced display without new text prints the old line again.
  status_line.position = 0;
}

const char *get_last_status() {
  return last_status;
}

void send_sweep(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  sweep_line.append(format, arguments);
  va_end(arguments);
}

void clear_sweep() {
  sweep_line.clear();
}

void display_sweep(std::FILE *stream) {
  if (sweep_line.position != 0)
    std::fprintf(stream, "%s\n", sweep_line.text);
  // changed is cleared so that display_buffers prints the sweep line again only after new text
  // arrives.
  sweep_line.changed = false;
}

void reset_buffer_display() {
  clear_status();
  clear_sweep();
  timing.previous_interval = 0.0;
  timing.interval = 1.0;
  timing.last_display = get_real_timer();
}

void display_buffers() {
  const double now = get_real_timer();
  const bool interval_reached = now - timing.last_display >= timing.interval;
  // With smart on, the status line is printed only when the interval has passed.
  if (interval_reached || !timing.smart) {
    display_status(stdout, 0);
    status_line.changed = false;
  }
  if (interval_reached) {
    if (sweep_line.changed)
      display_sweep(stdout);
    // Starting from 1 and 0, the intervals run 1, 1, 2, 3, 5 seconds.
    const double next = timing.interval + timing.previous_interval;
    timing.previous_interval = timing.interval;
    timing.interval = next;
    timing.last_display = now;
  }
}

void toggle_smart_buffer_management(int flag) {
  timing.smart = flag;
}

void display_move(std::FILE *stream, int move) {
  if (move == -1)
    std::fprintf(stream, "--");
  else
    std::fprintf(stream, "%c%c", column_letter(move), row_digit(move));
}

void display_optimal_line(std::FILE *stream) {
  if (full_pv_depth == 0)
    return;
  std::fprintf(stream, "%s: ", "PV");
  for (int i = 0; i < full_pv_depth; i++) {
    // A new line starts before the 26th, 51st and later moves, indented to line up with "PV: ".
    if (i % 25 == 0 && i > 0)
      std::fprintf(stream, "\n    ");
    display_move(stream, full_pv[i]);
    std::fprintf(stream, " ");
  }
  std::fprintf(stream, "\n");
}

int dumpch() {
  const int c = std::getchar();
  if (c == ' ')
    std::exit(1);
  return c;
}
