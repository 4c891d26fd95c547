// Sessions stepped through as a user at the keyboard does, and what the program reports of them: a
// command run, the window waiting for the user again, a replay begun.
#pragma once

#include <chrono>
#include <cstddef>

#include "RunningProgram.h"

class OthelloGame;

// Waits until the program reports that the command ran, its rule allowing it, after the first
// `after` commands reported.
bool Ran(const RunningProgram &program, int id, std::size_t after = 0);

// Waits until the window, after the readiness reports counted, waits for the user again.
bool BackToTheUser(const RunningProgram &program, std::size_t seen, std::chrono::milliseconds within = 60s);

// Replays the program's game from the game menu; false unless the replay shows its first position.
bool StartAReplay(const RunningProgram &program, const OthelloGame &game);
