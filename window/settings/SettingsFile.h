// The settings file on disk: read whole, written to a new file that replaces the old one, and a
// write that failed told.
#pragma once

#include <optional>
#include <string>

// The file's bytes; nothing when it does not exist, is not a regular file or cannot be read.
std::optional<std::string> ReadSettingsFile(const std::string &path);

// Writes the text to a new file beside the path, flushed to the disk, and renames it over the
// path, so that a crash or a full disk leaves the old file whole. False when anything failed;
// the new file is then removed.
bool WriteSettingsFile(const std::string &path, const std::string &text);

// The settings file read at start: the one the program writes, once it exists, and until then the
// one in the program's folder, which is read whether or not the program may write there (where it
// may not, it writes its files into the user's own folders).
std::string SettingsFileToRead(const std::string &written, const std::string &inProgramFolder);

// Where a damaged settings file is kept before it is rewritten.
std::string DamagedSettingsPath(const std::string &path);

// The close that writes the settings file: one the user asked for and may still take back can
// wait for a box; one the desktop forces, such as at the end of its session, cannot.
enum class CloseKind { Refusable, Forced };

// Tells that the settings file at the path could not be written: always in error.log, and in a
// warning box as well when the close can wait for the user to read it.
void ReportSettingsNotWritten(const std::string &path, CloseKind close);
