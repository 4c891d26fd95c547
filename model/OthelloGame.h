// The record of one game: start, moves, current position, clock, information and openings.
#pragma once

#include <cstdio>
#include <string>

#include <wx/string.h>

#include "CellBoard.h"
#include "ColorType.h"
#include "ExportFault.h"
#include "FrameType.h"
#include "OthelloBoard.h"
#include "OthelloClock.h"
#include "OthelloMove.h"
#include "OthelloMoveList.h"

class HtmlBoardPictures;
class Language;
struct ImportedGame;
struct ImportRefusals;

// A plain copyable value. The current board is the start board with the moves played on it, and
// the side to move is the opponent of the last mover (the start colour before any move); a game
// read from a file takes both boards and the side to move as stored.
class OthelloGame {
 public:
  // The information text holds at most INFO_SIZE - 1 characters.
  static constexpr int INFO_SIZE = 512;
  // Opening names are kept for move numbers 1 to OPENING_SLOTS.
  static constexpr int OPENING_SLOTS = 128;

  // The start position, black to move, no moves, an inactive clock.
  OthelloGame();
  // A game set up from its parts; file name, information, clock and opening names are empty.
  OthelloGame(OthelloBoard startBoard, OthelloBoard board, ColorType startColor, ColorType atMove,
              OthelloMoveList moves);

  // Empties everything and returns to the start position; both sides' clocks are stopped and
  // their overruns taken back.
  void Reset();
  // Back to the start board; file name, information, clock and opening names stay.
  void Rewind();

  // The board transforms, applied to both boards and every move.
  void TransposeInDownDiagonal();
  void TransposeInUpDiagonal();
  void Rotate90Degrees();

  bool ValidMove(const OthelloMove &move) const { return board.ValidMove(move); }
  // Plays the move; false, with the game unchanged, when it is illegal. With copyOpeningName the
  // new position inherits the previous position's opening name.
  bool MakeMove(const OthelloMove &move, bool copyOpeningName);
  void TakeBackMove();
  // Neither side can move.
  bool IsGameOver() const;
  // True when the start board has its centre discs (HasCentreDiscs) and the moves, each played in
  // turn by the side to move from the start board and the start colour, are legal and end on the
  // current board with the current side to move: the game then replays, steps, takes back and is
  // searched by the engine without surprise. Files and imports are checked with it.
  bool HoldsLegalGame() const;
  // Over, from the standard start position, black first: the opening book can learn it.
  bool IsLearnable() const;

  ColorType GetAtMove() const { return atMove; }
  ColorType GetStartColor() const { return startColor; }
  const OthelloBoard &GetBoard() const { return board; }
  const OthelloBoard &GetStartBoard() const { return startBoard; }
  OthelloClock &GetClock() { return clock; }
  // Passes included.
  int GetNumberOfMoves() const { return moves.Size(); }
  // Move n, counted from 1; changeable through the reference.
  OthelloMove &GetMove(int n) const { return moves[n - 1]; }
  // A copy of the last move, or a move without evaluation when there is none.
  OthelloMove GetLastMove() const;
  OthelloMoveList GetAllMoves() const { return moves; }

  // The opening name of the current position; ignored and empty before the first move and after
  // move OPENING_SLOTS.
  void SetOpeningName(const std::string &name);
  std::string GetOpeningName() const;
  // The last move's principal variation, at most size - 1 characters; empty without moves.
  void GetPrincipalVariation(char *buffer, int size) const;
  // True when this game's moves begin the other game, from the same start.
  bool IsPrefixOf(const OthelloGame &other) const;

  void SetFileName(const std::string &name) { fileName = name; }
  std::string GetFileName() const { return fileName; }
  // The file name without a final ".kvn" in any letter case; empty when it has none.
  std::string GetBaseFileName() const;
  void GetGameInfo(char *buffer, int size) const;
  // Keeps at most INFO_SIZE - 1 characters; a null text empties the information.
  void SetGameInfo(const char *text);

