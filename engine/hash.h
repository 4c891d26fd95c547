// The transposition table: position keys drawn at random per square (Zobrist hashing) and a table
// of two-way buckets that remembers search results by position.
#pragma once

#include <cstdint>

// Per-square keys, [colour][cell]: row 0 a black disc, row 2 a white disc; row 1 and every
// non-playable cell are 0. Drawn by setup_hash.
extern std::uint32_t hash_value1[3][128];
extern std::uint32_t hash_value2[3][128];

// Key of the side to move, [side]: entries 0 (black) and 2 (white); entry 1 is 0.
extern std::uint32_t hash_color1[3];
extern std::uint32_t hash_color2[3];

// [cell]: hash_value[0][cell] ^ hash_value[2][cell], a disc at cell changing colour.
extern std::uint32_t hash_flip1[128];
extern std::uint32_t hash_flip2[128];

// hash_color[0] ^ hash_color[2]: the side to move changing.
extern std::uint32_t hash_flip_color1;
extern std::uint32_t hash_flip_color2;

// [colour][cell]: hash_value[colour][cell] ^ hash_flip_color, a disc placed with the turn passing.
extern std::uint32_t hash_put_value1[3][128];
extern std::uint32_t hash_put_value2[3][128];

// hash_flip1 and hash_flip2 of a set of squares held as bits, one table per byte of the set:
// [byte][its bits] holds the keys' changes, hash_flip1's in the low half, so that a set of
// flipped discs changes both keys with eight look-ups and no branch.
extern std::uint64_t hash_flip_bytes[8][256];

// Keys of the current position and side to move, kept up to date by make_move.
extern std::uint32_t hash1;
extern std::uint32_t hash2;

// Number of entries of the table, 2^bits.
extern int hash_size;

// Bits of a stored entry's flags.
constexpr int SCORE_LOWER = 1;    // the score is a lower bound
constexpr int SCORE_UPPER = 2;    // the score is an upper bound
constexpr int SCORE_EXACT = 4;    // the score is exact
constexpr int FROM_MIDGAME = 8;   // stored by the midgame search, score in 1/128 disc
constexpr int FROM_ENDGAME = 16;  // stored by the endgame solver or the book's seeding (reverse mode)

// The move reported by a look-up that found nothing: an occupied centre square, never playable.
constexpr int NO_HASH_MOVE = 44;

// The stored form of an entry, 16 bytes, so that a two-way bucket is 32 contiguous bytes.
struct PackedHashRecord {
  std::uint32_t check_code;
  std::int32_t score;
  std::uint32_t moves;  // moves 0..3 in bytes from the lowest (square, 0 for none)
  std::uint32_t info;   // index code's top 8 bits, selectivity, flags, draft (high to low byte)
};

// The form passed to and from callers.
struct HashRecord {
  std::uint32_t key1;  // index code (on return of a look-up only its top 8 bits)
  std::uint32_t key2;  // check code
  int score;
  int move[4];
  short draft;  // depth of the search that produced the entry; 0 means no entry
  short selectivity;
  short flags;
};

// The accepted range of table sizes in bits (the choices the user is offered).
constexpr int MIN_HASH_BITS = 15;
constexpr int MAX_HASH_BITS = 24;

// Allocates a table of 2^bits entries; bits outside MIN_HASH_BITS..MAX_HASH_BITS are a fatal error.
// The contents are undefined until setup_hash(1).
void init_hash(int bits);

// Replaces the table by an empty one of 2^bits entries with new keys.
void resize_hash(int bits);

void free_hash();

// Empties the table when clear is nonzero, then draws new keys.
void setup_hash(int clear);

// Sets hash1 and hash2 from scratch for a 100-cell board and the side to move.
void determine_hash_values(int side_to_move, const int *board);

// Sets the draft of every entry to 0, keeping keys, scores and moves.
void clear_hash_drafts();

// Masks XORed into hash1 and hash2 by every store and look-up (0 and 0 for the plain keys).
void set_hash_transformation(std::uint32_t mask1, std::uint32_t mask2);

// Stores a result for the current position. In reverse mode (endgame) the two keys exchange their
// roles, so midgame and endgame results of a position live in different slots.
void add_hash(int reverse, int score, int move, int flags, int draft, int selectivity);

// The same with four moves.
void add_hash_extended(int reverse, int score, const int *moves, int flags, int draft, int selectivity);

// Starts loading the bucket of the position with keys key1 and key2 (before any transformation)
// into the cache, so that a look-up or store soon after does not wait for memory.
void prefetch_hash(std::uint32_t key1, std::uint32_t key2, int reverse);

// The entry of the current position; draft 0 (with flags SCORE_UPPER, score INFINITE_EVAL and
// move NO_HASH_MOVE) when there is none.
HashRecord find_hash(int reverse);

// The same for the position with keys key1 and key2.
HashRecord find_hash_of(std::uint32_t key1, std::uint32_t key2, int reverse);

PackedHashRecord wide_to_compact(HashRecord record);
HashRecord compact_to_wide(PackedHashRecord packed);
