// The questions of each File menu command in their order, and what the answers ask the controller
// to do. A cancelled question ends the command; once a file is chosen its directory is remembered
// for the next question of its group, even when a later question is cancelled.
#pragma once

#include <optional>
#include <string>

#include "model/FrameType.h"
#include "window/files/FileCommandQuestions.h"

struct Settings;

// The remembered directory of the group, as the settings keep it.
std::string &DirectoryOf(FileGroup group, Settings &options);

// The file of a command that asks nothing more (load, save as, the imports, the text and SGF
// exports), as bytes: exactly as chosen, but for the native extension save as adds. The name of
// the game's file without its native extension (its base name) is offered where the command
// exports.
std::optional<std::string> AskCommandFile(int commandId, UserQuestions &questions,
                                          const Language &language, Settings &options,
                                          const std::string &baseName);

// The file a game is saved under, with the native extension added as model/SaveFileName.h says;
// when the added extension names a file, the user is asked before it is replaced.
std::optional<std::string> AskSaveAsFile(UserQuestions &questions, const Language &language,
                                         Settings &options);

struct HtmlExport {
  std::string path;
  std::string pictureDirectory;
  bool applet;
  int pixels;  // 0 with the applet
};
std::optional<HtmlExport> AskHtmlExport(UserQuestions &questions, const Language &language,
                                        Settings &options, const std::string &baseName);

struct GameEpsExport {
  std::string path;
  int points;
  FrameType frame;
  bool discBackgrounds;
  int firstMove;
};
std::optional<GameEpsExport> AskGameEpsExport(UserQuestions &questions, const Language &language,
                                              Settings &options, const std::string &baseName);

struct GamePngExport {
  std::string path;
  int pixels;
  int firstMove;
};
std::optional<GamePngExport> AskGamePngExport(UserQuestions &questions, const Language &language,
                                              Settings &options, const std::string &baseName);

struct BoardEpsExport {
  std::string path;
  int points;
  FrameType frame;
  bool markLastMove;
  bool markFlippedDiscs;  // asked only when the last move is marked
};
std::optional<BoardEpsExport> AskBoardEpsExport(UserQuestions &questions, const Language &language,
                                                Settings &options, const std::string &baseName);

// A BMP or PNG picture of the board.
struct BoardPictureExport {
  std::string path;
  int pixels;
};
std::optional<BoardPictureExport> AskBoardPictureExport(int commandId, UserQuestions &questions,
                                                        const Language &language, Settings &options,
                                                        const std::string &baseName);
