// The engine's texts about its work: the status line of each search iteration, the sweep line
// that follows the root search, and the principal variation; all bounded to their buffers.
#pragma once

#include <cstdio>

// Appends printf-style text to the status line; text past its 256 characters is cut off.
void send_status(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Appends a time in seconds, a node count and the first moves of a line to the status line.
void send_status_time(double seconds);
void send_status_nodes(double count);
void send_status_pv(const int *line, int depth);

void clear_status();

// Writes the status line to stream when it has new text or force is set.
void display_status(std::FILE *stream, int force);

// The last status line written by display_status.
const char *get_last_status();

// Appends printf-style text to the sweep line, cut off at 256 characters.
void send_sweep(const char *format, ...) __attribute__((format(printf, 1, 2)));
void clear_sweep();
void display_sweep(std::FILE *stream);

// Clears both lines and restarts the display intervals.
void reset_buffer_display();

// During a search with echo: prints the lines at growing intervals (1, 1, 2, 3, 5, ... seconds).
void display_buffers();

// With the switch off display_buffers prints the status line at every call.
void toggle_smart_buffer_management(int flag);

// "--" for a pass, else the column letter and row digit.
void display_move(std::FILE *stream, int move);

// The completed principal variation, 25 moves to a line.
void display_optimal_line(std::FILE *stream);

// Reads one character from standard input; a blank ends the program with status 1.
int dumpch();
