// The questions of each File menu command in their order, and what the answers ask the controller
// to do. A cancelled question ends the command. The directory of a chosen file is remembered for
// the next chooser of its group: after the file is used where nothing more is asked, and as soon
// as it is chosen where the export asks more, even when a later question is cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/FrameType.h"
#include "window/files/FileCommandQuestions.h"

struct Settings;

// The remembered directory of the group, as the settings keep it.
const std::string &DirectoryOf(FileGroup group, const Settings &options);
std::string &DirectoryOf(FileGroup group, Settings &options);

// The file a command chooses, as bytes: exactly as chosen, but for the native extension save as
// adds, asking before that name replaces a file (model/SaveFileName.h). The chooser starts in the
// group's remembered directory and, where the command exports, offers the name of the game's file
// without its native extension (its base name). Nothing is remembered here.
std::optional<std::string> AskCommandFile(int commandId, UserQuestions &questions,
                                          const Language &language, const Settings &options,
                                          const std::string &baseName);

// A command that asks nothing but its file (load, save as, the imports, the text and SGF
// exports): the file is handed to `use`, and its directory is remembered after that, whether or
// not the command succeeded. A cancel, or a save as whose file the user does not want replaced,
// leaves everything as it was.
void UseCommandFile(int commandId, UserQuestions &questions, const Language &language,
                    Settings &options, const std::string &baseName,
                    const std::function<void(const std::string &path)> &use);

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
