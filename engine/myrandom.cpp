// Reproduction of the 4.3BSD additive-feedback generator: type 3 (degree 31, separation 3) by
// default, seeded by the linear congruence 1103515245 x + 12345.
#include "myrandom.h"

#include <array>

namespace {

struct GeneratorType {
  int degree;
  int separation;
};

constexpr std::array<GeneratorType, 5> generator_types{{{0, 0}, {7, 3}, {15, 1}, {31, 3}, {63, 1}}};
constexpr int default_type = 3;
constexpr int type_count = 5;

// The default area: one position word followed by 31 words of state.
std::uint32_t default_area[1 + 31];

struct Generator {
  int type = default_type;
  int degree = 31;
  int separation = 3;
  std::uint32_t *state = default_area + 1;
  int front = 3;
  int rear = 0;

  std::uint32_t next() {
    if (type == 0) {
      state[0] = (1103515245u * state[0] + 12345u) & 0x7FFFFFFFu;
      return state[0];
    }
    state[front] += state[rear];
    const std::uint32_t result = state[front] >> 1;
    if (++front >= degree) {
      front = 0;
      ++rear;
    } else if (++rear >= degree) {
      rear = 0;
    }
    return result;
  }

  void seed(std::uint32_t value) {
    state[0] = value;
    if (type == 0)
      return;
    for (int i = 1; i < degree; i++)
      state[i] = 1103515245u * state[i - 1] + 12345u;
    front = separation;
    rear = 0;
    for (int i = 0; i < 10 * degree; i++)
      next();
  }

  // The position word before the state: the type alone for type 0, else 5 * rear + type.
  void record_position() {
    state[-1] = (type == 0) ? static_cast<std::uint32_t>(type) : static_cast<std::uint32_t>(type_count * rear + type);
  }

  void use_type(int new_type) {
    type = new_type;
    degree = generator_types[new_type].degree;
    separation = generator_types[new_type].separation;
  }
};

// The state before any seeding is 4.3BSD's default table, which equals the state after seeding with 1.
Generator make_default_generator() {
  Generator generator;
  generator.seed(1);
  return generator;
}

Generator generator = make_default_generator();

int type_for_size(int bytes) {
  if (bytes < 32)
    return 0;
  if (bytes < 64)
    return 1;
  if (bytes < 128)
    return 2;
  if (bytes < 256)
    return 3;
  return 4;
}

}  // namespace

int my_srandom(std::uint32_t seed) {
  generator.seed(seed);
  return 0;
}

long my_random() {
  return static_cast<long>(generator.next());
}

std::uint32_t *my_initstate(std::uint32_t seed, std::uint32_t *state, int n) {
  std::uint32_t *previous = generator.state - 1;
  generator.record_position();
  if (n < 8)
    return nullptr;
  generator.use_type(type_for_size(n));
  generator.state = state + 1;
  generator.seed(seed);
  generator.record_position();
  return previous;
}

std::uint32_t *my_setstate(std::uint32_t *state) {
  std::uint32_t *previous = generator.state - 1;
  generator.record_position();
  const std::uint32_t word = state[0];
  const int new_type = static_cast<int>(word % type_count);
  generator.use_type(new_type);
  generator.state = state + 1;
  if (new_type != 0) {
    generator.rear = static_cast<int>(word / type_count);
    generator.front = (generator.rear + generator.separation) % generator.degree;
  }
  return previous;
}
