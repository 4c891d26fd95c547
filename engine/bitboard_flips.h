// Per-square routines on bitboards, reached through tables of 89 entries indexed by square
// (null for border cells): flips of a move, and flips and legality at the last empty square.
#pragma once

#include <array>
#include <cstdint>

// (mover high, mover low, opponent high, opponent low) -> discs flipped by a move at the square,
// 0 when illegal; leaves the mover's new set in bb_flips.
using TestFlipsFunction = int (*)(unsigned int, unsigned int, unsigned int, unsigned int);

// (mover high, mover low) -> a result for a move at the square when it is the only empty one,
// every square the mover does not hold being the opponent's.
using LastSquareFunction = int (*)(unsigned int, unsigned int);

// (mover, opponent) as whole 64-bit sets -> the discs a move at the square flips, 0 when illegal.
using FlipFunction = std::uint64_t (*)(std::uint64_t, std::uint64_t);

// Number of discs flipped; bb_flips = mover's discs, the square and the flipped discs.
extern const std::array<TestFlipsFunction, 89> TestFlips_bitboard;

// Number of discs flipped at the last empty square.
extern const std::array<LastSquareFunction, 89> CountFlips_bitboard;

// 1 when the move at the last empty square flips anything, else 0.
extern const std::array<LastSquareFunction, 89> ValidOneEmpty_bitboard;

// The flip rule of TestFlips_bitboard on whole 64-bit sets, answering with the flipped discs
// instead of writing bb_flips: the form the endgame searches call for every move they try.
extern const std::array<FlipFunction, 89> square_flips;
