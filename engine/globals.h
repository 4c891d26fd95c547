// Engine globals that callers outside the search write before a search: the board, the ply,
// the move columns of the log picture and the stop, echo and variation switches.
#pragma once

// The engine board: cells 0..99 form a 10 x 10 grid (cell 10 * row + column, rows and columns
// 1..8 playable, the rest OUTSIDE_SQUARE); cells 100..127 are never read. Holds SquareCode values.
extern int board[128];

// Discs on the board minus 4 (0..60): the ply that indexes every per-ply table.
extern int disks_played;

// Moves of each colour in game order, -1 for none: the move columns of the log's board picture.
extern int black_moves[60];
extern int white_moves[60];

// Current row of those move columns: -1 when black moved first, 0 when white did.
extern int score_sheet_row;

// Set by the front-end's call-back handle_event: nonzero makes every running search return at once.
extern int force_return;

// Nonzero prints status lines, sweeps and principal variations on standard output (never set).
extern int echo;

// With echo, nonzero prints the completed principal variation after every move choice (never set).
extern int display_pv;
