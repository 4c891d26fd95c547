// Storage of the engine globals declared in globals.h.
#include "globals.h"

int board[128];
int disks_played;
int black_moves[60];
int white_moves[60];
int score_sheet_row;
int force_return;
int echo;
int display_pv;
