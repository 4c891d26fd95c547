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

// Keys of the current position and side to move, kept up to date by make_move.
extern std::uint32_t hash1;
extern std::uint32_t hash2;

// Number of entries of the table, 2^bits.
extern int hash_size;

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
