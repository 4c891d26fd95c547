// The engine's own clock: the thinking time of each move, the panic time at which a search must
// stop at once, and the time spent pondering each possible opponent move.
#pragma once

// [square]: the depth reached while pondering each possible opponent move.
extern int ponder_depth[100];

// Ponder time and depth of the move the opponent actually played, and their copies taken when
// the move time is set.
extern double current_ponder_time;
extern int current_ponder_depth;
extern double frozen_ponder_time;
extern int frozen_ponder_depth;

// Starts the clock.
void init_timer();

// The source of the clock's readings in seconds (a monotonic clock unless a test replaces it;
// nullptr restores the monotonic clock).
using ClockSource = double (*)();
void set_clock_source(ClockSource source);

// Makes the present the clock's zero.
void reset_real_timer();

// Seconds since the clock's zero.
double get_real_timer();

// Begins a move with time_left seconds on the clock: the budget is the time left minus a reserve.
void start_move(double time_left, double increment, int discs);

// Sets the recommended move time for the time left and the number of discs on the board, and
// the panic time at 16/7 of it.
void determine_move_time(double time_left, double increment, int discs);

void set_default_panic();

// The search must stop once budget * factor seconds of the move have passed.
void set_panic_threshold(double factor);

// Sets the panic flag when the panic time has come (and the abort check is on).
void check_panic_abort();

// 1 when the fraction of the panic time has passed (and the abort check is on).
int check_threshold(double fraction);

void toggle_abort_check(int flag);
void clear_panic_abort();
int is_panic_abort();

// Seconds since the start of the move.
double get_elapsed_time();

// 1 once the recommended move time has passed.
int above_recommended();

// 1 once the elapsed time plus the frozen ponder time reaches 1.5 times the move time.
int extended_above_recommended();

void clear_ponder_times();
void add_ponder_time(int move, double seconds);

// Takes over the ponder time and depth of the move the opponent played, and prints them.
void adjust_current_ponder_time(int move);
