// Settings of the opening book module: move choice randomness, deviation bonus, draw handling and
// the limits of the tree tools, with their setters.
#pragma once

// How a proven draw counts in the negamax and the move choice.
enum DrawMode : int {
  DRAWS_NEUTRAL = 0,    // a draw is worth 0 to both sides
  DRAWS_FOR_BLACK = 1,  // white avoids draws
  DRAWS_FOR_WHITE = 2,  // black avoids draws
  DRAWS_LOST = 3        // each side counts a draw as its loss
};

// Score of a draw that a side avoids, in 1/128 disc: just short of a proven result.
constexpr int AVOIDED_DRAW = 29999;

// The span bound that means "no upper bound" (1000 discs, in 1/128 disc).
constexpr int NO_SPAN_LIMIT = 128000;

struct BookSettings {
  int book_depth = 2;             // depth of the searches of alternatives
  int slack_limit = 0;            // score each side may give up by book moves in a game, 1/128 disc
  int slack_used[3] = {0, 0, 0};  // [side]: score given up so far (entries 0 black and 2 white)
  int deviation_low = 60;         // deviation bonus: first ply at which it shrinks
  int deviation_high = 60;        // deviation bonus: ply from which it is 0
  double deviation_weight = 0.0;  // deviation bonus in discs per ply
  int eval_span_low = 0;          // tree tools: interval of |alt_score|, 1/128 disc
  int eval_span_high = NO_SPAN_LIMIT;
  int negamax_span_low = 0;  // tree tools: interval of |black_value|, 1/128 disc
  int negamax_span_high = NO_SPAN_LIMIT;
  int batch_limit = 10000000;       // tree tools: most searches in one run
  int black_line_only = 0;          // tree tools: follow only black's optimal book moves
  int white_line_only = 0;          // tree tools: follow only white's optimal book moves
  int draw_avoidance = DRAWS_LOST;  // DrawMode
  int private_exemption = 0;        // nonzero: draws at private nodes are not adjusted
};

// Written by the setters below and by init_vbk.
extern BookSettings book_settings;

// Restores every setting but the draw mode and the game mode to its start value.
void reset_book_settings();

void set_search_depth(int depth);
void set_slack(int slack);
void reset_book_search();
void set_deviation_value(int low, int high, double bonus);
// The tree tools' intervals in discs, each bound stored rounded up to 1/128 disc.
void set_eval_span(double low, double high);
void set_negamax_span(double low, double high);
void set_max_batch_size(int size);
void set_black_force(int force);
void set_white_force(int force);
void set_draw_mode(int mode);
void set_game_mode(int mode);

// True when the magnitudes of a node's alternative score and black value lie within the eval and
// negamax spans: only such nodes are searched again or solved by the tree tools.
bool within_spans(int alt_score, int black_value);
