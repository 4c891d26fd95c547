// Hooks through which the engine reaches whatever front-end it runs under: failure reports and
// the periodic call-back during a search. The front-end (or the console tools) defines them.
#pragma once

// Reports a failure the program cannot survive, printf-style; never returns.
[[noreturn]] void fatal_error(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The search call-back; leaves its verdict in force_return. The arguments are ignored.
void handle_event(int, int, int);

// Called by book learning before (0) and after (1) a game is added.
void toggle_event_status(int);
