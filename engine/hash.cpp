// Transposition table: key drawing with a bit-balance rule, and the table storage.
#include "hash.h"

#include <bit>
#include <cstdlib>
#include <initializer_list>

#include "callbacks.h"
#include "constants.h"
#include "myrandom.h"
#include "safemem.h"

std::uint32_t hash_value1[3][128];
std::uint32_t hash_value2[3][128];
std::uint32_t hash_color1[3];
std::uint32_t hash_color2[3];
std::uint32_t hash_flip1[128];
std::uint32_t hash_flip2[128];
std::uint32_t hash_flip_color1;
std::uint32_t hash_flip_color2;
std::uint32_t hash_put_value1[3][128];
std::uint32_t hash_put_value2[3][128];
std::uint32_t hash1;
std::uint32_t hash2;
int hash_size;

namespace {

// One table entry, packed into 16 bytes so that a bucket fills 32 contiguous bytes.
struct PackedEntry {
  std::uint32_t check;   // check code
  std::int32_t score;
  std::uint32_t moves;   // four squares, move 0 in the low byte
  std::uint32_t info;    // index code's top 8 bits, selectivity, flags, draft (high to low byte)
};

PackedEntry *hash_table = nullptr;

// Key pairs: 64 squares times two colours, then black to move and white to move.
constexpr int key_pair_count = 130;

struct KeyPair {
  std::uint32_t lo;
  std::uint32_t hi;
};

std::uint32_t draw_key_word() {
  const auto r1 = static_cast<std::uint32_t>(my_random());
  const auto r2 = static_cast<std::uint32_t>(my_random());
  return (r1 << 3) + (r2 >> 2);
}

int bit_imbalance(std::uint32_t lo, std::uint32_t hi) {
  return std::abs(std::popcount(lo) + std::popcount(hi) - 32);
}

// A pair must have about half its bits set and differ in about half its bits from every earlier
// pair, also with the two words of the earlier pair exchanged.
bool acceptable_pair(const KeyPair *pairs, int count, KeyPair candidate) {
  if (bit_imbalance(candidate.lo, candidate.hi) > 9)
    return false;
  for (int i = 0; i < count; i++) {
    if (bit_imbalance(candidate.lo ^ pairs[i].lo, candidate.hi ^ pairs[i].hi) > 10 ||
        bit_imbalance(candidate.lo ^ pairs[i].hi, candidate.hi ^ pairs[i].lo) > 10)
      return false;
  }
  return true;
}

void draw_key_pairs(KeyPair *pairs) {
  for (int i = 0; i < key_pair_count; i++) {
    KeyPair candidate;
    do {
      candidate.lo = draw_key_word();
      candidate.hi = draw_key_word();
    } while (!acceptable_pair(pairs, i, candidate));
    pairs[i] = candidate;
  }
}

void derive_key_tables() {
  hash_flip_color1 = hash_color1[BLACK_SQUARE] ^ hash_color1[WHITE_SQUARE];
  hash_flip_color2 = hash_color2[BLACK_SQUARE] ^ hash_color2[WHITE_SQUARE];
  for (int cell = 0; cell < 128; cell++) {
    hash_flip1[cell] = hash_value1[BLACK_SQUARE][cell] ^ hash_value1[WHITE_SQUARE][cell];
    hash_flip2[cell] = hash_value2[BLACK_SQUARE][cell] ^ hash_value2[WHITE_SQUARE][cell];
    for (int colour : {BLACK_SQUARE, WHITE_SQUARE}) {
      hash_put_value1[colour][cell] = hash_value1[colour][cell] ^ hash_flip_color1;
      hash_put_value2[colour][cell] = hash_value2[colour][cell] ^ hash_flip_color2;
    }
  }
}

void draw_keys() {
  KeyPair pairs[key_pair_count];
  draw_key_pairs(pairs);
  for (int colour : {BLACK_SQUARE, WHITE_SQUARE}) {
    for (int cell = 0; cell < 128; cell++) {
      hash_value1[colour][cell] = 0;
      hash_value2[colour][cell] = 0;
    }
  }
  int k = 0;
  for (int row = 1; row <= 8; row++) {
    for (int column = 1; column <= 8; column++, k++) {
      const int square = square_of(row, column);
      hash_value1[BLACK_SQUARE][square] = pairs[2 * k].lo;
      hash_value2[BLACK_SQUARE][square] = pairs[2 * k].hi;
      hash_value1[WHITE_SQUARE][square] = pairs[2 * k + 1].lo;
      hash_value2[WHITE_SQUARE][square] = pairs[2 * k + 1].hi;
    }
  }
  hash_color1[BLACK_SQUARE] = pairs[128].lo;
  hash_color2[BLACK_SQUARE] = pairs[128].hi;
  hash_color1[WHITE_SQUARE] = pairs[129].lo;
  hash_color2[WHITE_SQUARE] = pairs[129].hi;
  derive_key_tables();
}

void clear_table() {
  for (int i = 0; i < hash_size; i++)
    hash_table[i] = PackedEntry{};
}

}  // namespace

void init_hash(int bits) {
  if (bits < MIN_HASH_BITS || bits > MAX_HASH_BITS)
    fatal_error("Transposition table size of %d bits is outside %d to %d bits\n", bits, MIN_HASH_BITS,
                MAX_HASH_BITS);
  free_hash();
  hash_size = 1 << bits;
  hash_table = static_cast<PackedEntry *>(safe_malloc(sizeof(PackedEntry) * static_cast<std::size_t>(hash_size)));
  // Every entry starts empty, so that no look-up ever reads undefined moves.
  clear_table();
}

void resize_hash(int bits) {
  free_hash();
  init_hash(bits);
  setup_hash(1);
}

void free_hash() {
  std::free(hash_table);
  hash_table = nullptr;
  hash_size = 0;
}

void setup_hash(int clear) {
  if (clear && hash_table != nullptr)
    clear_table();
  draw_keys();
}

void determine_hash_values(int side_to_move, const int *position) {
  hash1 = 0;
  hash2 = 0;
  for (int row = 1; row <= 8; row++) {
    for (int column = 1; column <= 8; column++) {
      const int square = square_of(row, column);
      const int colour = position[square];
      if (colour == BLACK_SQUARE || colour == WHITE_SQUARE) {
        hash1 ^= hash_value1[colour][square];
        hash2 ^= hash_value2[colour][square];
      }
    }
  }
  hash1 ^= hash_color1[side_to_move];
  hash2 ^= hash_color2[side_to_move];
}
