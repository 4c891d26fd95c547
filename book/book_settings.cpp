// The book's settings and their setters.
#include "book_settings.h"

#include "engine/constants.h"

BookSettings book_settings;

void reset_book_settings() {
  const int draw_avoidance = book_settings.draw_avoidance;
  const int private_exemption = book_settings.private_exemption;
  book_settings = BookSettings{};
  book_settings.draw_avoidance = draw_avoidance;
  book_settings.private_exemption = private_exemption;
}

void set_search_depth(int depth) { book_settings.book_depth = depth; }

void set_slack(int slack) { book_settings.slack_limit = slack; }

void reset_book_search() {
  book_settings.slack_used[BLACK_SQUARE] = 0;
  book_settings.slack_used[WHITE_SQUARE] = 0;
}

void set_deviation_value(int low, int high, double bonus) {
  book_settings.deviation_low = low;
  book_settings.deviation_high = high;
  book_settings.deviation_weight = bonus;
}

void set_max_batch_size(int size) { book_settings.batch_limit = size; }

void set_black_force(int force) { book_settings.black_line_only = force; }

void set_white_force(int force) { book_settings.white_line_only = force; }

void set_draw_mode(int mode) { book_settings.draw_avoidance = mode; }

void set_game_mode(int mode) { book_settings.private_exemption = mode; }
