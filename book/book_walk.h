// What every walk of the whole book shares: the engine at the start position with its time
// checks off, the visit marks, the start node, and the counters and progress bar of a run.
#pragma once

#include <functional>

#include "book_nodes.h"

// Puts the engine at the start position of a new game with the evaluation's experimental mode
// off, the midgame search using the transposition table and both time-limit aborts off.
void reset_visit_marks();

// Sets NODE_UNVISITED on every node.
void mark_all_nodes();

// Toggles a node's NODE_UNVISITED at the end of its visit.
void toggle_visit_mark(int node_number);

// The node of the engine board's position (the start position when a walk begins), or -1; an
// empty book has none, so walks over it do nothing.
int walk_root();

// Sets the engine's per-ply disc counts of the current ply from the board, as the searches and
// move making expect before a move.
void set_ply_disc_counts();

// A step of a walk: the book node reached by a move (-1 when the book has none) and the move.
using BookStep = std::function<void(int child, int move)>;

// Plays each legal move of side on the engine board in turn, the disc counts set first, and calls
// visit with the node of the position reached before taking the move back. The moves are listed
// first, so that a visit may search and walk deeper.
void for_each_move_into_book(int side, const BookStep &visit);

// Calls visit for every book child of the node on the board, the move made; with honour_forces
// only for the children a walk honouring the forces follows.
void for_each_child(int node_number, bool honour_forces, const BookStep &visit);

// Counters of one run of a tree tool or validation.
struct BookRun {
  int evaluated = 0;  // alternatives searched
  int exhausted = 0;  // nodes found with every move leading into the book
  int limit = 0;      // most evaluations (or nodes) in this run
  int processed = 0;  // nodes handled
  int ticks = 0;      // progress marks printed
};

// Written by the walks that evaluate or correct nodes.
extern BookRun book_run;

void clear_book_run(int limit);

// Prints the progress bar's next mark ("|", and " %d%% " at every fifth) once count has reached
// the next 25th of the run's limit.
void show_book_progress(int count);

// True when a walk honouring the forces (set_black_force, set_white_force) follows the move from
// parent to child: with a colour's force on, only that colour's optimal book moves are followed.
bool follows_forces(const BookNode &parent, const BookNode &child);
