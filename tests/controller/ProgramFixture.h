// The controller set up as at start-up, with the real engine, in a fresh working directory that
// holds copies of the shipped coefficients and opening book; the recording window is registered.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordingWindow.h"
#include "model/ErrorReport.h"
#include "model/OthelloProgram.h"
#include "support/ScratchDirectory.h"

// A midgame depth that makes every search reach the engine's call-back (every 100000 nodes) before
// it ends, even with an evaluation that orders the moves well; the tests cut such searches short.
inline constexpr int DEEP = 24;

// A fresh working directory, also the home directory, with the engine's data files; reports
// are recorded instead of shown.
class EngineDirectory : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Warnings shown during the test, and their captions.
  static std::vector<std::string> warnings;
  static std::vector<wxString> captions;
  static void RecordReport(const wxString &message, const wxString &caption, ReportKind kind);
  // The lines of a text file in the working directory; none when it does not exist.
  static std::vector<std::string> FileLines(const std::string &name);

  std::optional<ScratchDirectory> directory;
};

class ProgramFixture : public EngineDirectory {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program afresh, as at start-up (the files in the directory stay): a new controller
  // and adapter, which reads the book, and a new window.
  void StartProgram();
  // Starts it afresh with an empty book, which learning grows quickly and a negamax walks at once,
  // and no error log.
  void StartWithEmptyBook();
  // Plays the squares, given as texts like "f5", in the current game through the user's road:
  // each becomes a click once the window waits for it.
  void PlayUserMoves(const std::vector<std::string> &squares);
  // A whole game between two humans, made of the first legal move in every position.
  static OthelloGame FinishedGame();
  // The legal moves of the side to move.
  static std::vector<OthelloMove> LegalMoves(const OthelloGame &game);
  // A whole game of legal moves drawn at random from the seed.
  static OthelloGame RandomGame(unsigned seed);
  static SquareType Square(const std::string &text);
  // The moves of a game from the start that end with a black move, a white move, black's pass
  // and a white move, with black to move and the game not over.
  static std::vector<OthelloMove> GameWithBlackPass();
  // Clicks the first legal square of the side to move; false when it has none.
  bool ClickFirstLegalMove();
  // Plays the moves as the two human players, through the window.
  void PlayAsHumans(const std::vector<OthelloMove> &moves);
  // From a fresh start and `before`, runs `begin` twice: once with `command` after it, once with
  // `command` let through by the window right after its call `trigger` (the text the recording
  // window writes), as with keys pressed back to back. From the command on, the window must see
  // the same calls both times: the command has the last word.
  void ExpectTheLastWord(const std::function<void()> &before, const std::function<void()> &begin,
                         const std::string &trigger, const std::function<void()> &command);

  std::unique_ptr<OthelloProgram> program;
  std::unique_ptr<RecordingWindow> window;
};
