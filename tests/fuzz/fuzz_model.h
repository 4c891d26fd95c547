// What the fuzz targets of the game model share: warnings go nowhere, and what was read is used the
// way the program goes on with it, so that damage that only shows later is found too.
#pragma once

#include <memory>

class OthelloGame;
class ThorData;

// Enters the fuzz directory and silences warnings. A fatal error still ends the program, which no
// reader of the game model may cause: the fuzzer reports it.
void prepare_model_target();

// Uses a game that was read: exports it as SGF and as a text report, replays it from the start
// (a move that does not play ends the program), takes every move back, and asks the engine for its
// move in the game's position, as Start does.
void use_game(const OthelloGame &game);

// A fresh Thor model, with the partner files of fuzz_thor_samples.h in the fuzz directory and every
// player and tournament selected, as the main window sets it up without settings.
std::unique_ptr<ThorData> new_thor_data();

// Uses the loaded Thor databases as the database matches window does: searches the start position
// and after f5, reads the statistics and every listed match, and imports the first match as a game.
void use_thor_databases();
