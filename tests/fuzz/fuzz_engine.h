// What the fuzz targets of the engine and the book share: small coefficient files made by our own
// writer, and an engine set up once per process.
#pragma once

#include <string>
#include <vector>

// Writes a coefficient file whose stored stages (increasing, below 60) hold the disc-count tables
// scaled by the stage number, so that no two stages are alike.
void write_sample_coefficients(const std::string &path, const std::vector<int> &stages);

// Once per process: enters the fuzz directory, writes a one-stage "coeffs2.bin" there and sets the
// engine up without its log, with the smallest transposition table.
void start_engine();

// Starts a game in the engine (game_init) and plays the moves, letter-digit pairs such as "f5d6";
// returns the side to move.
int play_from_start(const std::string &moves);
