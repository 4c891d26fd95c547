// The content of one board cell.
#pragma once

// A cell's content; stored as its number in game files.
enum PieceType : int { BLACK_PIECE = 0, WHITE_PIECE = 1, EMPTY_PIECE = 2 };
