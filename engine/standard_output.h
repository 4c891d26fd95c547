// Standard output as the program's progress lines and whole-line reports share it. Progress comes
// a piece at a time ("Reading binary opening database... ", then "done"); a report written while
// such a line is unfinished (a failure met while reading the book) must not be glued to it.
#pragma once

// printf-style text on standard output, such as a piece of a progress line. A piece that leaves
// its line unfinished is shown at once.
void print_output(const char *format, ...) __attribute__((format(printf, 1, 2)));

// printf-style text as a line of its own: an unfinished line is ended first and a line end
// follows. Shown at once, for a program that reads the lines as they come.
void print_output_line(const char *format, ...) __attribute__((format(printf, 1, 2)));