  // The native game file. Saving writes the current revision. Loading reads it, the older
  // revision and the older format, and replaces the game only when the whole file was read and
  // holds a legal game (HoldsLegalGame); otherwise it returns false, and the caller tells.
  bool SaveGame(const char *path) const;
  bool LoadGame(const char *path);
  // The steps of saving and loading; the readers write into this record, also when they fail.
  bool FWrite(FILE *file) const;
  // Reads a file of the current or the older revision.
  bool FRead(FILE *file);
  // Reads a file of the older format, which has no revision text: only a file of the format's
  // length whose counts, cells and moves hold what a game can, and which gives a move or a disc.
  bool ReadOldVersion(FILE *file);
  // The largest number of moves a game file may hold.
  static constexpr int MAX_FILE_MOVES = 128;

  // Imports. Each replaces the game only when its input is a legal game (HoldsLegalGame);
  // otherwise it shows one warning in the current language and leaves the game as it was.
  // A text file or typed text may be the program's own text report.
  // Fills a game that Reset has emptied with a replayed import (see TextGameImport.h).
  void FinalizeGameImport(const CellBoard &start, int startSide, const ImportedGame &result);
  // Moves typed or pasted as text; an empty text is refused without a warning.
  bool EnterTextGame(const char *text);
  bool ImportTextGame(const char *path);
  // The main line of an SGF file, from the position and side to start that it sets up.
  bool ImportSgfGame(const char *path);
  // The moves of a PGN file; its tags become the information text.
  bool ImportPgnGame(const char *path);
  // A Thor database game as letter-digit pairs.
  void ImportThorGame(const char *moveText);

  // Exports and the native file are saved whole or not at all: false when the file cannot be
  // written, and the file that was there is then kept as it was.
  bool ExportSgfGame(const char *path) const;
  // A text report: numbered diagram and the move history with the stored evaluations.
  bool ExportAsciiGame(const char *path) const;
  // A web page with the replay applet, or with a board of square pictures (written into
  // pictureDirectory, at most pictureSize pixels wide) before every pair of moves; true when the
  // page was written. The applet page puts the program's applet archive beside it, replacing one
  // there that is not the same. Each file of the export that could not be written (or the
  // program's archive read) is added to faults when they are given; the page is written without
  // the parts that failed.
  bool ExportHtmlGame(const char *path, const char *pictureDirectory, bool applet, int pictureSize,
                      ExportFaults *faults = nullptr) const;
  bool ExportHtmlGameJava(const char *path, ExportFaults &faults) const;
  bool ExportHtmlGameNoJava(const char *path, const char *pictureDirectory, int pictureSize,
                            ExportFaults &faults) const;
  // Pictures through the installed display services: the game with numbered moves, and the current
  // position.
  bool ExportEpsGame(const char *path, int points, bool discBackground, int firstMove,
                     FrameType frame) const;
  bool ExportPngGame(const char *path, int pixels, int firstMove) const;
  bool ExportEpsBoard(const char *path, int points, bool lastMove, bool flippedDiscs,
                      FrameType frame) const;
  // The current board's pictures; the language is not used.
  bool ExportBmpBoard(const Language *language, const char *path, int pixels) const;
  bool ExportPngBoard(const Language *language, const char *path, int pixels) const;

 private:
  // Replaces the game by a replayed import (after a Reset) when it holds a legal game; otherwise
  // false, the game unchanged.
  bool ReplaceByImport(const ImportedGame &result);
  // Takes an import of the ImportCode, from the file of the path or from typed text (no path);
  // a refusal shows one warning, its text chosen from the refusals and followed by the note of
  // what the file's reader noticed, which is shown by itself when the game is taken.
  bool TakeImport(int code, const ImportedGame &result, const ImportRefusals &refusals,
                  const char *path = nullptr, const wxString &note = wxString());
  // Reads the rest of a revision file whose header has been read.
  bool ReadRevision(FILE *file, const unsigned char *header, bool older);

  // The parts of an HTML page; the head writes the script that assembles boards from the
  // pictures when given them.
  void WriteHtmlHead(FILE *file, const HtmlBoardPictures *pictures) const;
  void WriteHtmlAnalysis(FILE *file, bool pictures, bool emptyRows) const;
  void WriteHtmlTail(FILE *file) const;

  // The opening-name slot of the current position, or -1 when it has none.
  int CurrentOpeningSlot() const;

  std::string fileName;
  char info[INFO_SIZE] = "";
  OthelloBoard startBoard;
  OthelloBoard board;
  OthelloMoveList moves;
  OthelloClock clock;
  ColorType startColor = BLACK_COLOR;
  ColorType atMove = BLACK_COLOR;
  std::string openingNames[OPENING_SLOTS];
};
