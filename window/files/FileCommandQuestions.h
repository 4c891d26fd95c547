// What the File menu's commands ask: the file chooser of each command (its message, the files it
// lists, where it starts) and the export options, in the user's language.
#pragma once

#include "window/dialogs/UserQuestions.h"

class Language;

// The remembered directory a command's file chooser starts in and updates.
enum class FileGroup { Games, Imports, Exports };

struct FileSelector {
  wxString message;   // without "&"
  wxString wildcard;  // every extension in lower and upper case, no "|" at the end
  FileGroup group;
  bool saving;
  // Offers the game's file name without its native extension as the name to save under.
  bool offersBaseName;
  // Save as: the native extension is added to a name that holds none. Every other chooser's name
  // is used exactly as chosen.
  bool addsNativeExtension;
};

// The chooser of a command that asks for a file: load, save as, the imports and the exports.
FileSelector FileSelectorOf(int commandId, const Language &language);

// Export sizes. A picture is the largest board that fits in the size asked for, and never smaller
// than the smallest board, so any size down to 0 gives one. An EPS diagram of 0 points would scale
// its drawing to nothing, which PostScript interpreters refuse.
constexpr int SMALLEST_PICTURE_PIXELS = 0;
constexpr int LARGEST_PICTURE_PIXELS = 10000;
constexpr int SMALLEST_DIAGRAM_POINTS = 1;
constexpr int LARGEST_DIAGRAM_POINTS = 10000;

NumberQuestion PictureSizeQuestion(const Language &language);
NumberQuestion DiagramSizeQuestion(const Language &language);
// The number of the first move a game diagram numbers, 1 to 60.
NumberQuestion FirstMoveQuestion(const Language &language);
// Lower-case coordinates, upper-case coordinates or no frame: FrameType's order.
ChoiceQuestion FrameTypeQuestion(const Language &language);

// The caption of the question before a game saved with the native extension added replaces a
// file the chooser did not ask about.
wxString OverwriteCaption(const Language &language);
