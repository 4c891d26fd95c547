// The settings file on disk: read whole, written to a new file that replaces the old one.
#pragma once

#include <optional>
#include <string>

// The file's bytes; nothing when it does not exist, is not a regular file or cannot be read.
std::optional<std::string> ReadSettingsFile(const std::string &path);

// Writes the text to a new file beside the path, flushed to the disk, and renames it over the
// path, so that a crash or a full disk leaves the old file whole. False when anything failed;
// the new file is then removed.
bool WriteSettingsFile(const std::string &path, const std::string &text);

// Where a damaged settings file is kept before it is rewritten.
std::string DamagedSettingsPath(const std::string &path);
