// Time control on a monotonic clock: time left becomes a budget, a move time and a panic time.
#include "timer.h"

#include <chrono>
#include <cmath>
#include <cstdio>

// Depth per square 0..99 of the pondered opponent move; zeroed by clear_ponder_times and read by
// adjust_current_ponder_time.
int ponder_depth[100];
double current_ponder_time;
int current_ponder_depth;
// Copies taken by determine_move_time, so pondering that changes the current values later does not
// move this move's time limits.
double frozen_ponder_time;
int frozen_ponder_depth;

namespace {

// Reserve kept on the game clock, and the least budget a move gets.
constexpr double reserve_seconds = 10.0;
constexpr double minimum_budget = 0.1;
// The panic time as a multiple of the move time.
constexpr double panic_ratio = 16.0 / 7.0;

// Seconds since the steady clock's own epoch; only differences mean anything, which is why
// reset_real_timer keeps a zero.
double monotonic_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Clock state shared by every function here. start_time is in get_real_timer seconds, and budget,
// move_time and panic_factor set the stop times.
struct MoveClock {
  ClockSource source = monotonic_seconds;
  double zero = monotonic_seconds();
  double budget = minimum_budget;
  double start_time = 0.0;
  double move_time = 1.0;
  double panic_factor = 1.0;
  int panic = 0;
  // 0 makes check_panic_abort and check_threshold never fire.
  int abort_check = 1;
  double ponder_time[100] = {};
};

// Seconds since start_move, as a magnitude.
MoveClock clock_state;

double elapsed() {
  return std::fabs(get_real_timer() - clock_state.start_time);
}

}  // namespace

void init_timer() {
  reset_real_timer();
}

void set_clock_source(ClockSource source) {
  // The zero is taken again because a new source has its own origin; without it get_real_timer
  // would mix readings of two clocks.
  clock_state.source = source != nullptr ? source : monotonic_seconds;
  reset_real_timer();
}

void reset_real_timer() {
  clock_state.zero = clock_state.source();
}

double get_real_timer() {
  return clock_state.source() - clock_state.zero;
}

void start_move(double time_left, double /*increment*/, int /*discs*/) {
  // Example: 70 s left gives a budget of 60 s; 10.05 s left gives the floor of 0.1 s.
  clock_state.budget = time_left - reserve_seconds > minimum_budget ? time_left - reserve_seconds : minimum_budget;
  clock_state.panic = 0;
  clock_state.start_time = get_real_timer();
}

void determine_move_time(double time_left, double increment, int discs) {
  frozen_ponder_depth = current_ponder_depth;
  frozen_ponder_time = current_ponder_time;
  const double ponder = frozen_ponder_time;
  // Example: 20 discs gives (65 - 20) / 2 = 22, so 17 moves to plan. With 300 s left, no increment
  // and no ponder time, 290 / 18 * 0.7 is about 11.3 s, under the cap of 75 s. Near the end (60
  // discs) the count would be -3 and is raised to 2.
  const int empties_to_move = (65 - discs) / 2;
  const int moves_to_plan = empties_to_move - 5 >= 2 ? empties_to_move - 5 : 2;
  double available = ponder + time_left + increment * moves_to_plan - reserve_seconds;
  if (available < 1.0)
    available = 1.0;
  double move_time = available / (moves_to_plan + 1) * 0.7;
  if (move_time > time_left * 0.25)
    move_time = time_left * 0.25;
  if (move_time > time_left + ponder)
    move_time = time_left * 0.25;
  // Reached when no time is left, since the cap of time_left * 0.25 is then 0.
  if (move_time == 0.0)
    move_time = 1.0;
  clock_state.move_time = move_time;
  set_default_panic();
}

void set_default_panic() {
  // Relative to the budget, so that budget * factor is 16/7 of the move time: a move time of 7 s
  // gives a panic stop after 16 s.
  clock_state.panic_factor = panic_ratio * clock_state.move_time / clock_state.budget;
}

void set_panic_threshold(double factor) {
  clock_state.panic_factor = factor;
}

// The flag stays set until clear_panic_abort or the next start_move.
void check_panic_abort() {
  if (clock_state.abort_check && elapsed() >= clock_state.budget * clock_state.panic_factor)
    clock_state.panic = 1;
}

// Example: fraction 0.5 with the default panic time of 16 s is true after 8 s.
int check_threshold(double fraction) {
  return clock_state.abort_check && elapsed() >= clock_state.budget * fraction * clock_state.panic_factor;
}

void toggle_abort_check(int flag) {
  clock_state.abort_check = flag;
}

void clear_panic_abort() {
  clock_state.panic = 0;
}

int is_panic_abort() {
  return clock_state.panic;
}

double get_elapsed_time() {
  return elapsed();
}

int above_recommended() {
  return elapsed() >= clock_state.move_time;
}

int extended_above_recommended() {
  return elapsed() + frozen_ponder_time >= 1.5 * clock_state.move_time;
}

void clear_ponder_times() {
  for (int square = 0; square < 100; square++) {
    clock_state.ponder_time[square] = 0.0;
    ponder_depth[square] = 0;
  }
  current_ponder_time = 0.0;
  current_ponder_depth = 0;
}

// Adds up over calls until clear_ponder_times.
void add_ponder_time(int move, double seconds) {
  clock_state.ponder_time[move] += seconds;
}

void adjust_current_ponder_time(int move) {
  current_ponder_time = clock_state.ponder_time[move];
  current_ponder_depth = ponder_depth[move];
  std::printf("Ponder time: %.1f s\n", current_ponder_time);
  std::printf("Ponder depth: %d\n", current_ponder_depth);
}
