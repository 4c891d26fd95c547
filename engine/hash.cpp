// Transposition table: key drawing with a bit-balance rule, and the table storage.
#include "hash.h"

#include <sys/mman.h>

#include <bit>
#include <cstdlib>
#include <initializer_list>

#include "bitboard.h"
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
std::uint64_t hash_flip_bytes[8][256];
std::uint32_t hash1;
std::uint32_t hash2;
int hash_size;

namespace {

PackedHashRecord *hash_table = nullptr;
std::uint32_t hash_mask;
std::uint32_t transformation1;
std::uint32_t transformation2;

constexpr std::uint32_t top_byte = 0xFF000000u;
constexpr std::size_t cache_line_bytes = 64;
constexpr std::size_t large_page_bytes = std::size_t{1} << 21;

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
  for (int byte = 0; byte < 8; byte++) {
    for (int bits = 0; bits < 256; bits++) {
      std::uint64_t keys = 0;
      for (int i = 0; i < 8; i++) {
        if ((bits >> i) & 1) {
          const int cell = square_of_bit(8 * byte + i);
          keys ^= hash_flip1[cell] | std::uint64_t{hash_flip2[cell]} << 32;
        }
      }
      hash_flip_bytes[byte][bits] = keys;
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
    hash_table[i] = PackedHashRecord{};
}

int entry_draft(const PackedHashRecord &entry) {
  return static_cast<int>(entry.info & 0xFF);
}

// Index and check codes of the current position: t1 and t2 in normal mode, exchanged in reverse.
struct Codes {
  std::uint32_t index;
  std::uint32_t check;
};

Codes codes_of(std::uint32_t key1, std::uint32_t key2, int reverse) {
  const std::uint32_t t1 = key1 ^ transformation1;
  const std::uint32_t t2 = key2 ^ transformation2;
  return reverse ? Codes{t2, t1} : Codes{t1, t2};
}

Codes current_codes(int reverse) {
  return codes_of(hash1, hash2, reverse);
}

// The home slot when it holds the position, else its partner when that does, else the one of the
// two with the smaller draft (the home slot on equal drafts).
PackedHashRecord *choose_slot(const Codes &codes) {
  PackedHashRecord *home = &hash_table[codes.index & hash_mask];
  PackedHashRecord *partner = &hash_table[(codes.index & hash_mask) ^ 1];
  if (home->check_code == codes.check)
    return home;
  if (partner->check_code == codes.check)
    return partner;
  return entry_draft(*partner) < entry_draft(*home) ? partner : home;
}

void store(int reverse, int score, const int *moves, int flags, int draft, int selectivity) {
  const Codes codes = current_codes(reverse);
  PackedHashRecord *slot = choose_slot(codes);
  // A deeper result survives a shallower one unless the difference is small; exact results
  // replace more easily, and results of the same position more easily than others.
  const int extra = (flags & SCORE_EXACT) ? 2 : 0;
  const int margin = (slot->check_code == codes.check ? 2 : 4) + extra;
  if (entry_draft(*slot) > draft + margin)
    return;
  HashRecord record{codes.index,
                    codes.check,
                    score,
                    {moves[0], moves[1], moves[2], moves[3]},
                    static_cast<short>(draft),
                    static_cast<short>(selectivity),
                    static_cast<short>(flags)};
  *slot = wide_to_compact(record);
}

}  // namespace

void init_hash(int bits) {
  if (bits < MIN_HASH_BITS || bits > MAX_HASH_BITS)
    fatal_error("Transposition table size of %d bits is outside %d to %d bits\n", bits, MIN_HASH_BITS, MAX_HASH_BITS);
  free_hash();
  hash_size = 1 << bits;
  hash_mask = static_cast<std::uint32_t>(hash_size - 1);
  // Each two-way bucket within one cache line, so that a look-up misses the cache at most once;
  // large tables on large pages where the system offers them, since look-ups land anywhere in
  // the table and would otherwise miss the address translation cache as well.
  const std::size_t bytes = sizeof(PackedHashRecord) * static_cast<std::size_t>(hash_size);
  const bool large = bytes >= large_page_bytes;
  hash_table = static_cast<PackedHashRecord *>(safe_aligned_malloc(large ? large_page_bytes : cache_line_bytes, bytes));
#ifdef MADV_HUGEPAGE
  if (large)
    madvise(hash_table, bytes, MADV_HUGEPAGE);
#endif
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

void clear_hash_drafts() {
  for (int i = 0; i < hash_size; i++)
    hash_table[i].info &= ~0xFFu;
}

void set_hash_transformation(std::uint32_t mask1, std::uint32_t mask2) {
  transformation1 = mask1;
  transformation2 = mask2;
}

void add_hash(int reverse, int score, int move, int flags, int draft, int selectivity) {
  const int moves[4] = {move, 0, 0, 0};
  store(reverse, score, moves, flags, draft, selectivity);
}

void add_hash_extended(int reverse, int score, const int *moves, int flags, int draft, int selectivity) {
  store(reverse, score, moves, flags, draft, selectivity);
}

void prefetch_hash(std::uint32_t key1, std::uint32_t key2, int reverse) {
  __builtin_prefetch(&hash_table[codes_of(key1, key2, reverse).index & hash_mask]);
}

HashRecord find_hash(int reverse) {
  return find_hash_of(hash1, hash2, reverse);
}

HashRecord find_hash_of(std::uint32_t key1, std::uint32_t key2, int reverse) {
  const Codes codes = codes_of(key1, key2, reverse);
  const std::uint32_t home = codes.index & hash_mask;
  for (std::uint32_t slot : {home, home ^ 1}) {
    const PackedHashRecord &entry = hash_table[slot];
    if (entry.check_code == codes.check && ((entry.info ^ codes.index) & top_byte) == 0)
      return compact_to_wide(entry);
  }
  HashRecord absent{};
  absent.score = INFINITE_EVAL;
  absent.move[0] = NO_HASH_MOVE;
  absent.flags = SCORE_UPPER;
  return absent;
}

PackedHashRecord wide_to_compact(HashRecord record) {
  PackedHashRecord packed;
  packed.check_code = record.key2;
  packed.score = record.score;
  packed.moves = 0;
  for (int i = 0; i < 4; i++)
    packed.moves |= static_cast<std::uint32_t>(record.move[i] & 0xFF) << (8 * i);
  packed.info = (record.key1 & top_byte) | static_cast<std::uint32_t>(record.selectivity & 0xFF) << 16 |
                static_cast<std::uint32_t>(record.flags & 0xFF) << 8 | static_cast<std::uint32_t>(record.draft & 0xFF);
  return packed;
}

HashRecord compact_to_wide(PackedHashRecord packed) {
  HashRecord record;
  record.key1 = packed.info & top_byte;
  record.key2 = packed.check_code;
  record.score = packed.score;
  for (int i = 0; i < 4; i++)
    record.move[i] = static_cast<int>((packed.moves >> (8 * i)) & 0xFF);
  record.draft = static_cast<short>(packed.info & 0xFF);
  record.selectivity = static_cast<short>((packed.info >> 16) & 0xFF);
  record.flags = static_cast<short>((packed.info >> 8) & 0xFF);
  return record;
}
