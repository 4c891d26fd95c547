// Node counters: normalised only when read, so counting a node stays a single increment.
#include "counter.h"

namespace {
constexpr unsigned int counter_unit = 100000000;
}

NodeCounter nodes;
NodeCounter evaluations;

void reset_counter(NodeCounter *counter) {
  counter->hi = 0;
  counter->lo = 0;
}

void adjust_counter(NodeCounter *counter) {
  while (counter->lo >= counter_unit) {
    counter->lo -= counter_unit;
    counter->hi++;
  }
}

double counter_value(NodeCounter *counter) {
  adjust_counter(counter);
  return static_cast<double>(counter->hi) * counter_unit + counter->lo;
}

void add_counter(NodeCounter *sum, NodeCounter term) {
  sum->lo += term.lo;
  sum->hi += term.hi;
  adjust_counter(sum);
}
