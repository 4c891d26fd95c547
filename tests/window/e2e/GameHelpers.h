// Games for the end-to-end tests: written as the program's files, compared with the board that
// the program shows.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RunningProgram.h"
#include "display/panels/StatusBarTexts.h"
#include "model/OthelloGame.h"
#include "window/settings/Settings.h"

// The board as RunningProgram::BoardState reads it from the screen.
std::string StateOf(const OthelloBoard &board);

// The game in the program's own file format.
std::string FileOf(const OthelloGame &game);

// A start of the program with the game's file named on its command line.
RunningProgram::Start StartWith(const OthelloGame &game);
// The same with both players human, so that the game waits for the user after every step.
RunningProgram::Start StartWithHumans(const OthelloGame &game);
// The same with the settings given otherwise.
RunningProgram::Start StartWithHumans(const OthelloGame &game, Settings settings);
// The same with the engine searching so many moves deep (and solving the last twelve exactly, as
// by default), so that an analysis takes seconds.
RunningProgram::Start StartWithHumans(const OthelloGame &game, int searchDepth);

// The legal moves of the side to move, row by row.
std::vector<OthelloMove> LegalMoves(const OthelloGame &game);

// The first position of a game of random legal moves that the test accepts; the games are
// drawn from fixed seeds, so the position is the same in every run.
OthelloGame RandomGameUntil(const std::function<bool(const OthelloGame &)> &accepts);

// The first game of so many random moves, none of them a pass, as RandomGameUntil draws it: black
// is to move after an even number of moves.
OthelloGame GameWithoutPasses(int moves);

// A settings file in which the engine, playing white, solves the game exactly with its book off:
// its first reply is a search for good.
std::string DeepSearchSettings();

// Sends the program a key it refuses while the engine is idle (force the move) and waits for its
// report: by then it has handled every key and click sent before. False when no report came.
bool InputHandled(const RunningProgram &program);

// The text of the status bar's field as the program last reported it, without the blanks that
// pad it, among its reports on the status bar after the first `after`; none when there is none.
std::optional<std::string> StatusText(const RunningProgram &program, StatusField field, std::size_t after = 0);

// Waits until the field's last text reported after the first `after` status reports is the one
// given; false when it is not within the time.
bool WaitForStatusText(const RunningProgram &program, StatusField field, const std::string &text, std::size_t after,
                       std::chrono::milliseconds within = 20s);

// Clicks the square and waits until the engine reports that it searches; false when it did not
// within the time.
bool ClickStartsASearch(const RunningProgram &program, const std::string &square, std::chrono::milliseconds within);

// The game of the moves, given as "f5d6c3"; each must be legal.
OthelloGame GameOf(const std::string &moves);

// A whole game: the first legal move in reading order at every turn, passing when there is none.
OthelloGame FullGame();

// The game's first moves.
OthelloGame Prefix(const OthelloGame &game, int moves);

// The game with its moves as the book played them, each keeping its value and its line: a disc
// less at every move (a disc is 128), so that no two moves' lines read alike.
OthelloGame WithBookValues(OthelloGame game);

// The line the status bar shows for the replayed game's next move at the position shown.
std::string NextMoveLine(const OthelloGame &game, const OthelloGame &shown);

// Whether neither side can move in the position of the state RunningProgram::BoardState reads.
bool IsFinalPosition(const std::string &state);

// The board of a state as the screen shows it, and the squares where the colour may play there
// ("f5"), row by row.
OthelloBoard BoardOf(const std::string &state);
std::vector<std::string> LegalSquares(const std::string &state, ColorType color);

// The start position as the screen shows it.
extern const std::string START_POSITION;
