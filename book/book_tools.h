// Batch tools for building and maintaining a book outside play: importing game lists, searching
// alternatives, clearing and correcting late positions, merging outside solver results,
// exporting lines, statistics and the preferred line. They print their progress on standard
// output; the program itself calls none of them. Faults in their input files end the program
// with a non-zero status.
#pragma once

// Adds the games of a game list (lines "<moves> <final disc difference>", three characters a
// move: '-' before white's moves, the column letter and the row digit) from the first lines
// lines; games with a larger difference than max_diff are skipped, and lines are cut at
// min_empties empty squares. Nodes and the final solve only.
void build_tree(const char *file_name, int lines, int max_diff, int min_empties);

// Searches the missing alternatives, and those searched less deep than the search depth within
// the eval and negamax spans, at most batch_limit.
void evaluate_tree();

// Clears, at nodes from low to high moves played, the search depth (bit 1 of what), the WLD mark
// (bit 2) and the exact mark (bit 4).
void clear_tree(int low, int high, int what);

// The script correct_tree writes positions to instead of solving them (null: solve them).
void set_output_script_name(const char *file_name);

// Solves (exactly when full, else win/loss/draw) the nodes with at most max_empty empty
// squares within the eval and negamax spans, or writes them to the script.
void correct_tree(int max_empty, int full);

// Merges an outside solver's results (the script with each board line replaced by a result
// line) into the book.
void merge_position_list(const char *script_name, const char *result_name);

// Writes every book line, one per line; false when the file cannot be written.
bool export_tree(const char *file_name);

// Appends the book-only negamax values of the positions from low to high moves played.
void restricted_minimax_tree(int low, int high, const char *file_name);

// Append search scores by depth (and exact results along solved lines) of sampled positions.
void generate_midgame_statistics(int max_depth, double probability, int max_diff, const char *file_name);
void generate_endgame_statistics(int max_depth, double probability, int max_diff, const char *file_name);

// Per-move counts of the node kinds, leaves and unreachable nodes.
void examine_tree();

// Prints the book's counts, depths and score percentiles; with full the examine_tree counts too.
void book_statistics(int full);

// Prints the root value for the side (0 black, else white) and its preferred line.
void display_doubly_optimal_line(int side);
