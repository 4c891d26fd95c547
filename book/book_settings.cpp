// The book's settings and their setters.
#include "book_settings.h"

#include <cmath>
#include <cstdlib>

#include "engine/constants.h"

// The one settings instance that every setter writes and the book code reads; it starts with
// BookSettings' member defaults.
BookSettings book_settings;

namespace {

// Converts discs to 1/128 disc, rounding up: 1.5 discs gives 192, 0.01 gives ceil(1.28) = 2, and
// -0.5 gives -64.
int in_128ths(double discs) { return static_cast<int>(std::ceil(discs * 128.0)); }

// Inclusive at both ends; callers pass absolute values, so a negative low bound never excludes
// anything.
bool within(int magnitude, int low, int high) { return magnitude >= low && magnitude <= high; }

}  // namespace

void reset_book_settings() {
  // The draw mode and game mode survive the reset: they are saved here, the whole struct is
  // replaced by a default one, and then they are restored.
  const int draw_avoidance = book_settings.draw_avoidance;
  const int private_exemption = book_settings.private_exemption;
  book_settings = BookSettings{};
  book_settings.draw_avoidance = draw_avoidance;
  book_settings.private_exemption = private_exemption;
}

void set_search_depth(int depth) { book_settings.book_depth = depth; }

void set_slack(int slack) { book_settings.slack_limit = slack; }

// Only the slack given up so far is cleared, not slack_limit; entry 1 of slack_used is not
// written.
void reset_book_search() {
  book_settings.slack_used[BLACK_SQUARE] = 0;
  book_settings.slack_used[WHITE_SQUARE] = 0;
}

void set_deviation_value(int low, int high, double bonus) {
  book_settings.deviation_low = low;
  book_settings.deviation_high = high;
  book_settings.deviation_weight = bonus;
}

// Each bound is converted on its own; a low above high is stored as given, and then no value lies
// within the span.
void set_eval_span(double low, double high) {
  book_settings.eval_span_low = in_128ths(low);
  book_settings.eval_span_high = in_128ths(high);
}

void set_negamax_span(double low, double high) {
  book_settings.negamax_span_low = in_128ths(low);
  book_settings.negamax_span_high = in_128ths(high);
}

// Both magnitudes must pass; with the default spans [0, 128000] any value up to 1000 discs does.
bool within_spans(int alt_score, int black_value) {
  const BookSettings &s = book_settings;
  return within(std::abs(alt_score), s.eval_span_low, s.eval_span_high) &&
         within(std::abs(black_value), s.negamax_span_low, s.negamax_span_high);
}

void set_max_batch_size(int size) { book_settings.batch_limit = size; }

void set_black_force(int force) { book_settings.black_line_only = force; }

void set_white_force(int force) { book_settings.white_line_only = force; }

// Stored without checking it against DrawMode.
void set_draw_mode(int mode) { book_settings.draw_avoidance = mode; }

void set_game_mode(int mode) { book_settings.private_exemption = mode; }
